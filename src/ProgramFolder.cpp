#include "ProgramFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error && program.has_parent_path()) {
        fs::current_path(program.parent_path(), error);
    }
}

// Before the process-wide objects of the default priority, the side panel among them.
const ProgramFolder programFolder __attribute__((init_priority(101)));
