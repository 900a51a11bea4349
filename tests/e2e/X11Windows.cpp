// Windows on the display: finding them, their class and icon, the game's window and its input.

#include "X11Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "../SfmlForms.h"
#include "SfmlCompat.h"

// After SFML, whose names Xlib's macros (None, Status) would replace.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

#ifdef UNDER_WINE
// The processes of Wine's desktop, explorer.exe /desktop, that started on another display than
// this case's, with the display each names.
std::vector<std::string> desktopsElsewhere() {
    const char* here = std::getenv("DISPLAY");
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::string command = contents(entry.path() / "cmdline");
        std::replace(command.begin(), command.end(), '\0', ' ');
        if (command.find("explorer.exe /desktop") == std::string::npos) {
            continue;
        }
        std::istringstream environment(contents(entry.path() / "environ"));
        std::string display;
        for (std::string variable; std::getline(environment, variable, '\0');) {
            if (variable.rfind("DISPLAY=", 0) == 0) {
                display = variable.substr(8);
            }
        }
        if (here == nullptr || display != here) {
            found.push_back(name + " on " + (display.empty() ? "no display" : display));
        }
    }
    return found;
}

// The Windows game, whose window Wine gives the program's name for its class. Wine's desktop
// process serves all the programs of its wineserver from the display that it started on, and
// lingers some seconds after the last of them: a game started meanwhile on another display
// unmapped that display's window as it closed, and Xlib ended it on BadWindow. So the game
// starts once any such process has ended, as it does within seconds of its display's end.
std::vector<std::string> gameCommand(const std::string& program) {
    std::vector<std::string> elsewhere;
    waitFor(
        "Wine's desktop process of another display to end",
        [&] { return (elsewhere = desktopsElsewhere()).empty(); },
        [&] {
            std::string seen = "still running:";
            for (const auto& desktop : elsewhere) {
                seen += " " + desktop;
            }
            return seen;
        },
        scaled(15000));
    return {"wine", program};
}
const char* const GAME_CLASS = "vorango.exe";
#else
std::vector<std::string> gameCommand(const std::string& program) {
    return {program};
}
const char* const GAME_CLASS = "Vorango";
#endif

}  // namespace

std::string gameProgram() {
    const char* named = std::getenv("VORANGO_GAME");
    return named != nullptr && *named != '\0' ? named : VORANGO_BINARY;
}

GameWindow::GameWindow(const std::filesystem::path& directory, const std::string& program)
    : errors(makeErrorFile()), game(gameCommand(program), directory, -1, errors) {
    std::vector<std::string> ids;
    waitFor(
        "the game's window",
        [&] { return !(ids = windowIds("Vorango", GAME_CLASS)).empty() || !game.running(); },
        [&] { return windowsSeen() + "; the game said: " + contents(errors); }, scaled(10000));
    if (!ids.empty()) {
        id = ids.front();
        keys = std::make_unique<KeyWatch>(id);
    } else if (!game.running()) {
        ADD_FAILURE() << "the game ended with status " << game.waitForExit({})
                      << " before its window showed; it said: " << contents(errors);
    }
}

GameWindow::~GameWindow() {
    if (game.running()) {
        closeFromTitleBar();
    }
    const int status = game.waitForExit(scaled(3000));
    const std::string text = contents(errors);
    EXPECT_EQ(status, expectedStatus) << "the game's exit status; it said: " << text;
    EXPECT_EQ(text.find("Sanitizer"), std::string::npos) << text;
    EXPECT_EQ(text.find("runtime error"), std::string::npos) << text;
    std::filesystem::remove(errors);
}

