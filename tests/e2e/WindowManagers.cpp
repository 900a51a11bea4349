// The X11 desktops: a private X server with openbox, i3 or xfwm4.

#include "WindowManagers.h"

#include <cstdlib>
#include <stdexcept>

#include "X11Windows.h"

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
                                 inSeconds(COME_UP_WITHIN) +
                                 ": wmctrl finds no window manager; it said: " + contents(errors));
    }
    // Openbox answers before it has started, and may leave a window that maps meanwhile unmapped
    // for good, a game's window too: the desktop is ready once a probe window shows.
    const bool shows = eventually(
        [this] {
            const Process probe({"xmessage", "-title", "vorango-probe", "probe"}, "/");
            return !windowManager->running() ||
                   eventually([] { return !windowIds("vorango-probe", "Xmessage").empty(); },
                              std::chrono::milliseconds(2000));
        },
        COME_UP_WITHIN);
    throwIfEnded(*windowManager, command.name, contents(errors));
    if (!shows) {
        throw std::runtime_error(command.name + " did not show a window within " +
                                 inSeconds(COME_UP_WITHIN) + "; " + windowsSeen() + "; " +
                                 command.name + " said: " + contents(errors));
    }
    registerDesktopOutput(this, command.name, {errors});
}

Desktop::~Desktop() {
    unregisterDesktopOutput(this);
}
