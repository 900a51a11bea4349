#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "Desktop.h"
#include "Screen.h"
#include "SfmlCompat.h"

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

namespace {

enum class Font { DejaVu, Missing, Garbage };

// Sway's own view of its windows, where it runs: which it manages, floats and focuses.
std::string swayTree() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string sockets =
        runtime ? run(std::string("ls ") + runtime + "/sway-ipc.*.sock 2>/dev/null") : "";
    if (sockets.empty()) {
        return "";
    }
    return "sway's tree: " +
           run("swaymsg -r -t get_tree -s " + sockets.substr(0, sockets.find('\n')) +
               " 2>&1 | head -c 6000") +
           "; ";
}

// What the desktop shows while a focus does not come: its windows, sway's tree, the machine's
// load and the desktop's output.
std::string focusRecord() {
    return windowsSeen() + "; " + swayTree() + "the load: " + run("cat /proc/loadavg") +
           desktopOutput();
}

// Waits for `condition`. One that does not hold in time fails the case with what `record` says
// then, and how much later, if at all, it held.
template <typename Condition, typename Record>
void expectComes(Condition condition, const std::string& what, Record record) {
    if (eventually(condition)) {
        return;
    }
    const std::string seen = record();
    const auto late = Clock::now();
    const bool came = eventually(condition, scaled(30000));
    const auto after = std::chrono::duration_cast<milliseconds>(Clock::now() - late);
    ADD_FAILURE() << what << " did not come within " << inSeconds(scaled(5000)) << ", "
                  << (came ? "but " + inSeconds(after) + " later" : "nor 30 s later") << "; then "
                  << seen;
}

// Waits for the window `id` to be the active one, with what the desktop showed if it is late.
void expectActive(const std::string& id, const std::string& what) {
    expectComes([&] { return activeWindow() == id; }, what, focusRecord);
}

// Where the game reads its font: a portable game's own folder, which it enters when it starts,
// or else the folder it is started in.
#ifdef GAME_FOLDER
const std::optional<fs::path> OWN_FONT_FOLDER = fs::path(gameProgram()).parent_path();
#else
const std::optional<fs::path> OWN_FONT_FOLDER;
#endif

