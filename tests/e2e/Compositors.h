#pragma once

// The Wayland desktops: headless sessions of Weston, mutter, KWin and sway, with Xwayland.

#include <memory>
#include <string>

#include "Process.h"

enum class Compositor { Weston, Mutter, KWin, Sway };
std::string compositorName(Compositor compositor);

// A headless Wayland session whose Xwayland is the X11 display: Weston, the compositors of
// GNOME (mutter) and KDE Plasma (KWin), or the tiling sway, which runs as nobody. DISPLAY,
// XAUTHORITY where the session has one, WAYLAND_DISPLAY and XDG_RUNTIME_DIR point at it while it
// lives. Throws, with what the compositor said, if it or its window manager does not come up.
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
