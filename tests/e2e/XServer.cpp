// The tests' own X server: a private Xvfb.

#include "XServer.h"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>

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
        // A server that closed the pipe ends at once; the one that wrote nothing in time has
        // its status checked as it is.
        process->waitForExit(std::chrono::milliseconds(1000));
        const std::string said = contents(errors);
        std::filesystem::remove(errors);
        throwIfEnded(*process, "Xvfb", said);
        throw std::runtime_error("Xvfb did not come up within " + inSeconds(COME_UP_WITHIN) +
                                 "; it said: " + said);
    }
    std::filesystem::remove(errors);
    name = ":" + number;
}
