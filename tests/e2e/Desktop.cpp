#include "Desktop.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "SfmlCompat.h"

Process::Process(const std::vector<std::string>& argv,
                 const std::filesystem::path& workingDirectory, int keepFd,
                 const std::filesystem::path& errors) {
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        setpgid(0, 0);
        // Nothing outlives the tests, not even a crashed test driver.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(errors.empty() ? devNull : open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
             STDERR_FILENO);
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != keepFd) {
                close(fd);
            }
        }
        if (chdir(workingDirectory.c_str()) == 0) {
            execvp(args[0], args.data());
        }
        _exit(127);
    }
    setpgid(pid, pid);
}

bool Process::running() {
    if (!reaped && waitpid(pid, &status, WNOHANG) == pid) {
        reaped = true;
    }
    return !reaped;
}

int Process::waitForExit(std::chrono::milliseconds timeout) {
    if (!eventually([this] { return !running(); }, timeout)) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Process::~Process() {
    if (!running()) {
        return;
    }
    kill(-pid, SIGTERM);
    if (waitForExit(std::chrono::milliseconds(2000)) < 0) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    pclose(pipe);
    return output;
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string scratch = "/tmp/vorango-" + prefix + "-XXXXXX";
    if (mkdtemp(scratch.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder in /tmp");
    }
    path = scratch;
}

ScratchFolder::~ScratchFolder() {
    // What the folder served may still be removing its files.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

namespace {

std::string seconds(std::chrono::milliseconds time) {
    return std::to_string(time.count() / 1000) + " s";
}

std::filesystem::path makeErrorFile() {
    char scratch[] = "/tmp/vorango-errors-XXXXXX";
    close(mkstemp(scratch));
    return scratch;
}

// A part of a desktop that has ended will never come up: the case fails at once, with what
// it said, instead of waiting out its time.
void throwIfEnded(Process& part, const std::string& name, const std::string& said) {
    if (!part.running()) {
        throw std::runtime_error(name + " ended with status " +
                                 std::to_string(part.waitForExit({})) +
                                 " as it came up; it said: " + said);
    }
}

}  // namespace

XServer::XServer(const std::vector<std::string>& options) {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // -displayfd takes the first number whose file and abstract sockets are both free and holds
    // both, so no other server, outside a chroot either, answers for it. -noreset: a server that
    // resets when its last client leaves drops those that connect meanwhile, as a window manager
    // may while wmctrl's polls come and go.
    std::vector<std::string> argv{"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                  "-nolisten", "tcp",        "-noreset"};
    argv.insert(argv.end(), options.begin(), options.end());
    const std::filesystem::path errors = makeErrorFile();
    process = std::make_unique<Process>(argv, "/", fds[1], errors);
    close(fds[1]);
    // Xvfb writes its display's number once it listens, and closes the pipe if it fails.
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c;
    while (poll(&ready, 1, static_cast<int>(COME_UP_WITHIN.count())) == 1 &&
           read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        eventually([this] { return !process->running(); }, std::chrono::milliseconds(1000));
        const std::string said = contents(errors);
        std::filesystem::remove(errors);
        throwIfEnded(*process, "Xvfb", said);
        throw std::runtime_error("Xvfb did not come up within " + seconds(COME_UP_WITHIN));
    }
    std::filesystem::remove(errors);
    name = ":" + number;
}

namespace {

struct WindowManagerCommand {
    std::string name;
    std::vector<std::string> argv;
};

// The window manager's command; `home` keeps what it writes out of the player's home.
WindowManagerCommand windowManagerCommand(WindowManager manager, const std::string& home) {
    switch (manager) {
        case WindowManager::Openbox:
            return {"openbox", {"openbox", "--sm-disable"}};
        case WindowManager::I3:
            return {"i3", {"i3", "-c", SOURCE_DIR "/tests/e2e/i3.config"}};
        case WindowManager::Xfwm4:
            // It keeps its settings with xfconfd, which it reaches over D-Bus; it needs no
            // accessibility bus.
            return {"xfwm4",
                    {"env", "XDG_CONFIG_HOME=" + home, "XDG_CACHE_HOME=" + home, "NO_AT_BRIDGE=1",
                     "dbus-run-session", "--", "xfwm4", "--sm-client-disable"}};
    }
    return {};
}

}  // namespace

Desktop::Desktop(WindowManager manager, const std::vector<std::string>& serverOptions)
    : server(serverOptions) {
    setenv("DISPLAY", server.name.c_str(), 1);
    const WindowManagerCommand command = windowManagerCommand(manager, home.path);
    const std::filesystem::path errors = home.path / "errors";
    windowManager = std::make_unique<Process>(command.argv, "/", -1, errors);
    const bool up = eventually(
        [this] { return !windowManager->running() || !run("wmctrl -m 2>/dev/null").empty(); },
        COME_UP_WITHIN);
    throwIfEnded(*windowManager, command.name, contents(errors));
    if (!up) {
        throw std::runtime_error(command.name + " did not come up within " +
                                 seconds(COME_UP_WITHIN) +
                                 ": wmctrl finds no window manager; it said: " + contents(errors));
    }
    // Openbox answers before it has started, and may leave a window that maps meanwhile unmapped
    // for good, a game's window too: the desktop is ready once a probe window shows.
    const bool shows = eventually(
        [this] {
            const Process probe({"xmessage", "-title", "vorango-probe", "probe"}, "/");
            return !windowManager->running() || !findWindow("vorango-probe", "Xmessage", 2).empty();
        },
        COME_UP_WITHIN);
    throwIfEnded(*windowManager, command.name, contents(errors));
    if (!shows) {
        throw std::runtime_error(command.name + " did not show a window within " +
                                 seconds(COME_UP_WITHIN));
    }
}

namespace {

const char* const WAYLAND_SOCKET = "wayland-vorango";
const uid_t NOBODY = 65534;

// The first line of `file` that holds `marker`, from the marker's end on; empty if none.
std::string afterMarker(const std::filesystem::path& file, const std::string& marker) {
    std::ifstream lines(file);
    std::string line;
    while (std::getline(lines, line)) {
        const auto at = line.find(marker);
        if (at != std::string::npos) {
            return line.substr(at + marker.size());
        }
    }
    return "";
}

std::vector<std::string> compositorCommand(Compositor compositor,
                                           const std::filesystem::path& runtime) {
    const std::string log = (runtime / "compositor.log").string();
    switch (compositor) {
        case Compositor::Weston:
            return {"weston",
                    "--no-config",
                    "--backend=headless-backend.so",
                    "--width=1280",
                    "--height=1024",
                    "--xwayland",
                    "--socket=" + std::string(WAYLAND_SOCKET),
                    "--log=" + log};
        case Compositor::Mutter:
            return {"dbus-run-session", "--",
                    "mutter",           "--headless",
                    "--wayland",        "--virtual-monitor",
                    "1280x1024",        "--wayland-display=" + std::string(WAYLAND_SOCKET)};
        case Compositor::KWin: {
            // A copy, as the file capability of the installed one makes exec fail here; it
            // keeps its name, by which KWin finds its platform plugin.
            std::filesystem::create_directory(runtime / "bin");
            std::filesystem::copy_file("/usr/bin/kwin_wayland", runtime / "bin/kwin_wayland");
            // KWin tells its Xwayland's display only to the programs that it starts.
            const std::string session =
                "echo DISPLAY $DISPLAY, XAUTHORITY $XAUTHORITY, >" + log + "; exec sleep infinity";
            return {"dbus-run-session",
                    "--",
                    (runtime / "bin/kwin_wayland").string(),
                    "--virtual",
                    "--xwayland",
                    "--width",
                    "1280",
                    "--height",
                    "1024",
                    "--socket",
                    WAYLAND_SOCKET,
                    "--exit-with-session",
                    "sh -c '" + session + "'"};
        }
        case Compositor::Sway: {
            // Sway refuses to run as root; its config tells the display and admits root. The
            // config goes into the session's folder, as nobody may not reach the source tree.
            std::filesystem::copy_file(SOURCE_DIR "/tests/e2e/sway.config",
                                       runtime / "sway.config");
            return {"setpriv",
                    "--reuid=" + std::to_string(NOBODY),
                    "--regid=" + std::to_string(NOBODY),
                    "--clear-groups",
                    "env",
                    "-u",
                    "DISPLAY",
                    "HOME=" + runtime.string(),
                    "WLR_BACKENDS=headless",
                    "WLR_RENDERER=pixman",
                    "WLR_LIBINPUT_NO_DEVICES=1",
                    "sway",
                    "-c",
                    (runtime / "sway.config").string()};
        }
    }
    return {};
}

}  // namespace

std::string compositorName(Compositor compositor) {
    switch (compositor) {
        case Compositor::Weston:
            return "Weston";
        case Compositor::Mutter:
            return "Mutter";
        case Compositor::KWin:
            return "KWin";
        case Compositor::Sway:
            return "Sway";
    }
    return "";
}

namespace {

// What the compositor's log says of its Xwayland's display.
const char* displayMarker(Compositor compositor) {
    switch (compositor) {
        case Compositor::Weston:
            return "xserver listening on display ";
        case Compositor::Mutter:
            return "Using public X11 display ";
        case Compositor::KWin:
        case Compositor::Sway:
            return "DISPLAY ";
    }
    return "";
}

}  // namespace

WaylandDesktop::WaylandDesktop(Compositor compositor) {
    if (compositor == Compositor::Sway && chown(runtime.path.c_str(), NOBODY, NOBODY) != 0) {
        throw std::runtime_error("cannot give sway its runtime folder");
    }
    const std::filesystem::path log = runtime.path / "compositor.log";
    setenv("XDG_RUNTIME_DIR", runtime.path.c_str(), 1);
    unsetenv("XAUTHORITY");
    // Mutter tells its display on its errors.
    const std::filesystem::path errors =
        compositor == Compositor::Mutter ? log : runtime.path / "errors";
    this->compositor =
        std::make_unique<Process>(compositorCommand(compositor, runtime.path), "/", -1, errors);
    // Mutter's Xwayland admits only the clients that hold the key in its authority file; KWin
    // tells its own, if any, with the display.
    std::string display, authority;
    eventually(
        [&] {
            display = afterMarker(log, displayMarker(compositor));
            display = display.substr(0, display.find_first_of(", "));
            authority = afterMarker(log, "XAUTHORITY ");
            authority = authority.substr(0, authority.find(','));
            for (const auto& entry : std::filesystem::directory_iterator(runtime.path)) {
                if (entry.path().filename().string().rfind(".mutter-Xwaylandauth.", 0) == 0) {
                    authority = entry.path();
                }
            }
            return !this->compositor->running() ||
                   (!display.empty() && (compositor != Compositor::Mutter || !authority.empty()));
        },
        COME_UP_WITHIN);
    throwIfEnded(*this->compositor, compositorName(compositor), contents(errors));
    if (display.empty()) {
        throw std::runtime_error(compositorName(compositor) +
                                 " did not come up with Xwayland within " +
                                 seconds(COME_UP_WITHIN));
    }
    setenv("DISPLAY", display.c_str(), 1);
    // Sway names its socket itself.
    std::string socket = WAYLAND_SOCKET;
    if (compositor == Compositor::Sway) {
        socket = afterMarker(log, "WAYLAND_DISPLAY ");
        socket = socket.substr(0, socket.find(','));
    }
    setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
    if (!authority.empty()) {
        setenv("XAUTHORITY", authority.c_str(), 1);
    }
    // Weston starts Xwayland for the first X client and stops it after the last; a game that
    // connects while it stops loses its display. One client that stays keeps it running.
    xClient = std::make_unique<Process>(std::vector<std::string>{"xprop", "-root", "-spy"}, "/");
    if (!eventually([] { return run("xwininfo -root >/dev/null 2>&1 && echo up") == "up\n"; },
                    COME_UP_WITHIN)) {
        throw std::runtime_error("the Xwayland of " + compositorName(compositor) +
                                 " did not answer within " + seconds(COME_UP_WITHIN));
    }
}

WaylandDesktop::~WaylandDesktop() {
    xClient.reset();
    compositor.reset();
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("XAUTHORITY");
}

std::string contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

namespace {

#ifdef UNDER_WINE
// The Windows game, whose window Wine gives the program's name for its class.
std::vector<std::string> gameCommand(const std::string& program) {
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

GameWindow::GameWindow(const std::filesystem::path& directory, const std::string& program)
    : errors(makeErrorFile()), game(gameCommand(program), directory, -1, errors) {
    id = findWindow("Vorango", GAME_CLASS);
}

GameWindow::~GameWindow() {
    if (game.running()) {
        closeFromTitleBar();
    }
    EXPECT_EQ(game.waitForExit(std::chrono::milliseconds(3000)), expectedStatus)
        << "the game's exit status";
    const std::string text = contents(errors);
    EXPECT_EQ(text.find("Sanitizer"), std::string::npos) << text;
    EXPECT_EQ(text.find("runtime error"), std::string::npos) << text;
    std::filesystem::remove(errors);
}

std::string findWindow(const std::string& title, const std::string& className, int seconds) {
    std::string id;
    eventually(
        [&] {
            std::istringstream found(
                run("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null"));
            while (found >> id) {
                if (windowClass(id) == className) {
                    return true;
                }
            }
            id.clear();
            return false;
        },
        std::chrono::milliseconds(seconds * 1000));
    return id;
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

// The window's own contents; nothing covers it on this desktop.
sf::Image GameWindow::screenshot() const {
    const std::string file = "/tmp/vorango-e2e-" + id + ".png";
    run("timeout 5 import -window " + id + " " + file + " 2>/dev/null");
    // A window that is gone shows as an empty image, so checks fail instead of crashing.
    sf::Image image;
    if (!image.loadFromFile(file)) {
        image = sf::Image();
    }
    std::filesystem::remove(file);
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
    std::ifstream entry(SOURCE_DIR "/data/org.vorango.vorango.desktop");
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

void GameWindow::moveMouseMany(int count) const {
    const Geometry g = geometry();
    std::string command = "xdotool";
    for (int i = 0; i < count; ++i) {
        command += " mousemove " + std::to_string(g.x + 50 + i % 500) + " " +
                   std::to_string(g.y + 50 + (i * 7) % 500);
    }
    run(command);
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
    eventually([this] { return activeWindow() == id; });
    run("xdotool key shift");
}
