// The Wayland desktops: headless sessions of Weston, mutter, KWin and sway, with Xwayland.

#include "Compositors.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "X11Windows.h"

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
            // A newer KWin asks the user before an X11 program's XTest input, xdotool's,
            // reaches anything, in a "Remote Control" window that can take the activation from
            // the game's: the session's own settings allow it without asking.
            const std::filesystem::path config = runtime / "config";
            std::filesystem::create_directory(config);
            std::ofstream(config / "kwinrc") << "[Xwayland]\nXwaylandEisNoPrompt=true\n";
            return {"env",
                    "XDG_CONFIG_HOME=" + config.string(),
                    "dbus-run-session",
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
    const bool up = eventually(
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
    const std::string name = compositorName(compositor);
    const auto said = [&] { return contents(log) + (errors == log ? "" : contents(errors)); };
    throwIfEnded(*this->compositor, name, said());
    if (!up) {
        throw std::runtime_error(name + " did not come up with Xwayland within " +
                                 inSeconds(COME_UP_WITHIN) + "; it said: " + said());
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
        throw std::runtime_error("the Xwayland of " + name + " did not answer within " +
                                 inSeconds(COME_UP_WITHIN) + "; " + name + " said: " + said());
    }
    // Xwayland answers before the compositor manages its windows: mutter 48, on a busy machine,
    // left the first window unfocused for over 5 s while its frames client came up for it. The
    // session is ready once a probe window has the focus, or under Weston, which focuses only a
    // window that is clicked, once it shows; a probe that does not in time gives way to another.
    const bool focusesNewWindows = compositor != Compositor::Weston;
    const bool focused = eventually(
        [&] {
            const Process probe({"xmessage", "-title", "vorango-probe", "probe"}, "/");
            const auto ready = [focusesNewWindows] {
                const std::vector<std::string> ids = windowIds("vorango-probe", "Xmessage");
                return !ids.empty() && (!focusesNewWindows || activeWindow() == ids[0]);
            };
            return !this->compositor->running() ||
                   eventually(ready, std::chrono::milliseconds(3000));
        },
        COME_UP_WITHIN);
    throwIfEnded(*this->compositor, name, said());
    if (!focused) {
        throw std::runtime_error(name + " did not show and focus a window within " +
                                 inSeconds(COME_UP_WITHIN) + "; " + windowsSeen() +
                                 "; it said: " + said());
    }
    registerDesktopOutput(this, name, errors == log ? std::vector{log} : std::vector{log, errors});
}

WaylandDesktop::~WaylandDesktop() {
    unregisterDesktopOutput(this);
    xClient.reset();
    compositor.reset();
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("XAUTHORITY");
}
