#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "Desktop.h"

namespace fs = std::filesystem;
using std::chrono::milliseconds;

namespace {

const sf::Color BLACK(0, 0, 0);
const sf::Color WHITE(255, 255, 255);
const sf::Color GREEN(0, 255, 0);

sf::Color cellColor(const sf::Image& image, int column, int row) {
    return image.getPixel(column * 20 + 10, row * 20 + 10);
}

class Game : public ::testing::Test {
protected:
    static void SetUpTestSuite() { desktop = new Desktop; }
    static void TearDownTestSuite() { delete desktop; }

    void SetUp() override {
        char scratch[] = "/tmp/vorango-e2e-XXXXXX";
        directory = mkdtemp(scratch);
    }
    void TearDown() override {
        window.reset();
        fs::remove_all(directory);
    }

    // Starts the game and waits until its first frame is on the screen.
    void start(bool withFont = true) {
        if (withFont) {
            fs::copy_file(FONT_FILE, directory / "font.ttf");
        }
        window = std::make_unique<GameWindow>(directory);
        ASSERT_FALSE(window->id.empty()) << "no window titled Vorango";
        window->focus();
        ASSERT_TRUE(eventually([&] {
            const sf::Image shot = window->screenshot();
            return shot.getSize().x == 800 && cellColor(shot, 0, 0) == GREEN;
        }));
    }

    int exitStatus() { return window->game.waitForExit(milliseconds(2000)); }

    static Desktop* desktop;
    fs::path directory;
    std::unique_ptr<GameWindow> window;
};

Desktop* Game::desktop = nullptr;

}  // namespace

TEST_F(Game, OpensItsWindowWithTheBoardAndThePanel) {
    start();
    const Geometry geometry = window->geometry();
    EXPECT_EQ(geometry.width, 800);
    EXPECT_EQ(geometry.height, 600);

    const sf::Image shot = window->screenshot();
    EXPECT_EQ(cellColor(shot, 0, 0), GREEN);
    EXPECT_EQ(cellColor(shot, 1, 0), BLACK);
    for (int y = 0; y < 600; y += 7) {
        for (int x = 600; x < 606; ++x) {
            ASSERT_EQ(shot.getPixel(x, y), WHITE) << x << ", " << y;
        }
    }
    EXPECT_EQ(shot.getPixel(634, 300), WHITE);
    EXPECT_EQ(shot.getPixel(767, 300), WHITE);
    EXPECT_EQ(shot.getPixel(700, 258), WHITE);
}

TEST_F(Game, EscapeEndsTheGameWithStatusZero) {
    start();
    window->keyDown("Escape");
    const int status = exitStatus();
    window->keyUp("Escape");
    EXPECT_EQ(status, 0);
}
