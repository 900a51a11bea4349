#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "Desktop.h"
#include "Screen.h"

namespace fs = std::filesystem;
using std::chrono::milliseconds;

namespace {

// A display that the game cannot use ends it within a second.
const milliseconds REFUSE_WITHIN = scaled(1000);

enum class Then { Refuses, Plays, LosesItMidGame };

struct DisplayCase {
    const char* name;
    // No options: nothing listens at the display.
    std::vector<std::string> serverOptions;
    // The client's authority file; the server's own where null.
    const char* xauthority;
    Then then;
    // The game's one line on its errors, with the display's name for %s.
    const char* line;
    // A depth of which the case needs the server to have no OpenGL visual; 0 for none.
    int withoutGlVisualOfDepth = 0;
};

void PrintTo(const DisplayCase& row, std::ostream* out) {
    *out << row.name;
}

std::string lastLine(const std::string& text) {
    std::istringstream lines(text);
    std::string line, last;
    while (std::getline(lines, line)) {
        last = line;
    }
    return last;
}

std::string withDisplay(const char* line, const std::string& display) {
    std::string text = line;
    const auto at = text.find("%s");
    return at == std::string::npos ? text : text.replace(at, 2, display);
}

// Whether glxinfo finds an OpenGL visual of `depth` bits on the current display.
bool hasGlVisualOfDepth(int depth) {
    std::istringstream lines(run("glxinfo 2>/dev/null"));
    for (std::string id, visualDepth; lines >> id;) {
        if (id.rfind("0x", 0) == 0 && lines >> visualDepth &&
            visualDepth == std::to_string(depth)) {
            return true;
        }
        lines.ignore(1 << 12, '\n');
    }
    return false;
}

// A display at which no X server runs or can start while it lives. Its abstract socket, which X
// servers in other roots share with this one, is bound here and never listened on, so a
// client's connection is refused there and finds no socket file either. The number of a server
// that had just ended was free for any new server: beside other suites, one took it, and the
// game opened its window there.
class UnservedDisplay {
public:
    UnservedDisplay() {
        for (int number = 1000; number < 2000 && name.empty(); ++number) {
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path + 1, path.data(), path.size());
            const auto length =
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
            if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                !fs::exists(path)) {
                name = ":" + std::to_string(number);
            } else {
                close(socket_);
            }
        }
        if (name.empty()) {
            throw std::runtime_error("no display number from 1000 to 1999 is free");
        }
    }
    UnservedDisplay(const UnservedDisplay&) = delete;
    UnservedDisplay& operator=(const UnservedDisplay&) = delete;
    ~UnservedDisplay() { close(socket_); }

    std::string name;

private:
    int socket_ = -1;
};

// A file that holds one cookie, for a server that is to refuse whoever lacks it.
fs::path cookieFile(const fs::path& directory) {
    const fs::path file = directory / "cookie";
    run("xauth -q -f '" + file.string() + "' add :0 . $(mcookie) 2>&1");
    return file;
}

class Displays : public ::testing::TestWithParam<DisplayCase> {
protected:
    void SetUp() override {
        char scratch[] = "/tmp/vorango-display-XXXXXX";
        directory = mkdtemp(scratch);
        fs::copy_file(FONT_FILE, directory / "font.ttf");
        const char* previous = std::getenv("XAUTHORITY");
        savedXauthority = previous != nullptr ? previous : "";
    }
    void TearDown() override {
        if (savedXauthority.empty()) {
            unsetenv("XAUTHORITY");
        } else {
            setenv("XAUTHORITY", savedXauthority.c_str(), 1);
        }
        fs::remove_all(directory);
    }

    // The game on a display that it cannot use: one line, status 1, within a second.
    void expectRefusal(const std::string& display, const char* line) const {
        const fs::path errors = directory / "errors";
        Process game({VORANGO_BINARY}, directory, -1, errors);
        EXPECT_EQ(game.waitForExit(REFUSE_WITHIN), 1) << "status 1 in time";
        EXPECT_EQ(contents(errors), withDisplay(line, display) + "\n");
    }

