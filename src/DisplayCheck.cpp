#include "DisplayCheck.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// What Xlib writes to the standard error stream while it opens the display, such as the
// server's reason for refusing the client, so that the player reads it in the game's one line.
Display* openDisplay(std::string& reason) {
    std::FILE* capture = std::tmpfile();
    if (capture == nullptr) {
        return XOpenDisplay(nullptr);
    }
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    Display* display = XOpenDisplay(nullptr);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::rewind(capture);
    char line[256];
    while (reason.empty() && std::fgets(line, sizeof line, capture) != nullptr) {
        reason = line;
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) {
            reason.pop_back();
        }
    }
    std::fclose(capture);
    return display;
}

// Whether OpenGL can draw into a window of the screen's own depth: double buffered, in RGBA,
// as SFML asks.
bool hasOpenGLVisual(Display* display, int depth) {
    XVisualInfo wanted{};
    wanted.screen = DefaultScreen(display);
    wanted.depth = depth;
    int count = 0;
    XVisualInfo* visuals =
        XGetVisualInfo(display, VisualScreenMask | VisualDepthMask, &wanted, &count);
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        int gl = 0, rgba = 0, doubleBuffer = 0;
        glXGetConfig(display, &visuals[i], GLX_USE_GL, &gl);
        glXGetConfig(display, &visuals[i], GLX_RGBA, &rgba);
        glXGetConfig(display, &visuals[i], GLX_DOUBLEBUFFER, &doubleBuffer);
        found = gl && rgba && doubleBuffer;
    }
    XFree(visuals);
    return found;
}

// Xlib's own report of a lost display reads as any X client's; the player gets the game's line,
// with the status 1 that Xlib gives.
int reportLostDisplay(Display* display) {
    std::fprintf(stderr, "Vorango lost the X11 display \"%s\"\n", DisplayString(display));
    std::exit(1);
}

}  // namespace

DisplayCheck::DisplayCheck() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        problem =
            "Vorango needs an X11 display and DISPLAY is not set (under Wayland, Xwayland "
            "provides one)";
        return;
    }
    const std::string quoted = std::string("the X11 display \"") + name + "\"";
    std::string reason;
    display = openDisplay(reason);
    if (display == nullptr) {
        problem = "Vorango cannot open " + quoted + ": " +
                  (reason.empty() ? "no X server accepts the connection" : reason);
        return;
    }
    int errorBase = 0, eventBase = 0;
    if (!glXQueryExtension(display, &errorBase, &eventBase)) {
        problem = "Vorango cannot use " + quoted + ": it has no OpenGL (GLX)";
        return;
    }
    const int depth = DefaultDepth(display, DefaultScreen(display));
    if (!hasOpenGLVisual(display, depth)) {
        problem = "Vorango cannot use " + quoted + ": it has no OpenGL visual of its depth (" +
                  std::to_string(depth) + " bits)";
        return;
    }
    if (depth < 24) {
        bitsPerPixel = static_cast<unsigned>(depth);
    }
    XSetIOErrorHandler(reportLostDisplay);
    // A write to a server that has gone would otherwise end the game by SIGPIPE, silently and
    // with status 141, before Xlib reports the lost display.
    std::signal(SIGPIPE, SIG_IGN);
}

DisplayCheck::~DisplayCheck() {
    if (display != nullptr) {
        XCloseDisplay(display);
    }
}
