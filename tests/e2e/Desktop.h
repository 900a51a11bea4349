#pragma once

#include <sys/types.h>

#include <SFML/Graphics/Image.hpp>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// A child process that is killed, with its process group, when it goes out of scope. Its
// standard error goes to `errors`, or nowhere.
class Process {
public:
    Process(const std::vector<std::string>& argv, const std::filesystem::path& workingDirectory,
            int keepFd = -1, const std::filesystem::path& errors = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool running();
    // The exit status, or -1 if the process had not ended within the timeout.
    int waitForExit(std::chrono::milliseconds timeout);
    pid_t pid;

private:
    bool reaped = false;
    int status = 0;
};

// Runs a command with the current display and returns its standard output.
std::string run(const std::string& command);

// The whole text of a file; empty if it cannot be read.
std::string contents(const std::filesystem::path& file);

// A limit on the game's time, `ms` for a player's game, stretched by the build's factor where
// the game runs slower: sanitized, or emulated on another architecture.
inline std::chrono::milliseconds scaled(int ms) {
    return std::chrono::milliseconds(ms * TIME_SCALE);
}

// Polls `condition` every 20 ms until it holds or `timeout` passes.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout = scaled(5000)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

const std::vector<std::string> SCREEN_24_BITS = {"-screen", "0", "1280x1024x24"};

// A new folder under /tmp, removed with all it holds when it goes out of scope.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& prefix);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();
    std::filesystem::path path;
};

// How long each part of a desktop has to come up: on two busy cores, openbox and i3 showed a
// window within 1.7 s of their start, xfwm4 (with its D-Bus session) within 2.9 s.
const std::chrono::milliseconds COME_UP_WITHIN = scaled(30000);

// A private Xvfb started with these options, at display `name` (":N"). Throws if it does not
// come up in time.
struct XServer {
    explicit XServer(const std::vector<std::string>& options = SCREEN_24_BITS);
    std::unique_ptr<Process> process;
    std::string name;
};

// Openbox floats the windows; i3 tiles them, sizing each before it draws; xfwm4 is Xfce's.
enum class WindowManager { Openbox, I3, Xfwm4 };

// A private X server with a window manager; DISPLAY points at it while it lives. Throws, naming
// the part, if the server or the window manager does not come up in time.
struct Desktop {
    explicit Desktop(WindowManager manager = WindowManager::Openbox,
                     const std::vector<std::string>& serverOptions = SCREEN_24_BITS);
    XServer server;
    // The window manager's own home for its settings and caches.
    ScratchFolder home{"desktop"};
    std::unique_ptr<Process> windowManager;
};

enum class Compositor { Weston, Mutter, KWin, Sway };
std::string compositorName(Compositor compositor);

// A headless Wayland session whose Xwayland is the X11 display: Weston, the compositors of
// GNOME (mutter) and KDE Plasma (KWin), or the tiling sway, which runs as nobody. DISPLAY,
// XAUTHORITY where the session has one, WAYLAND_DISPLAY and XDG_RUNTIME_DIR point at it while it
// lives.
struct WaylandDesktop {
    explicit WaylandDesktop(Compositor compositor);
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;
    ~WaylandDesktop();
    // Private to its owner, as Wayland wants its runtime folder.
    ScratchFolder runtime{"wayland"};
    std::unique_ptr<Process> compositor;
    std::unique_ptr<Process> xClient;
};

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The id of the visible window with this title and class, waiting up to `seconds` for it; empty
// if none. The class tells a program's window from the frame that the window manager puts
// around it under the same title, as mutter 48 does.
std::string findWindow(const std::string& title, const std::string& className, int seconds = 10);
void focusWindow(const std::string& id);
// Whether X clients see a key that xdotool holds down as held, as the game reads its arrows.
bool simulatedKeySeenAsHeld();
// The window that the window manager calls active, as xdotool names windows; empty if none.
std::string activeWindow();
// The window's class, the second part of its WM_CLASS.
std::string windowClass(const std::string& id);
// The window's _NET_WM_ICON: width, height, then one ARGB value a pixel.
std::vector<unsigned long> windowIcon(const std::string& id);
// That the desktop can tell the window is Vorango's: its class is the menu entry's
// StartupWMClass (on Linux) and, where the window manager reads one, its icon holds the pixels of
// data/icons/vorango-128.png.
void expectKnownAsVorango(const std::string& id);

// Another program's window that holds the keyboard focus, with the pointer over it on an X11
// desktop; under Wayland it has just had a key.
struct OtherWindow {
    OtherWindow();
    Process client;
    std::string id;
};

// The game's window as the player sees it.
class GameWindow {
public:
    // Starts `program` in `directory` and waits for its window; `id` stays empty if none came.
    explicit GameWindow(const std::filesystem::path& directory,
                        const std::string& program = VORANGO_BINARY);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    // Closes a game that still runs as a player would. The test fails unless the game then
    // ends with `expectedStatus` and without a sanitizer report among its errors.
    ~GameWindow();

    Geometry geometry() const;
    sf::Image screenshot() const;
    void focus() const;
    void keyDown(const std::string& key) const;
    void keyUp(const std::string& key) const;
    // Held over two frames by default, as a player's slower press is.
    void tap(const std::string& key,
             std::chrono::milliseconds hold = std::chrono::milliseconds(250)) const;
    // Pointer positions are relative to the window's top-left corner.
    void moveMouse(int x, int y) const;
    void moveMouseMany(int count) const;
    void resize(int width, int height) const;
    void closeFromTitleBar() const;

    const std::filesystem::path errors;
    Process game;
    int expectedStatus = 0;
    std::string id;
};