std::vector<std::string> windowIds(const std::string& title, const std::string& className) {
    std::istringstream found(
        run("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null"));
    std::vector<std::string> ids;
    for (std::string id; found >> id;) {
        if (windowClass(id) == className) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::string findWindow(const std::string& title, const std::string& className, int seconds) {
    std::vector<std::string> ids;
    waitFor(
        "a window titled \"" + title + "\" of class " + className,
        [&] { return !(ids = windowIds(title, className)).empty(); },
        [] { return windowsSeen() + "; " + desktopOutput(); },
        std::chrono::milliseconds(seconds * 1000));
    return ids.empty() ? "" : ids.front();
}

std::string windowsSeen() {
    std::string seen = "the active window: " + activeWindow() + "; the windows:";
    std::istringstream found(run("xdotool search --onlyvisible --name '' 2>/dev/null"));
    int count = 0;
    for (std::string id; found >> id && count < 30; ++count) {
        const std::string name = runLine("xdotool getwindowname " + id + " 2>/dev/null");
        seen += " " + id + " \"" + name + "\" (" + windowClass(id) + ")";
    }
    return count == 0 ? seen + " none" : seen;
}

Geometry GameWindow::geometry() const {
    std::istringstream lines(run("xwininfo -id " + id));
    Geometry g;
    std::string line;
    while (std::getline(lines, line)) {
        const auto colon = line.find(':');
        const std::string key = line.substr(0, colon);
        const int value = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
        if (key == "  Absolute upper-left X") {
            g.x = value;
        } else if (key == "  Absolute upper-left Y") {
            g.y = value;
        } else if (key == "  Width") {
            g.width = value;
        } else if (key == "  Height") {
            g.height = value;
        }
    }
    return g;
}

namespace {

int xErrorCode = 0;
int keepXError(Display*, XErrorEvent* error) {
    xErrorCode = error->error_code;
    return 0;
}

// A colour channel of a pixel, the bits of its mask, scaled to 0-255 as on a 24-bit display.
struct Channel {
    explicit Channel(unsigned long bits) : mask(bits) {
        while (mask != 0 && (mask >> low & 1) == 0) {
            ++low;
        }
        top = mask >> low;
    }
    std::uint8_t of(unsigned long pixel) const {
        return top == 0 ? 0 : static_cast<std::uint8_t>(((pixel & mask) >> low) * 255 / top);
    }
    unsigned long mask;
    int low = 0;
    unsigned long top = 0;
};

// The pixel, read straight from the image's bytes where they are the usual 32 bits a pixel.
unsigned long pixelOf(XImage* image, unsigned x, unsigned y) {
    if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst) {
        std::uint32_t value;
        std::memcpy(&value, image->data + std::size_t{y} * image->bytes_per_line + x * 4, 4);
        return value;
    }
    return XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
}

}  // namespace

KeyWatch::KeyWatch(const std::string& id) : display(XOpenDisplay(nullptr)) {
    if (display == nullptr) {
        return;
    }
    // A server that ends, as some cases end theirs, must not end the tests with it: Xlib's
    // handler for every connection ends the process, and then each one's exit handler does, but
    // this one's.
    XSetIOErrorHandler([](Display*) { return 0; });
    XSetIOErrorExitHandler(
        display, [](Display*, void* watch) { static_cast<KeyWatch*>(watch)->lost = true; }, this);
    // Once the server has answered, every later event for the window comes here too.
    xErrorCode = 0;
    const auto previous = XSetErrorHandler(keepXError);
    XSelectInput(display, std::strtoul(id.c_str(), nullptr, 10),
                 KeyPressMask | KeyReleaseMask | FocusChangeMask);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (xErrorCode != 0) {
        XCloseDisplay(display);
        display = nullptr;
    }
}

KeyWatch::~KeyWatch() {
    if (display != nullptr) {
        XCloseDisplay(display);
    }
}

std::string KeyWatch::seen() {
    if (display == nullptr) {
        return "no watch of the window's X events";
    }
    static const char* const focusModes[] = {"Normal", "Grab", "Ungrab", "WhileGrabbed"};
    std::string text;
    while (!lost && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress || event.type == KeyRelease) {
            text += std::string(event.type == KeyPress ? "KeyPress " : "KeyRelease ") +
                    std::to_string(event.xkey.keycode) + " at " + std::to_string(event.xkey.time);
        } else if (event.type == FocusIn || event.type == FocusOut) {
            const int mode = event.xfocus.mode;
            text += std::string(event.type == FocusIn ? "FocusIn " : "FocusOut ") +
                    (mode >= 0 && mode < 4 ? focusModes[mode] : "?") + " detail " +
                    std::to_string(event.xfocus.detail);
        } else {
            continue;
        }
        text += "; ";
    }
    if (lost) {
        text += "the X server closed the watch's connection; ";
    }
    return text.empty() ? "none" : text.substr(0, text.size() - 2);
}