class Game : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        try {
            desktop = std::make_unique<Desktop>();
        } catch (const std::exception& e) {
            desktopProblem = e.what();
        }
    }
    static void TearDownTestSuite() {
        desktop.reset();
        desktopProblem.clear();
    }

    void SetUp() override {
        ASSERT_EQ(desktopProblem, "") << "no desktop to play in";
        char scratch[] = "/tmp/vorango-e2e-XXXXXX";
        directory = mkdtemp(scratch);
    }
    void TearDown() override {
        run("xdotool keyup Escape Up Down Left Right");
        elsewhere.reset();
        window.reset();
        fs::remove_all(directory);
        if (OWN_FONT_FOLDER) {
            placeFont(*OWN_FONT_FOLDER, Font::DejaVu);
        }
    }

    static void placeFont(const fs::path& folder, Font font) {
        fs::remove(folder / "font.ttf");
        if (font == Font::DejaVu) {
            fs::copy_file(FONT_FILE, folder / "font.ttf");
        } else if (font == Font::Garbage) {
            std::ofstream(folder / "font.ttf") << "this is not a TrueType font\n";
        }
    }

    // Starts the game in `folder`, by default the test's own, and returns its first frame on
    // the screen.
    Screen start(Font font = Font::DejaVu, std::optional<fs::path> folder = std::nullopt) {
        placeFont(OWN_FONT_FOLDER.value_or(directory), font);
        window.reset();
        window = std::make_unique<GameWindow>(folder.value_or(directory));
        Screen screen;
        if (window->id.empty()) {
            ADD_FAILURE() << "no window titled Vorango";
        } else {
            window->focus();
            EXPECT_TRUE(eventually([&] {
                screen = look();
                return screen.image.getSize().x == 800 && screen.isSnake(0, 0);
            }));
        }
        // By its first frame, the game has seeded its fruits with the second that it started in.
        seeded = std::time(nullptr);
        return screen;
    }

    // Starts the game again once the clock has passed the second of the last start: a game that
    // starts within the same second lays out the same fruits.
    Screen startAgain() {
        EXPECT_TRUE(eventually([&] { return std::time(nullptr) > seeded; }));
        return start();
    }

    // Starts the game until no fruit hides another, which a shared cell does now and then.
    Screen startWithAllFruitsVisible() {
        Screen screen = start();
        for (int attempt = 1; attempt < 5 && !screen.allFruitsVisible(); ++attempt) {
            screen = startAgain();
        }
        return screen;
    }

    // Whether row 0 (or column 0) holds no fruit, so that the snake can run along it.
    static bool lineIsFree(const Screen& screen, bool row) {
        for (const auto& cells : screen.fruits()) {
            for (Spot spot : cells) {
                if ((row ? spot.row : spot.column) == 0) {
                    return false;
                }
            }
        }
        return true;
    }

    // Starts the game until row 0 or column 0 holds no fruit; true for the row.
    bool startOnAFreeLine(Screen& screen) {
        bool rowFree = false, columnFree = false;
        for (int attempt = 0; attempt < 8 && !rowFree && !columnFree; ++attempt) {
            screen = attempt == 0 ? start() : startAgain();
            rowFree = lineIsFree(screen, true);
            columnFree = lineIsFree(screen, false);
        }
        EXPECT_TRUE(rowFree || columnFree) << "every start had fruits on row 0 and column 0";
        return rowFree;
    }

    void startOnAFreeColumn() {
        for (int attempt = 0; attempt < 8; ++attempt) {
            if (lineIsFree(attempt == 0 ? start() : startAgain(), false)) {
                return;
            }
        }
        ADD_FAILURE() << "every start had a fruit on column 0";
    }

    // How far the one-cell snake has come along row 0 or column 0, or -1 if it is elsewhere.
    static int headOnLine(const Screen& screen, bool row) {
        const std::vector<Spot> snake = screen.snake();
        if (snake.size() != 1 || (row ? snake[0].row : snake[0].column) != 0) {
            return -1;
        }
        return row ? snake[0].column : snake[0].row;
    }

    // Sets the snake running along a free line, gives the focus to another window and lets
    // the frames handle that change; true for row 0.
    bool runWithFocusElsewhere() {
        Screen screen;
        const bool row = startOnAFreeLine(screen);
        window->tap(row ? "Right" : "Down");
        elsewhere = std::make_unique<OtherWindow>();
        EXPECT_FALSE(elsewhere->id.empty());
        expectToRunOn(row, 2);
        return row;
    }

    void expectToRunOn(bool row, int cells) {
        const int position = headOnLine(look(), row);
        EXPECT_TRUE(eventually([&] { return headOnLine(look(), row) >= position + cells; }));
    }

    Screen look() const { return Screen{window->screenshot()}; }

    // Taps the first screen's safe turn and waits for the snake to leave its cell, with the X
    // input focus, the key's keycodes and what the desktop showed if it stays: a tap that the
    // game never got leaves it standing, one that it got late moves it late. A keymap without
    // the key makes xdotool bind it to a spare keycode for the tap alone. A snake that met a
    // fruit a few cells on, or the wall, may be back in its corner before a loaded machine's
    // next screenshot; new fruits show that it moved.
    void turnAndExpectAMove(const Screen& first) {
        const std::string key = first.safeFirstTurn();
        window->tap(key);
        int looks = 0;
        auto lastLook = Clock::now();
        Clock::duration longestGap{};
        bool reset = false;
        Screen now;
        expectComes(
            [&] {
                now = look();
                ++looks;
                longestGap = std::max(longestGap, Clock::now() - lastLook);
                lastLook = Clock::now();
                reset = now.snake() == std::vector<Spot>{{0, 0}} && now.fruits() != first.fruits();
                return now.snakeMoved() || reset;
            },
            "the snake's move after the turn",
            [&] {
                // "focus:  window 0x800006, revert to Parent", where xdotool says 8388614.
                char hex[32];
                std::snprintf(hex, sizeof hex, "0x%lx", std::stoul(window->id));
                const std::string keycodes = runLine("xmodmap -pke 2>/dev/null | grep -w " + key);
                return "the first screen: " + first.cellsSeen() + "; the last: " + now.cellsSeen() +
                       "; " + std::to_string(looks) + " screenshots, at most " +
                       std::to_string(
                           std::chrono::duration_cast<milliseconds>(longestGap).count()) +
                       " ms apart; " + inputRecord() + "; " +
                       runLine("xdpyinfo 2>/dev/null | grep '^focus:'") +
                       " (the game's window: " + hex + "); " + key +
                       " in the keymap: " + (keycodes.empty() ? "none" : keycodes) + "; " +
                       focusRecord();
            });
        if (reset) {
            // With the game's log where it writes one: its frames show the move.
            std::cerr << "the snake's move showed only as new fruits, after " << looks
                      << " screenshots at most "
                      << std::chrono::duration_cast<milliseconds>(longestGap).count()
                      << " ms apart; the first screen: " << first.cellsSeen()
                      << "; the last: " << now.cellsSeen() << "; " << inputRecord() << "\n";
        }
    }
    // Where the keys went: the X server's key and focus events for the game's window, and what
    // the game wrote to stderr, its latest part. A traced game (the traced preset) logs there
    // every event that it polls, with the keys that it read as held, and each frame's snake.
    std::string inputRecord() const {
        std::string log = contents(window->errors);
        if (log.size() > 8000) {
            log = "..." + log.substr(log.size() - 8000);
        }
        return "the X events of the game's window since it showed: " +
               (window->keys ? window->keys->seen() : "none watched") +
               "; the game's stderr: " + (log.empty() ? "nothing" : log);
    }
    // The game's status once it has ended, or -1 where it runs on: a bound wide enough for a
    // loaded machine, where a key has been seen to end the game a second after its press.
    int exitStatus() {
        const int status = window->game.waitForExit(scaled(5000));
        if (status < 0) {
            ADD_FAILURE() << "the game runs on " << inSeconds(scaled(5000)) << " after its end; "
                          << inputRecord() << "; " << focusRecord();
        }
        return status;
    }

    static inline std::unique_ptr<Desktop> desktop;
    static inline std::string desktopProblem;
    fs::path directory;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<OtherWindow> elsewhere;
    std::time_t seeded = 0;
};

