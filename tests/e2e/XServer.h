#pragma once

// The tests' own X server: a private Xvfb.

#include <memory>
#include <string>
#include <vector>

#include "Process.h"

const std::vector<std::string> SCREEN_24_BITS = {"-screen", "0", "1280x1024x24"};

// A private Xvfb started with these options, at display `name` (":N"). Throws if it does not
// come up in time.
struct XServer {
    explicit XServer(const std::vector<std::string>& options = SCREEN_24_BITS);
    std::unique_ptr<Process> process;
    std::string name;
};