    // The first frame, a turn on an arrow and the end on Escape with status 0.
    static void expectToPlay(GameWindow& window) {
        ASSERT_FALSE(window.id.empty()) << "no window titled Vorango";
        window.focus();
        Screen first;
        ASSERT_TRUE(eventually([&] {
            first = Screen{window.screenshot()};
            return first.image.getSize().x == 800 && first.isSnake(0, 0);
        }));
        expectPanelFrameAndBox(first);
        EXPECT_GT(first.lit(INSTRUCTION_AREA), 200);
        window.tap(first.safeFirstTurn());
        // A snake that met a fruit a few cells on, or the wall, may be back in its corner before
        // a loaded machine's next screenshot; new fruits show that it moved.
        Screen now;
        EXPECT_TRUE(eventually([&] {
            now = Screen{window.screenshot()};
            return now.snakeMoved() ||
                   (now.snake() == std::vector<Spot>{{0, 0}} && now.fruits() != first.fruits());
        })) << "the first screen: "
            << first.cellsSeen() << "; the last: " << now.cellsSeen();
        window.keyDown("Escape");
        EXPECT_EQ(window.game.waitForExit(milliseconds(2000)), 0);
        window.keyUp("Escape");
    }

    fs::path directory;
    std::string savedXauthority;
};

TEST_P(Displays, OneLineAndStatusOneOrThePlay) {
    const DisplayCase& row = GetParam();
    std::vector<std::string> options = row.serverOptions;
    if (row.xauthority != nullptr) {
        options.insert(options.end(), {"-auth", cookieFile(directory).string()});
    }
    if (row.serverOptions.empty()) {
        const UnservedDisplay unserved;
        setenv("DISPLAY", unserved.name.c_str(), 1);
        expectRefusal(unserved.name, row.line);
    } else if (row.then == Then::Refuses) {
        const XServer server(options);
        setenv("DISPLAY", server.name.c_str(), 1);
        if (row.xauthority != nullptr) {
            setenv("XAUTHORITY", row.xauthority, 1);
        }
        if (row.withoutGlVisualOfDepth != 0 && hasGlVisualOfDepth(row.withoutGlVisualOfDepth)) {
            GTEST_SKIP() << "this Mesa's GLX has a visual of " << row.withoutGlVisualOfDepth
                         << " bits, on which the game plays";
        }
        expectRefusal(server.name, row.line);
    } else {
        Desktop desktop(WindowManager::Openbox, options);
        GameWindow window(directory);
        if (row.then == Then::Plays) {
            expectToPlay(window);
            return;
        }
        ASSERT_FALSE(window.id.empty());
        ASSERT_TRUE(eventually([&] { return Screen{window.screenshot()}.isSnake(0, 0); }));
        desktop.server.process.reset();
        window.expectedStatus = 1;
        EXPECT_EQ(window.game.waitForExit(REFUSE_WITHIN), 1) << "status 1 in time";
        const std::string errors = contents(window.errors);
        EXPECT_EQ(lastLine(errors), withDisplay(row.line, desktop.server.name)) << errors;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Displays,
    ::testing::Values(
        DisplayCase{"NoServer",
                    {},
                    nullptr,
                    Then::Refuses,
                    "Vorango cannot open the X11 display \"%s\": no X server accepts the "
                    "connection"},
        DisplayCase{"ServerRefusesTheClient", SCREEN_24_BITS, "/dev/null", Then::Refuses,
                    "Vorango cannot open the X11 display \"%s\": Authorization required, but no "
                    "authorization protocol specified"},
        DisplayCase{"NoGlx",
                    {"-extension", "GLX", "-screen", "0", "1280x1024x24"},
                    nullptr,
                    Then::Refuses,
                    "Vorango cannot use the X11 display \"%s\": it has no OpenGL (GLX)"},
        // Debian 12's Mesa has no OpenGL visual of 15 bits under Xvfb; Debian 13's has one.
        DisplayCase{"FifteenBits",
                    {"-screen", "0", "1280x1024x15"},
                    nullptr,
                    Then::Refuses,
                    "Vorango cannot use the X11 display \"%s\": it has no OpenGL visual of its "
                    "depth (15 bits)",
                    15},
        DisplayCase{"SixteenBits", {"-screen", "0", "1280x1024x16"}, nullptr, Then::Plays, ""},
        DisplayCase{"ServerKilledMidGame", SCREEN_24_BITS, nullptr, Then::LosesItMidGame,
                    "Vorango lost the X11 display \"%s\""}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

}  // namespace
