// Child processes, the commands and files they leave, and the waits that the harness polls.

#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

// The child sets up its own group, streams, descriptors and folder between fork and exec; the
// parent returns without learning whether the exec worked, so a failed start shows up later as
// exit status 127.
Process::Process(const std::vector<std::string>& argv,
                 const std::filesystem::path& workingDirectory, int keepFd,
                 const std::filesystem::path& errors) {
    // These pointers borrow the strings in `argv`, and execvp needs the null pointer that ends the
    // list.
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid = fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // Parent and child both set the group, so whichever runs first, the group exists before
        // the destructor signals it.
        setpgid(0, 0);
        // Nothing outlives the tests, not even a crashed test driver.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(errors.empty() ? devNull : open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
             STDERR_FILENO);
        // Descriptors inherited from the test driver are closed up to 255, and so is the one just
        // opened for `errors`, whose copy lives on as standard error.
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != keepFd) {
                close(fd);
            }
        }
        if (chdir(workingDirectory.c_str()) == 0) {
            execvp(args[0], args.data());
        }
        // Reached only when chdir or execvp failed; _exit skips the exit handlers and stream
        // flushes inherited from the test driver.
        _exit(127);
    }
    setpgid(pid, pid);
}

// waitpid gives up a child's status once, so `reaped` remembers it: later calls leave `status`
// alone and never wait on a pid the system may have reused.
bool Process::running() {
    if (!reaped && waitpid(pid, &status, WNOHANG) == pid) {
        reaped = true;
    }
    return !reaped;
}

int Process::waitForExit(std::chrono::milliseconds timeout) {
    if (!eventually([this] { return !running(); }, timeout)) {
        return -1;
    }
    // A death by signal reads as in a shell: SIGTERM, 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Process::~Process() {
    if (!running()) {
        return;
    }
    // A negative pid signals the whole group, so what the child started there ends too.
    kill(-pid, SIGTERM);
    if (waitForExit(std::chrono::milliseconds(2000)) < 0) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

// Only standard output is caught and the command's exit status is dropped; a caller that needs
// either adds `2>&1` or `echo status $?`.
std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    pclose(pipe);
    return output;
}

std::string runLine(const std::string& command) {
    std::string output = run(command);
    while (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output;
}

std::string contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::filesystem::path makeErrorFile() {
    char scratch[] = "/tmp/vorango-errors-XXXXXX";
    // mkstemp creates the file and writes its name over the X's in `scratch`; only the descriptor
    // is closed, the file stays.
    close(mkstemp(scratch));
    return scratch;
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
    std::string scratch = "/tmp/vorango-" + prefix + "-XXXXXX";
    if (mkdtemp(scratch.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder in /tmp");
    }
    path = scratch;
}

ScratchFolder::~ScratchFolder() {
    // What the folder served may still be removing its files.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// Whole seconds, rounded down: 2900 ms gives "2 s".
std::string inSeconds(std::chrono::milliseconds time) {
    return std::to_string(time.count() / 1000) + " s";
}

void throwIfEnded(Process& part, const std::string& name, const std::string& said) {
    if (!part.running()) {
        // running() has already stored the status, so a zero timeout is enough to read it.
        throw std::runtime_error(name + " ended with status " +
                                 std::to_string(part.waitForExit({})) +
                                 " as it came up; it said: " + said);
    }
}

namespace {

struct DesktopOutput {
    // Serves only as a key to compare, never dereferenced.
    const void* desktop;
    std::string name;
    std::vector<std::filesystem::path> files;
};

// In order of registration, so the last is the newest; removal keeps the order of the rest.
std::vector<DesktopOutput> desktops;

}  // namespace

void registerDesktopOutput(const void* desktop, const std::string& name,
                           const std::vector<std::filesystem::path>& files) {
    desktops.push_back({desktop, name, files});
}

void unregisterDesktopOutput(const void* desktop) {
    desktops.erase(
        std::remove_if(desktops.begin(), desktops.end(),
                       [desktop](const DesktopOutput& d) { return d.desktop == desktop; }),
        desktops.end());
}

std::string desktopOutput() {
    if (desktops.empty()) {
        return "";
    }
    std::string said;
    for (const std::filesystem::path& file : desktops.back().files) {
        said += contents(file);
    }
    const std::size_t keep = 4000;
    if (said.size() > keep) {
        // Keeps the end, where the latest output is: of 4500 bytes the first 500 go.
        said = "..." + said.substr(said.size() - keep);
    }
    return desktops.back().name + " said: " + (said.empty() ? "nothing" : said);
}
