#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "../Render.h"
#include "Desktop.h"

namespace fs = std::filesystem;

const char* const NO_DISPLAY =
    "Vorango needs a graphical desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set\n"
    "status 1\n";

TEST(Install, LauncherStartsTheGameWithItsFontFromAnywhere) {
    const Desktop desktop;
    char scratch[] = "/tmp/vorango-prefix-XXXXXX";
    const fs::path prefix = mkdtemp(scratch);
    ASSERT_EQ(run("cmake --install '" BUILD_DIR "' --prefix '" + prefix.string() +
                  "' >/dev/null && echo installed"),
              "installed\n");
    EXPECT_EQ(run("desktop-file-validate '" +
                  (prefix / "share/applications/org.vorango.vorango.desktop").string() +
                  "' && echo valid"),
              "valid\n");
    {
        GameWindow window("/", prefix / "games/vorango");
        ASSERT_FALSE(window.id.empty());
        window.focus();
        // The instruction text shows only when the font was found.
        EXPECT_TRUE(eventually([&] {
            const sf::Image shot = window.screenshot();
            if (shot.getSize().x != 800) {
                return false;
            }
            return countLitPixels(shot, {626, 40, 170, 120}) > 200;
        }));
        window.keyDown("Escape");
        EXPECT_EQ(window.game.waitForExit(std::chrono::milliseconds(2000)), 0);
        window.keyUp("Escape");
    }
    // Without a display, the launcher says why at once instead of crashing.
    EXPECT_EQ(run("env -u DISPLAY -u WAYLAND_DISPLAY '" + (prefix / "games/vorango").string() +
                  "' 2>&1; echo status $?"),
              NO_DISPLAY);
    fs::remove_all(prefix);
}

TEST(Install, PlayScriptWithoutADisplayStopsBeforeBuilding) {
    EXPECT_EQ(
        run("env -u DISPLAY -u WAYLAND_DISPLAY '" SOURCE_DIR "/scripts/play' 2>&1; echo status $?"),
        NO_DISPLAY);
}
