#pragma once

#include <string>

typedef struct _XDisplay Display;

// Whether the X11 display that DISPLAY names can show the game's window. SFML aborts on a
// display it cannot open and crashes on one without OpenGL, so the game asks first. The
// connection stays open while the check lives: a Wayland compositor may stop an Xwayland that
// its last client left, just as the game's window connects. Builds without X11 find nothing
// wrong.
class DisplayCheck {
public:
    DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
    ~DisplayCheck();

    // One line for the player; empty when the display can be used.
    std::string problem;
    // 32 as a rule; a display shallower than 24 bits gets a window of its own depth, the only
    // one that SFML can make there.
    unsigned bitsPerPixel = 32;

private:
    Display* display = nullptr;
};
