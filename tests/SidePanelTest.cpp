#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "Render.h"
#include "SidePanel.h"

namespace {

const Area WHOLE_WINDOW{0, 0, WINDOW_WIDTH, WINDOW_HEIGHT};
const Area INSTRUCTION_AREA{626, 40, 170, 120};

// Builds a panel in an empty working directory, where no font.ttf exists.
std::unique_ptr<SidePanel> panelWithoutFont() {
    namespace fs = std::filesystem;
    char scratch[] = "/tmp/vorango-nofont-XXXXXX";
    const fs::path previous = fs::current_path();
    fs::current_path(mkdtemp(scratch));
    auto panel = std::make_unique<SidePanel>();
    fs::current_path(previous);
    fs::remove(scratch);
    return panel;
}

}  // namespace

TEST(SidePanel, StartsWithAWhiteZeroInTheScorePlace) {
    SidePanel panel;
    EXPECT_EQ(panel.scoreValue, 0);
    EXPECT_EQ(panel.scoreText->getString().toAnsiString(), "0");
    EXPECT_EQ(panel.scoreText->getCharacterSize(), 32u);
    EXPECT_EQ(panel.scoreText->getFillColor(), sf::Color::White);
    EXPECT_EQ(panel.scoreText->getPosition(), sf::Vector2f(696, 500));
    EXPECT_EQ(panel.markColor, sf::Color(0, 0, 0, 255));
}

TEST(SidePanel, EachScoreReplacesTheLastText) {
    SidePanel panel;
    for (int n = 1; n <= 10; ++n) {
        panel.setScore(n);
    }
    EXPECT_EQ(panel.scoreValue, 10);
    EXPECT_EQ(panel.scoreText->getString().toAnsiString(), "10");
    EXPECT_EQ(panel.scoreText->getFillColor(), sf::Color::White);
    EXPECT_EQ(panel.scoreText->getPosition(), sf::Vector2f(696, 500));
    panel.setScore(0);
    EXPECT_EQ(panel.scoreText->getString().toAnsiString(), "0");
}

TEST(SidePanel, ShowWantedColorPaintsOneMark) {
    SidePanel panel;
    panel.showWantedColor(1, 3);
    EXPECT_EQ(panel.marks[0]->getFillColor(), sf::Color::White);
    EXPECT_EQ(panel.marks[1]->getFillColor(), sf::Color::Yellow);
    EXPECT_EQ(panel.marks[2]->getFillColor(), sf::Color::White);

    for (FruitColor color = 0; color < FRUIT_COUNT; ++color) {
        panel.showWantedColor(2, color);
        EXPECT_EQ(panel.marks[2]->getFillColor(), fruitColor(color));
    }
}

TEST(SidePanel, UnknownColorIndexRepeatsTheLastColor) {
    SidePanel fresh;
    fresh.showWantedColor(0, 7);
    EXPECT_EQ(fresh.marks[0]->getFillColor(), sf::Color(0, 0, 0, 255));

    SidePanel used;
    used.showWantedColor(0, 2);
    used.showWantedColor(2, -1);
    EXPECT_EQ(used.marks[2]->getFillColor(), sf::Color::Magenta);
    EXPECT_EQ(used.markColor, sf::Color::Magenta);
}

TEST(SidePanelDisplay, DrawsTheDividingLineTheBoxAndTheMarks) {
    SidePanel panel;
    panel.showWantedColor(0, 0);
    panel.showWantedColor(1, 1);
    panel.showWantedColor(2, 4);
    const sf::Image image = renderToImage([&](sf::RenderTarget& target) { panel.draw(target); });

    EXPECT_EQ(countPixels(image, sf::Color::White, {600, 0, 6, WINDOW_HEIGHT}), 6 * WINDOW_HEIGHT);
    EXPECT_EQ(countPixels(image, sf::Color::White, {0, 0, 600, WINDOW_HEIGHT}), 0);
    // The box outline covers x 634..767 and y 258..341, two pixels wide.
    EXPECT_EQ(countPixels(image, sf::Color::White, {634, 258, 134, 84}), 134 * 84 - 130 * 80);
    EXPECT_EQ(countPixels(image, sf::Color::White, {636, 260, 130, 80}), 0);
    EXPECT_EQ(pixelAt(image, 633, 300), sf::Color::Black);
    EXPECT_EQ(pixelAt(image, 768, 300), sf::Color::Black);

    EXPECT_EQ(pixelAt(image, 666, 310), sf::Color::Blue);
    EXPECT_EQ(pixelAt(image, 706, 310), sf::Color::Red);
    EXPECT_EQ(pixelAt(image, 746, 310), sf::Color::Green);

    EXPECT_GT(countLitPixels(image, INSTRUCTION_AREA), 200);
    EXPECT_GT(countLitPixels(image, {696, 500, 40, 40}), 20);
}

TEST(SidePanelDisplay, WithoutAFontDrawsEverythingButText) {
    auto panel = panelWithoutFont();
    panel->setScore(12);
    panel->showWantedColor(1, 3);
    const sf::Image image = renderToImage([&](sf::RenderTarget& target) { panel->draw(target); });

    EXPECT_EQ(countPixels(image, sf::Color::White, {600, 0, 6, WINDOW_HEIGHT}), 6 * WINDOW_HEIGHT);
    EXPECT_EQ(pixelAt(image, 634, 300), sf::Color::White);
    EXPECT_EQ(pixelAt(image, 706, 310), sf::Color::Yellow);
    EXPECT_EQ(countLitPixels(image, INSTRUCTION_AREA), 0);
    EXPECT_EQ(countLitPixels(image, {696, 500, 60, 40}), 0);
}
