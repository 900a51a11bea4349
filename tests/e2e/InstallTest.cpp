#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../Render.h"
#include "Desktop.h"

namespace fs = std::filesystem;

namespace {

const char* const NO_DISPLAY =
    "Vorango needs an X11 display and DISPLAY is not set (under Wayland, Xwayland provides one)\n"
    "status 1\n";

// Without an X11 display, with or without a Wayland session, `command` says why at once.
void expectNoDisplayLine(const std::string& command) {
    for (const char* wayland : {"-u WAYLAND_DISPLAY", "WAYLAND_DISPLAY=wayland-0"}) {
        EXPECT_EQ(run(std::string("env -u DISPLAY ") + wayland + " '" + command +
                      "' 2>&1; echo status $?"),
                  NO_DISPLAY)
            << wayland;
    }
}

}  // namespace

TEST(Install, LauncherStartsTheGameWithItsFontFromAnywhere) {
    const Desktop desktop;
    const ScratchFolder scratch("prefix");
    const fs::path& prefix = scratch.path;
    ASSERT_EQ(run("cmake --install '" BUILD_DIR "' --prefix '" + prefix.string() +
                  "' >/dev/null && echo installed"),
              "installed\n");
    EXPECT_EQ(run("desktop-file-validate '" +
                  (prefix / "share/applications/org.vorango.vorango.desktop").string() +
                  "' && echo valid"),
              "valid\n");
    // Debian's copyright file and changelog are the package's alone.
    for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
        EXPECT_NE(entry.path().filename(), "copyright");
        EXPECT_NE(entry.path().filename(), "changelog.gz");
    }
    {
        GameWindow window("/", prefix / INSTALL_BINDIR / "vorango");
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
    expectNoDisplayLine((prefix / INSTALL_BINDIR / "vorango").string());
}

TEST(Install, PlayScriptWithoutADisplayStopsBeforeBuilding) {
    expectNoDisplayLine(SOURCE_DIR "/scripts/play");
}

// Outside Debian and its kin there is no dpkg-query or apt-get: the scripts say what to install
// instead of failing on a missing command.
TEST(Install, ScriptsWithoutAptSayWhatToInstall) {
    const ScratchFolder scratch("path");
    const fs::path& bin = scratch.path;
    fs::create_symlink("/usr/bin/dirname", bin / "dirname");
    for (const char* script : {"play", "test"}) {
        const std::string said = run("env DISPLAY=:1 PATH=" + bin.string() + " /bin/sh " +
                                     SOURCE_DIR "/scripts/" + script + " 2>&1; echo status $?");
        EXPECT_EQ(said.rfind("Vorango's scripts install with apt, which is not here: install ", 0),
                  0u)
            << script << ": " << said;
        EXPECT_NE(said.find("then build by hand (README)\nstatus 1\n"), std::string::npos)
            << script << ": " << said;
    }
}

// A script given an option it does not know does nothing but print its usage and exit 2: each
// of scripts/, and each platform's of packaging/.
TEST(Install, ScriptsRefuseAnUnknownOptionWithTheirUsage) {
    std::vector<std::string> scripts;
    for (const char* script : {"binfmt", "deps", "install-check", "matrix", "pack", "package",
                               "play", "release", "screenshot", "static-libs", "test"}) {
        scripts.push_back(std::string("scripts/") + script);
    }
    for (const auto& folder : fs::directory_iterator(SOURCE_DIR "/packaging")) {
        for (const char* script : {"package", "pack-setup"}) {
            if (fs::exists(folder.path() / script)) {
                scripts.push_back("packaging/" + folder.path().filename().string() + "/" + script);
            }
        }
    }
    EXPECT_GE(scripts.size(), 16u);
    for (const std::string& script : scripts) {
        const std::string said = run(SOURCE_DIR "/" + script + " --bogus 2>&1; echo status $?");
        EXPECT_TRUE(said.rfind("usage: scripts/", 0) == 0 ||
                    said.rfind("usage: packaging/", 0) == 0)
            << script << ": " << said;
        EXPECT_NE(said.find("\nstatus 2\n"), std::string::npos) << script << ": " << said;
    }
}
