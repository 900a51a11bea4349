#include <windows.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "ProgramFolder.h"

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder() {
    // The path may be longer than MAX_PATH; the buffer grows until it holds it whole.
    std::vector<wchar_t> path(MAX_PATH);
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
               path.size() &&
           path.size() < 32768) {
        path.resize(path.size() * 2);
    }
    if (length == 0 || length == path.size()) {
        return;
    }
    const fs::path program(std::wstring(path.data(), length));
    std::error_code error;
    fs::current_path(program.parent_path(), error);
}

// Before the process-wide objects of the default priority, the side panel among them.
const ProgramFolder programFolder __attribute__((init_priority(101)));
