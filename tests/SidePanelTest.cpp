/*
 * Tests the side panel from two sides: some cases read its fields after setScore and
 * showWantedColor, others draw it into an image and count or compare pixels. The last case
 * compares the whole window with a picture that expectedPanel builds from plain SFML shapes.
 * Positions, sizes and texts are written out again here, so a change to the panel's layout has to
 * be made in these tests as well. The font is looked up in the working directory, so
 * panelWithoutFont changes that directory for a moment to get a panel that draws no text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "Render.h"
#include "SidePanel.h"

namespace {

const Area WHOLE_WINDOW{0, 0, WINDOW_WIDTH, WINDOW_HEIGHT};
// Starts at the instruction text's position and ends at y 159, above the hint at y 180, so lit
// pixels counted here belong to the instructions alone.
const Area INSTRUCTION_AREA{626, 40, 170, 120};

// Builds a panel in an empty working directory, where no font.ttf exists.
std::unique_ptr<SidePanel> panelWithoutFont() {
    namespace fs = std::filesystem;
    // A new folder of its own, on Windows too, which has no mkdtemp.
    fs::path empty;
    std::random_device random;
    // create_directory returns false for a folder that exists already, so the loop draws another
    // number until the folder is one it made itself; other failures throw.
    do {
        empty = fs::temp_directory_path() / ("vorango-nofont-" + std::to_string(random()));
    } while (!fs::create_directory(empty));
    // The working directory belongs to the whole process: unless it is put back, later cases would
    // not find font.ttf either.
    const fs::path previous = fs::current_path();
    fs::current_path(empty);
    // The panel has to be built between the two changes of directory, as it looks for its font
    // while it is constructed.
    auto panel = std::make_unique<SidePanel>();
    fs::current_path(previous);
    // Comes after leaving the folder, since Windows does not remove a directory that is in use as
    // the current one.
    fs::remove(empty);
    return panel;
}

// What the panel shows: the marks' colors, the score, and whether its font loaded.
struct PanelState {
    const char* name;
    // Color indexes of the marks from left to right, as passed to showWantedColor.
    std::array<FruitColor, WANTED_COUNT> wanted;
    int score;
    // When false, expectedPanel leaves out the texts and the panel under test comes from
    // panelWithoutFont.
    bool font;
};

// The panel as the player must see it, drawn here with SFML's own shapes and texts from the
// panel's layout, in the panel's order: frame, box, texts, marks.
sf::Image expectedPanel(const PanelState& state) {
    // Loaded even for a state without a font, because the texts are built in any case and only
    // their drawing is skipped. It must outlive them, as sf::Text refers to its font.
    sf::Font font;
    EXPECT_TRUE(openFont(font, "font.ttf"));
    return renderToImage([&](sf::RenderTarget& target) {
        // SFML puts a positive outline outside the rectangle, so width and height give the black
        // inside only.
        const auto framed = [&](int x, int y, int width, int height, int outline) {
            sf::RectangleShape rectangle(pixels(width, height));
            rectangle.setPosition(pixels(x, y));
            rectangle.setFillColor(sf::Color::Black);
            rectangle.setOutlineThickness(static_cast<float>(outline));
            rectangle.setOutlineColor(sf::Color::White);
            target.draw(rectangle);
        };
        // The left outline covers x 600 to 605, the white band beside the board. The other three
        // sides fall outside the window.
        framed(606, 0, 194, 606, 6);
        framed(636, 260, 130, 80, 2);
        const struct {
            std::string string;
            unsigned size;
            int x, y;
        } texts[] = {{"Pegue apenas as\nfrutas cuja cor\na cobrinha\nquer comer!", 16, 626, 40},
                     {"Use as setas para jogar", 16, 611, 180},
                     {std::to_string(state.score), 32, 696, 500}};
        for (const auto& t : texts) {
            const auto text = newText(sf::String(t.string), font, t.size);
            text->setFillColor(sf::Color::White);
            text->setPosition(pixels(t.x, t.y));
            if (state.font) {
                target.draw(*text);
            }
        }
        for (int k = 0; k < WANTED_COUNT; ++k) {
            // The 30 points decide which edge pixels are filled, so the exact comparison needs the
            // same number as the panel uses.
            sf::CircleShape mark(10.f, 30);
            // A circle's position is the corner of its bounding box, not its center: mark 1 is
            // placed at 696, 300 and, with radius 10, has its center at 706, 310, where other
            // cases probe it.
            mark.setPosition(pixels(656 + 40 * k, 300));
            mark.setFillColor(fruitColor(state.wanted[k]));
            target.draw(mark);
        }
    });
}

// The stretches of the window in which a fault would show, together the whole window.
const struct {
    const char* name;
    // The parts tile the window without overlap: widths 600 + 6 + 194 make 800, and heights 170 +
    // 40 + 180 + 210 make 600.
    Area area;
} PANEL_PARTS[] = {
    {"the board", {0, 0, 600, 600}},
    {"the frame's band", {600, 0, 6, 600}},
    {"the instructions", {606, 0, 194, 170}},
    {"the hint", {606, 170, 194, 40}},
    {"the box and marks", {606, 210, 194, 180}},
    {"the score", {606, 390, 194, 210}},
};

int differentPixels(const sf::Image& a, const sf::Image& b, Area area) {
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // The comparison adds 1 or 0, so a pixel counts once however much its color differs;
            // there is no tolerance.
            count += pixelAt(a, x, y) != pixelAt(b, x, y);
        }
    }
    return count;
}

}  // namespace

TEST(SidePanel, StartsWithAWhiteZeroInTheScorePlace) {
    SidePanel panel;
    EXPECT_EQ(panel.scoreValue, 0);
    EXPECT_EQ(panel.scoreText->getString().toAnsiString(), "0");
    EXPECT_EQ(panel.scoreText->getCharacterSize(), 32u);
    EXPECT_EQ(panel.scoreText->getFillColor(), sf::Color::White);
    EXPECT_EQ(panel.scoreText->getPosition(), sf::Vector2f(696, 500));
    // This opaque black is what an unknown color index paints on a panel that has not been given a
    // color yet.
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
    // Going from two digits back to one shows that the old text is replaced, not added to.
    panel.setScore(0);
    EXPECT_EQ(panel.scoreText->getString().toAnsiString(), "0");
}

TEST(SidePanel, ShowWantedColorPaintsOneMark) {
    SidePanel panel;
    panel.showWantedColor(1, 3);
    // Marks that have not been given a color stay white.
    EXPECT_EQ(panel.marks[0]->getFillColor(), sf::Color::White);
    EXPECT_EQ(panel.marks[1]->getFillColor(), sf::Color::Yellow);
    EXPECT_EQ(panel.marks[2]->getFillColor(), sf::Color::White);

    // Paints the same mark again with each known index, so every color must replace the one
    // before.
    for (FruitColor color = 0; color < FRUIT_COUNT; ++color) {
        panel.showWantedColor(2, color);
        EXPECT_EQ(panel.marks[2]->getFillColor(), fruitColor(color));
    }
}

// The panel remembers its last color in markColor, which all marks share. An index outside the
// known range leaves it alone and paints the mark with it.
TEST(SidePanel, UnknownColorIndexRepeatsTheLastColor) {
    SidePanel fresh;
    fresh.showWantedColor(0, 7);
    EXPECT_EQ(fresh.marks[0]->getFillColor(), sf::Color(0, 0, 0, 255));

    SidePanel used;
    used.showWantedColor(0, 2);
    // Index 2 made mark 0 magenta, so -1 gives mark 2 magenta too, although that mark never had a
    // color of its own.
    used.showWantedColor(2, -1);
    EXPECT_EQ(used.marks[2]->getFillColor(), sf::Color::Magenta);
    EXPECT_EQ(used.markColor, sf::Color::Magenta);
}

TEST(SidePanelDisplay, DrawsTheDividingLineTheBoxAndTheMarks) {
    SidePanel panel;
    // All three marks need a color before drawing: an untouched mark is white and would spoil the
    // count of white pixels inside the box.
    panel.showWantedColor(0, 0);
    panel.showWantedColor(1, 1);
    panel.showWantedColor(2, 4);
    const sf::Image image = renderToImage([&](sf::RenderTarget& target) { panel.draw(target); });

    EXPECT_EQ(countPixels(image, sf::Color::White, {600, 0, 6, WINDOW_HEIGHT}), 6 * WINDOW_HEIGHT);
    EXPECT_EQ(countPixels(image, sf::Color::White, {0, 0, 600, WINDOW_HEIGHT}), 0);
    // The box outline covers x 634..767 and y 258..341, two pixels wide.
    EXPECT_EQ(countPixels(image, sf::Color::White, {634, 258, 134, 84}), 134 * 84 - 130 * 80);
    EXPECT_EQ(countPixels(image, sf::Color::White, {636, 260, 130, 80}), 0);
    // The columns right beside the outline, which ends at x 634 and 767, must still be black.
    EXPECT_EQ(pixelAt(image, 633, 300), sf::Color::Black);
    EXPECT_EQ(pixelAt(image, 768, 300), sf::Color::Black);

    // The centers of the three marks, 40 pixels apart.
    EXPECT_EQ(pixelAt(image, 666, 310), sf::Color::Blue);
    EXPECT_EQ(pixelAt(image, 706, 310), sf::Color::Red);
    EXPECT_EQ(pixelAt(image, 746, 310), sf::Color::Green);

    // Lower bounds instead of exact counts, as the number of pixels that glyphs light depends on
    // how the font is rasterized.
    EXPECT_GT(countLitPixels(image, INSTRUCTION_AREA), 200);
    EXPECT_GT(countLitPixels(image, {696, 500, 40, 40}), 20);
}

TEST(SidePanelDisplay, WithoutAFontDrawsEverythingButText) {
    auto panel = panelWithoutFont();
    // Setting a score must also work when there is no font to show it with.
    panel->setScore(12);
    panel->showWantedColor(1, 3);
    const sf::Image image = renderToImage([&](sf::RenderTarget& target) { panel->draw(target); });

    EXPECT_EQ(countPixels(image, sf::Color::White, {600, 0, 6, WINDOW_HEIGHT}), 6 * WINDOW_HEIGHT);
    EXPECT_EQ(pixelAt(image, 634, 300), sf::Color::White);
    EXPECT_EQ(pixelAt(image, 706, 310), sf::Color::Yellow);
    EXPECT_EQ(countLitPixels(image, INSTRUCTION_AREA), 0);
    // Wider than the area for a single digit, to leave room for both digits of 12.
    EXPECT_EQ(countLitPixels(image, {696, 500, 60, 40}), 0);
}

// Every text, mark, frame and box in its place, size and color, and nothing else: a fault in
// any of them changes pixels of its own part of the window.
TEST(SidePanelDisplay, ShowsExactlyThePanelsLayout) {
    // Scores of one and three digits, and between them all five color indexes.
    const PanelState states[] = {
        {"a new game", {0, 1, 4}, 0, true},
        {"a long game", {3, 2, 0}, 123, true},
        {"no font", {4, 3, 1}, 5, false},
    };
    for (const PanelState& state : states) {
        // Each state gets a new panel, so no color or score carries over from the state before.
        std::unique_ptr<SidePanel> panel =
            state.font ? std::make_unique<SidePanel>() : panelWithoutFont();
        panel->setScore(state.score);
        for (int k = 0; k < WANTED_COUNT; ++k) {
            panel->showWantedColor(k, state.wanted[k]);
        }
        const sf::Image drawn =
            renderToImage([&](sf::RenderTarget& target) { panel->draw(target); });
        // Both pictures go through renderToImage, which lets them be compared pixel by pixel,
        // smoothed glyph edges included.
        const sf::Image expected = expectedPanel(state);
        for (const auto& part : PANEL_PARTS) {
            // EXPECT lets the loop go on after a difference, so one run names every part that is
            // wrong.
            EXPECT_EQ(differentPixels(drawn, expected, part.area), 0)
                << part.name << " differs, in " << state.name;
        }
    }
}
