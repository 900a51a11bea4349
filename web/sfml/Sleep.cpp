#include <emscripten.h>

#include <cerrno>
#include <ctime>

#include "Page.h"

// The frame loop's std::this_thread::sleep_for ends here. A page may not block: the wait hands
// the browser its turn, which shows the frame and delivers the keys, and the loop goes on after.
extern "C" int nanosleep(const struct timespec* request, struct timespec* remaining) {
    if (request == nullptr || request->tv_nsec < 0 || request->tv_nsec >= 1000000000 ||
        request->tv_sec < 0) {
        errno = EINVAL;
        return -1;
    }
    vorangoFrameWait();
    emscripten_sleep(static_cast<unsigned>(request->tv_sec * 1000 + request->tv_nsec / 1000000));
    vorangoFrameWoken();
    if (remaining != nullptr) {
        *remaining = timespec{};
    }
    return 0;
}