// The same game in a Wayland session, where SFML draws through Xwayland.
class Wayland : public Game, public ::testing::WithParamInterface<Compositor> {
protected:
    static void SetUpTestSuite() {}
    static void TearDownTestSuite() {}
    void SetUp() override {
        wayland = std::make_unique<WaylandDesktop>(GetParam());
        Game::SetUp();
    }
    void TearDown() override {
        Game::TearDown();
        wayland.reset();
    }

    std::unique_ptr<WaylandDesktop> wayland;
};

// A desktop that sizes the game's window before its first frame: i3 and sway tile it, Xfce's
// xfwm4 lets it have the size it asks.
struct BesideATerminal {
    const char* name;
    std::optional<WindowManager> x11;  // none: sway, under Wayland
    bool tiles;
};

void PrintTo(const BesideATerminal& desktop, std::ostream* os) {
    *os << desktop.name;
}

// The same game, started beside a terminal on such a desktop.
class Tiled : public Game, public ::testing::WithParamInterface<BesideATerminal> {
protected:
    static void SetUpTestSuite() {}
    static void TearDownTestSuite() {}
    void SetUp() override {
        if (GetParam().x11) {
            x11 = std::make_unique<Desktop>(*GetParam().x11);
        } else {
            wayland = std::make_unique<WaylandDesktop>(Compositor::Sway);
        }
        Game::SetUp();
    }
    void TearDown() override {
        Game::TearDown();
        terminal.reset();
        x11.reset();
        wayland.reset();
    }

