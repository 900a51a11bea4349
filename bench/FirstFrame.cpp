// vorango_first_frame PROGRAM [ARGUMENT...]: starts the program and prints, in milliseconds
// from its start, when its window titled "Vorango" first existed and when it first showed the
// snake's green at (10, 10), polled every millisecond. Exits 1 if that does not come within 10 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

Window findVorango(Display* display, Window window) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        const bool found = std::strcmp(name, "Vorango") == 0;
        XFree(name);
        if (found) {
            return window;
        }
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        found = findVorango(display, children[i]);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

bool showsTheSnake(Display* display, Window window) {
    XImage* image = XGetImage(display, window, 10, 10, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xffffff) == 0x00ff00;
}

// A window that goes away between the lookup and the question is no error here.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (argc < 2 || display == nullptr) {
        std::fprintf(stderr, "usage: vorango_first_frame PROGRAM [ARGUMENT...], with a display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const auto start = std::chrono::steady_clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Window window = 0;
    double mapped = 0, shown = 0;
    while (shown == 0 && since(start) < 10000) {
        if (window == 0 && (window = findVorango(display, DefaultRootWindow(display))) != 0) {
            mapped = since(start);
        }
        if (window != 0 && showsTheSnake(display, window)) {
            shown = since(start);
        }
        usleep(1000);
    }
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    std::printf("%.1f %.1f\n", mapped, shown);
    return shown > 0 ? 0 : 1;
}