// The window's own contents; nothing covers it on this desktop. Read here through Xlib rather
// than by a program run for each picture: the waits take hundreds of them in a suite.
sf::Image GameWindow::screenshot() const {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no screenshot of window %s: no X display\n", id.c_str());
        return sf::Image();
    }
    // A window that is gone, or not mapped, shows as an empty image, so checks fail instead of
    // crashing.
    xErrorCode = 0;
    const auto previous = XSetErrorHandler(keepXError);
    const Window window = std::strtoul(id.c_str(), nullptr, 10);
    XWindowAttributes attributes{};
    XImage* shot = nullptr;
    if (XGetWindowAttributes(display, window, &attributes) != 0) {
        shot = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                         static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    sf::Image image;
    if (shot == nullptr) {
        std::fprintf(stderr, "no screenshot of window %s: X error %d\n", id.c_str(), xErrorCode);
    } else {
        const auto width = static_cast<unsigned>(shot->width);
        const auto height = static_cast<unsigned>(shot->height);
        const Channel red(shot->red_mask), green(shot->green_mask), blue(shot->blue_mask);
        std::vector<std::uint8_t> rgba(std::size_t{width} * height * 4);
        auto* pixel = rgba.data();
        for (unsigned y = 0; y < height; ++y) {
            for (unsigned x = 0; x < width; ++x) {
                const unsigned long value = pixelOf(shot, x, y);
                *pixel++ = red.of(value);
                *pixel++ = green.of(value);
                *pixel++ = blue.of(value);
                *pixel++ = 255;
            }
        }
        image = imageOf(width, height, rgba.data());
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

void focusWindow(const std::string& id) {
    run("timeout 5 xdotool windowfocus --sync " + id);
}

bool simulatedKeySeenAsHeld() {
    run("xdotool keydown Down");
    const bool seen = eventually([] { return sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Down); },
                                 scaled(1000));
    run("xdotool keyup Down");
    return seen;
}

std::string activeWindow() {
    // "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x800006", where xdotool says 8388614.
    const std::string line = run("xprop -root _NET_ACTIVE_WINDOW 2>/dev/null");
    const auto hash = line.find("# 0x");
    return hash == std::string::npos
               ? ""
               : std::to_string(std::stoul(line.substr(hash + 2), nullptr, 16));
}

std::string windowClass(const std::string& id) {
    // WM_CLASS(STRING) = "vorango", "Vorango"
    const std::string line = run("xprop -id " + id + " WM_CLASS 2>/dev/null");
    const auto close = line.rfind('"');
    const auto open = close == std::string::npos ? close : line.rfind('"', close - 1);
    return open == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

std::vector<unsigned long> windowIcon(const std::string& id) {
    std::istringstream numbers(run("xprop -id " + id + " -notype 32c _NET_WM_ICON 2>/dev/null"));
    std::vector<unsigned long> values;
    std::string word;
    while (numbers >> word) {
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
            values.push_back(std::stoul(word));
        }
    }
    return values;
}

void expectKnownAsVorango(const std::string& id) {
    // Windows has no menu entry to match: Wine names the class after the program, as found.
#ifndef UNDER_WINE
    std::string startupClass;
    std::ifstream entry(SOURCE_DIR "/packaging/install/org.vorango.vorango.desktop");
    for (std::string line; std::getline(entry, line);) {
        if (line.rfind("StartupWMClass=", 0) == 0) {
            startupClass = line.substr(15);
        }
    }
    EXPECT_FALSE(startupClass.empty()) << "the menu entry names no StartupWMClass";
    EXPECT_EQ(windowClass(id), startupClass);
#endif

    // Only a window manager that reads _NET_WM_ICON gets it from SFML 3; Weston lists none.
    if (run("xprop -root _NET_SUPPORTED").find("_NET_WM_ICON") == std::string::npos) {
        return;
    }
    sf::Image png;
    ASSERT_TRUE(png.loadFromFile(SOURCE_DIR "/data/icons/vorango-128.png"));
    std::vector<unsigned long> expected{png.getSize().x, png.getSize().y};
    for (unsigned y = 0; y < png.getSize().y; ++y) {
        for (unsigned x = 0; x < png.getSize().x; ++x) {
            const sf::Color c = pixelAt(png, x, y);
            expected.push_back(static_cast<unsigned long>(c.a) << 24 | c.r << 16 | c.g << 8 | c.b);
        }
    }
    const std::vector<unsigned long> icon = windowIcon(id);
    EXPECT_EQ(icon.size(), expected.size()) << "_NET_WM_ICON holds one 128 x 128 icon";
    EXPECT_TRUE(icon == expected) << "_NET_WM_ICON differs from the PNG's pixels";
}

void GameWindow::focus() const {
    if (std::getenv("WAYLAND_DISPLAY") == nullptr) {
        focusWindow(id);
        return;
    }
    // Weston gives the keys to a window that is clicked, and none when the X focus is set by
    // hand. The pointer rests at the middle of the screen, which the window covers.
    run("xdotool click 1");
}
void GameWindow::keyDown(const std::string& key) const {
    run("xdotool keydown " + key);
}
void GameWindow::keyUp(const std::string& key) const {
    run("xdotool keyup " + key);
}
void GameWindow::tap(const std::string& key, std::chrono::milliseconds hold) const {
    // One xdotool run, so that the key is held for exactly `hold`.
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%.3f", hold.count() / 1000.0);
    run("xdotool keydown " + key + " sleep " + seconds + " keyup " + key);
}
void GameWindow::moveMouse(int x, int y) const {
    const Geometry g = geometry();
    run("xdotool mousemove " + std::to_string(g.x + x) + " " + std::to_string(g.y + y));
}

namespace {

// xdotool's commands for `count` pointer moves over the window.
std::string mouseMoves(const Geometry& g, int count) {
    std::string moves;
    for (int i = 0; i < count; ++i) {
        moves += " mousemove " + std::to_string(g.x + 50 + i % 500) + " " +
                 std::to_string(g.y + 50 + (i * 7) % 500);
    }
    return moves;
}

}  // namespace

void GameWindow::moveMouseMany(int count) const {
    run("xdotool" + mouseMoves(geometry(), count));
}

void GameWindow::holdWhileMouseMoves(const std::string& key, int count, const Geometry& g) const {
    // One xdotool run: a storm of input where each round costs the machine one process, so that
    // on a busy machine the storm takes the cores that other tests need no more than it must.
    run("xdotool keydown " + key + mouseMoves(g, count) + " sleep 0.01 keyup " + key);
}

void GameWindow::resize(int width, int height) const {
    run("xdotool windowsize " + id + " " + std::to_string(width) + " " + std::to_string(height));
}

void GameWindow::closeFromTitleBar() const {
    run("wmctrl -c Vorango");
}

OtherWindow::OtherWindow()
    : client({"xmessage", "-geometry", "+0+0", "-title", "elsewhere", "elsewhere"}, "/"),
      id(findWindow("elsewhere", "Xmessage")) {
    if (std::getenv("WAYLAND_DISPLAY") == nullptr) {
        run("xdotool mousemove 1 1");
        focusWindow(id);
        return;
    }
    // A Wayland compositor gives the focus to the window that maps, and takes it from an X
    // client that sets it by hand; Debian 12's Xwayland crashes on a simulated pointer motion.
    waitFor(
        "the compositor to focus the window \"elsewhere\" (" + id + ")",
        [this] { return activeWindow() == id; },
        [] { return windowsSeen() + "; " + desktopOutput(); });
    run("xdotool key shift");
}