    std::unique_ptr<Desktop> x11;
    std::unique_ptr<WaylandDesktop> wayland;
    std::unique_ptr<Process> terminal;
};

}  // namespace

TEST_F(Game, OpensWithTheSnakeTheFruitsAndThePanel) {
    const Screen screen = startWithAllFruitsVisible();
    ASSERT_FALSE(window->id.empty());
    EXPECT_EQ(run("xdotool getwindowname " + window->id), "Vorango\n");
    expectKnownAsVorango(window->id);
    const Geometry geometry = window->geometry();
    EXPECT_EQ(geometry.width, 800);
    EXPECT_EQ(geometry.height, 600);

    EXPECT_EQ(screen.snake(), (std::vector<Spot>{{0, 0}}));
    ASSERT_TRUE(screen.allFruitsVisible());
    std::set<Spot> fruitCells;
    for (const auto& cells : screen.fruits()) {
        fruitCells.insert(cells[0]);
    }
    EXPECT_EQ(fruitCells.size(), 5u);
    EXPECT_EQ(fruitCells.count({0, 0}), 0u);
    // Everything else on the board is black.
    const int fruitPixels = screen.count(GREEN, {0, 0, 600, 600}) - 400 +
                            screen.count(FRUIT_COLORS[0], {0, 0, 600, 600}) +
                            screen.count(FRUIT_COLORS[1], {0, 0, 600, 600}) +
                            screen.count(FRUIT_COLORS[2], {0, 0, 600, 600}) +
                            screen.count(FRUIT_COLORS[3], {0, 0, 600, 600});
    EXPECT_EQ(screen.count(BLACK, {0, 0, 600, 600}), 600 * 600 - 400 - fruitPixels);

    expectPanelFrameAndBox(screen);
    EXPECT_GT(screen.lit(INSTRUCTION_AREA), 200);
    EXPECT_GT(screen.lit(SCORE_AREA), 20);
}

TEST_F(Game, SteersOneCellAFrameAndResetsAtTheWall) {
    Screen screen;
    const bool rowFree = startOnAFreeLine(screen);
    const std::string forward = rowFree ? "Right" : "Down";
    const std::string outward = rowFree ? "Up" : "Left";

    window->tap(forward);
    // Where the head is, and the times between which the screenshot caught it: on a loaded
    // machine one screenshot may take hundreds of milliseconds.
    struct Sample {
        Clock::time_point before, after;
        int position;
    };
    const auto sample = [&] {
        const auto before = Clock::now();
        screen = look();
        return Sample{before, Clock::now(), headOnLine(screen, rowFree)};
    };
    const auto frames = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count() / 100;
    };
    // The first sample once the snake is under way: under emulation a frame may come after
    // the tap has ended.
    Sample first;
    ASSERT_TRUE(eventually([&] { return (first = sample()).position >= 1; }))
        << "the snake did not set off along its line; the head at " << first.position << "; "
        << inputRecord();
    // A measured second of play, not a wait for something to happen.
    std::this_thread::sleep_until(first.after + milliseconds(1000));
    const Sample last = sample();
    ASSERT_GE(last.position, 0) << "the snake left its line";
    // Never faster than a cell a frame over the longest time that the two screenshots allow;
    // a slower game's frames take longer than their delay, so over the shortest, a slower pace.
    const int moved = last.position - first.position;
    EXPECT_LE(moved, frames(first.before, last.after) + 2);
    EXPECT_GE(moved, frames(first.after, last.before) / TIME_SCALE - 2);

    const auto fruitsBefore = screen.fruits();
    window->tap(outward);
    EXPECT_TRUE(eventually([&] {
        screen = look();
        return screen.snake() == std::vector<Spot>{{0, 0}} && screen.fruits() != fruitsBefore;
    }));
    expectPanelFrameAndBox(screen);
}

