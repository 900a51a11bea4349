#pragma once

// The X11 desktops: a private X server with openbox, i3 or xfwm4.

#include <memory>
#include <string>
#include <vector>

#include "Process.h"
#include "XServer.h"

// Openbox floats the windows; i3 tiles them, sizing each before it draws; xfwm4 is Xfce's.
enum class WindowManager { Openbox, I3, Xfwm4 };

// A private X server with a window manager; DISPLAY points at it while it lives. Throws, naming
// the part and with what it said, if the server or the window manager does not come up in time.
struct Desktop {
    explicit Desktop(WindowManager manager = WindowManager::Openbox,
                     const std::vector<std::string>& serverOptions = SCREEN_24_BITS);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();
    XServer server;
    // The window manager's own home for its settings and caches.
    ScratchFolder home{"desktop"};
    std::unique_ptr<Process> windowManager;
};
