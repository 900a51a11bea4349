#pragma once

// Child processes, the commands and files they leave, and the waits that the harness polls.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

// A child process that is killed, with its process group, when it goes out of scope. Its
// standard error goes to `errors`, or nowhere.
class Process {
public:
    Process(const std::vector<std::string>& argv, const std::filesystem::path& workingDirectory,
            int keepFd = -1, const std::filesystem::path& errors = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool running();
    // The exit status, or -1 if the process had not ended within the timeout.
    int waitForExit(std::chrono::milliseconds timeout);
    pid_t pid;

private:
    bool reaped = false;
    int status = 0;
};

// Runs a command with the current display and returns its standard output.
std::string run(const std::string& command);
// The same, without the newlines that end it: one line's worth.
std::string runLine(const std::string& command);

// The whole text of a file; empty if it cannot be read.
std::string contents(const std::filesystem::path& file);

// A new, empty file under /tmp for a process's errors.
std::filesystem::path makeErrorFile();

// A new folder under /tmp, removed with all it holds when it goes out of scope.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& prefix);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();
    std::filesystem::path path;
};

// A limit on the game's time, `ms` for a player's game, stretched by the build's factor where
// the game runs slower: sanitized, or emulated on another architecture.
inline std::chrono::milliseconds scaled(int ms) {
    return std::chrono::milliseconds(ms * TIME_SCALE);
}

std::string inSeconds(std::chrono::milliseconds time);

// How long each part of a desktop has to come up: on two busy cores, openbox and i3 showed a
// window within 1.7 s of their start, xfwm4 (with its D-Bus session) within 2.9 s.
const std::chrono::milliseconds COME_UP_WITHIN = scaled(30000);

// Polls `condition` until it holds or `timeout` passes. Between polls it waits 20 ms, or as long
// as the last poll took: a poll that runs programs takes a busy machine longer, and one that
// followed it at once would take the cores from what it waits for.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout = scaled(5000)) {
    using std::chrono::steady_clock;
    const auto end = steady_clock::now() + timeout;
    while (true) {
        const auto start = steady_clock::now();
        if (condition()) {
            return true;
        }
        const auto now = steady_clock::now();
        if (now > end) {
            return false;
        }
        std::this_thread::sleep_for(
            std::max<steady_clock::duration>(std::chrono::milliseconds(20), now - start));
    }
}

// The same, for the harness's own waits: one that ends unmet fails the case there, at the wait,
// with what it waited for and what `seen()` says it last saw.
template <typename Condition, typename Seen>
bool waitFor(const std::string& what, Condition condition, Seen seen,
             std::chrono::milliseconds timeout = scaled(5000), const char* file = __builtin_FILE(),
             int line = __builtin_LINE()) {
    if (eventually(condition, timeout)) {
        return true;
    }
    ADD_FAILURE_AT(file, line) << "waited " << inSeconds(timeout) << " for " << what << "; "
                               << seen();
    return false;
}

// A part of a desktop that has ended will never come up: the case fails at once, with what it
// said, instead of waiting out its time.
void throwIfEnded(Process& part, const std::string& name, const std::string& said);

// The files in which a desktop writes what it says, its window manager's or compositor's output,
// for the waits to quote while it lives: the newest desktop is the one that the tests run on.
void registerDesktopOutput(const void* desktop, const std::string& name,
                           const std::vector<std::filesystem::path>& files);
void unregisterDesktopOutput(const void* desktop);
// The end of what the newest desktop has said; empty when there is none.
std::string desktopOutput();