TEST_F(Game, OfTwoArrowsHeldTogetherTheLaterTestedWins) {
    // Right beats Down, and Down beats Up. The winner goes down first: on a loaded machine a
    // frame can handle the first press alone, before the second, and then it must win too.
    Screen screen;
    const bool row = startOnAFreeLine(screen);
    window->keyDown(row ? "Right Down" : "Down Up");
    EXPECT_TRUE(eventually([&] { return headOnLine(look(), row) >= 3; }));
}

TEST_F(Game, HeldArrowTakesEffectOnlyWithAnEvent) {
    const bool row = runWithFocusElsewhere();
    window->keyDown(row ? "Left" : "Up");
    // No event reaches the game, so it keeps its direction.
    expectToRunOn(row, 3);
    window->moveMouse(300, 300);
    const int position = headOnLine(look(), row);
    EXPECT_TRUE(eventually([&] { return headOnLine(look(), row) <= position - 2; }));
}

TEST_F(Game, EscapeEndsTheGame) {
    start();
    window->keyDown("Escape");
    EXPECT_EQ(exitStatus(), 0);
}

// Quicker than a frame: the press is over before the frame handles its event. The taps wait
// until the game is past its first frames, which run slow and would see most keys still held.
TEST_F(Game, QuickTapsOfDownEachTurnAStandingSnake) {
    for (int hold : {20, 26, 33, 39, 46, 52, 59, 65}) {
        startOnAFreeColumn();
        std::this_thread::sleep_for(milliseconds(500));
        window->tap("Down", milliseconds(hold));
        EXPECT_TRUE(eventually([&] { return headOnLine(look(), false) >= 2; }, scaled(2000)))
            << "a tap of " << hold << " ms";
    }
}

TEST_F(Game, QuickTapsOfEscapeEachEndTheGame) {
    for (int hold : {20, 25, 30, 35, 40, 50}) {
        start();
        std::this_thread::sleep_for(milliseconds(500));
        window->tap("Escape", milliseconds(hold));
        EXPECT_EQ(exitStatus(), 0) << "a tap of " << hold << " ms";
    }
}

