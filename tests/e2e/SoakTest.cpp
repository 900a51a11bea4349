/*
 * Plays the game for a minute under random arrow keys and pointer moves, and fails if it ends
 * early or its resident memory grows by more than 2048 KiB between the first sample, at about 10
 * s, and the last.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Desktop.h"

namespace {

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // A match at position 0 only, so the name must start the line; "VmRSS:   5120 kB" gives
        // 5120, as atol skips the blanks and stops at the unit.
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

}  // namespace

TEST(Soak, MinuteOfRandomKeysAndMouseKeepsRunningAndMemoryFlat) {
    using namespace std::chrono;
    const Desktop desktop;
    const ScratchFolder scratch("soak");
    const std::filesystem::path& directory = scratch.path;
    std::filesystem::copy_file(FONT_FILE, directory / "font.ttf");
    {
        GameWindow window(directory);
        ASSERT_FALSE(window.id.empty());
        window.focus();
        // The fixed seed repeats the same key order in each run; how many rounds fit in the minute
        // still varies.
        std::mt19937 random(2026);
        const char* keys[] = {"Up", "Down", "Left", "Right"};
        // The game's window stays where it opened.
        const Geometry place = window.geometry();
        const auto begin = steady_clock::now();
        long residentAtTen = 0;
        while (steady_clock::now() - begin < seconds(60)) {
            window.holdWhileMouseMoves(keys[random() % 4], 20, place);
            ASSERT_TRUE(window.game.running());
            // Zero means not sampled yet, so only the first round that ends at 10 s or later sets
            // the baseline.
            if (residentAtTen == 0 && steady_clock::now() - begin >= seconds(10)) {
                residentAtTen = residentKiB(window.game.pid);
            }
        }
        const long residentAtEnd = residentKiB(window.game.pid);
        std::printf("resident: %ld KiB at 10 s, %ld KiB at 60 s\n", residentAtTen, residentAtEnd);
        // A leak grows for as long as the game runs; a library's cache grows once, by about 1 MiB
        // for SFML 3.1's.
        EXPECT_LE(residentAtEnd - residentAtTen, 2048)
            << residentAtTen << " KiB at 10 s, " << residentAtEnd << " KiB at 60 s";
        // Escape stays down until the wait is over, so the press alone has to end the game.
        window.keyDown("Escape");
        EXPECT_EQ(window.game.waitForExit(milliseconds(2000)), 0);
        window.keyUp("Escape");
    }
}