TEST_F(Game, ClosingTheWindowEndsTheGame) {
    start();
    window->closeFromTitleBar();
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(Game, EscapeHeldWhileTheMouseMovesEndsTheGame) {
    const bool row = runWithFocusElsewhere();
    window->keyDown("Escape");
    // The key's own event went elsewhere: the game runs on until an event reaches it.
    expectToRunOn(row, 3);
    EXPECT_TRUE(window->game.running());
    window->moveMouse(300, 300);
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(Game, RunsWithoutTextWhenTheFontIsMissingOrBroken) {
    for (Font font : {Font::Missing, Font::Garbage}) {
        const Screen screen = start(font);
        ASSERT_FALSE(window->id.empty());
        EXPECT_EQ(screen.snake(), (std::vector<Spot>{{0, 0}}));
        expectPanelFrameAndBox(screen);
        EXPECT_EQ(screen.lit(INSTRUCTION_AREA), 0);
        EXPECT_EQ(screen.lit(SCORE_AREA), 0);
        window->keyDown("Escape");
        EXPECT_EQ(exitStatus(), 0);
        window->keyUp("Escape");
    }
}

// A portable game loads the font beside its program wherever it is started: from the root, from
// its own folder, and from a folder whose font.ttf is another font.
TEST_F(Game, LoadsTheFontBesideItsProgramFromAnyFolder) {
    if (!OWN_FONT_FOLDER) {
        GTEST_SKIP() << "this game reads the font of the folder it is started in";
    }
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", directory / "font.ttf");
    int ownFontLit = -1;
    for (const fs::path& folder : {*OWN_FONT_FOLDER, fs::path("/"), directory}) {
        SCOPED_TRACE("started in " + folder.string());
        const Screen screen = start(Font::DejaVu, folder);
        ASSERT_FALSE(window->id.empty());
        const int lit = screen.lit(INSTRUCTION_AREA);
        EXPECT_GT(lit, 200);
        if (ownFontLit < 0) {
            ownFontLit = lit;
        }
        EXPECT_EQ(lit, ownFontLit) << "the instruction text differs from its own font's";
        window->keyDown("Escape");
        EXPECT_EQ(exitStatus(), 0);
        window->keyUp("Escape");
    }
}

TEST_F(Game, ResizingAndAMouseStormChangeNothing) {
    start();
    window->resize(1000, 700);
    ASSERT_TRUE(eventually([&] { return window->geometry().width == 1000; }));
    window->moveMouseMany(400);
    EXPECT_TRUE(window->game.running());
    // The picture stretches over the window; the snake still stands in the corner.
    EXPECT_TRUE(eventually([&] {
        const sf::Image shot = window->screenshot();
        return shot.getSize().x == 1000 && pixelAt(shot, 3, 3) == GREEN &&
               pixelAt(shot, 20, 20) == GREEN;
    }));
    window->keyDown("Escape");
    EXPECT_EQ(exitStatus(), 0);
}

// KWin's major and minor version, from "kwin 6.7.4".
std::pair<int, int> kwinVersion() {
    int major = 0, minor = 0;
    std::sscanf(run("kwin_wayland --version 2>/dev/null").c_str(), "kwin %d.%d", &major, &minor);
    return {major, minor};
}

// A game is started once in each session, as Weston keeps no window list that lets the test close
// it, and the pointer never moves: Debian 12's Xwayland crashes on a simulated motion.
TEST_P(Wayland, KnowsTheGameDrawsTurnsAndEndsThroughXwayland) {
    const bool weston = GetParam() == Compositor::Weston;
    // The terminal that the player starts the game from.
    if (!weston) {
        elsewhere = std::make_unique<OtherWindow>();
        ASSERT_EQ(activeWindow(), elsewhere->id) << "the terminal holds the focus";
    }
    fs::copy_file(FONT_FILE, directory / "font.ttf");
    window = std::make_unique<GameWindow>(directory);
    ASSERT_FALSE(window->id.empty()) << "no window titled Vorango";
    if (weston) {
        // Weston 16 gives the keys only to a window that was clicked.
        window->focus();
    } else {
        expectActive(window->id, "the game's window's focus");
    }
    Screen first;
    ASSERT_TRUE(eventually([&] {
        first = look();
        return first.image.getSize().x == 800 && first.isSnake(0, 0);
    }));
    expectPanelFrameAndBox(first);
    EXPECT_GT(first.lit(INSTRUCTION_AREA), 200);
    expectKnownAsVorango(window->id);
    if (GetParam() == Compositor::KWin && kwinVersion() >= std::make_pair(6, 7)) {
        // Headless, KWin 6.7 activates the window but gives the X input focus to none, for want
        // of a keyboard: no simulated key reaches any X client there. A player's keyboard does.
        window->closeFromTitleBar();
        EXPECT_EQ(exitStatus(), 0);
        return;
    }
    turnAndExpectAMove(first);
    window->keyDown("Escape");
    EXPECT_EQ(exitStatus(), 0);
}

std::string sessionName(const ::testing::TestParamInfo<Compositor>& info) {
    return compositorName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Sessions, Wayland,
                         ::testing::Values(Compositor::Weston, Compositor::Mutter,
                                           Compositor::KWin),
                         sessionName);

// The whole picture, scaled to the window that the desktop gives the game beside a terminal.
TEST_P(Tiled, ShowsTheWholePictureBesideATerminalAndPlays) {
    // The terminal is the case's own: under load, sway 1.10 once left a viewable X window out of
    // its layout for the rest of the case, and the game's window then had the whole screen. A
    // terminal that gets no focus in time gives way to another, as the sessions' probes do, and the
    // log says so.
    std::string terminalId;
    for (int attempt = 1; attempt <= 3 && terminalId.empty(); ++attempt) {
        terminal = std::make_unique<Process>(
            std::vector<std::string>{"xterm", "-title", "terminal", "-e", "sleep", "infinity"},
            "/");
        const std::string id = findWindow("terminal", "XTerm");
        ASSERT_FALSE(id.empty()) << "no terminal";
        if (eventually([&] { return activeWindow() == id; })) {
            terminalId = id;
            break;
        }
        std::cerr << "the terminal's window " << id << " had no focus within "
                  << inSeconds(scaled(5000)) << "; " << focusRecord() << "\n";
        terminal.reset();
        ASSERT_TRUE(eventually([&] {
            const auto ids = windowIds("terminal", "XTerm");
            return std::find(ids.begin(), ids.end(), id) == ids.end();
        })) << "the terminal's window outlived it";
    }
    ASSERT_FALSE(terminalId.empty()) << "no terminal of three had the focus";
    // Headless sway 1.12 has no keyboard, and its Xwayland then shows no simulated key as held.
    // The game reads its arrows as held keys, so the test cannot turn the snake there.
    const bool canTurn = GetParam().x11 || simulatedKeySeenAsHeld();
    fs::copy_file(FONT_FILE, directory / "font.ttf");
    window = std::make_unique<GameWindow>(directory);
    ASSERT_FALSE(window->id.empty()) << "no window titled Vorango";
    expectActive(window->id, "the game's window's focus");

    const Geometry geometry = window->geometry();
    if (GetParam().tiles) {
        // Its half of the 1280 pixels wide screen, less the borders.
        EXPECT_LE(geometry.width, 640);
        EXPECT_GT(geometry.height, 600);
    } else {
        EXPECT_EQ(geometry.width, 800);
        EXPECT_EQ(geometry.height, 600);
    }
    // The first frame at the tile's size, once two screenshots in a row agree: a frame drawn
    // while the desktop was still resizing the window may have shown the picture at the size
    // before. And a whole one, down to the panel's frame at the bottom: a window that has just
    // grown shows black below its old height until the game's next frame.
    Screen first;
    ASSERT_TRUE(eventually([&] {
        first = look();
        const Screen second = look();
        return first.image.getSize().x == static_cast<unsigned>(geometry.width) &&
               first.isSnake(0, 0) && first.count(WHITE, {600, 540, 6, 60}) > 0 &&
               second.image.getSize() == first.image.getSize() && second.marks() == first.marks();
    }));
    expectWantedMarks(first);
    // Where the texts do not show, whether the picture was whole: a frame drawn at another size
    // would show the panel's frame short of the bottom.
    const auto seen = [&] {
        const Geometry now = window->geometry();
        return "the screenshot " + std::to_string(first.image.getSize().x) + "x" +
               std::to_string(first.image.getSize().y) + ", the window " +
               std::to_string(geometry.width) + "x" + std::to_string(geometry.height) +
               " and then " + std::to_string(now.width) + "x" + std::to_string(now.height) +
               "; the panel's frame white in " +
               std::to_string(first.count(WHITE, {600, 0, 6, 60})) + " of its top pixels and " +
               std::to_string(first.count(WHITE, {600, 540, 6, 60})) + " of its bottom ones; " +
               first.cellsSeen();
    };
    EXPECT_GT(first.lit(INSTRUCTION_AREA), 200) << seen();
    EXPECT_GT(first.lit(SCORE_AREA), 20) << seen();

    if (canTurn) {
        turnAndExpectAMove(first);
    }
    window->keyDown("Escape");
    EXPECT_EQ(exitStatus(), 0);
}

std::string desktopName(const ::testing::TestParamInfo<BesideATerminal>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Desktops, Tiled,
                         ::testing::Values(BesideATerminal{"I3", WindowManager::I3, true},
                                           BesideATerminal{"Xfwm4", WindowManager::Xfwm4, false},
                                           BesideATerminal{"Sway", std::nullopt, true}),
                         desktopName);
