/*
 * Builds the panel beside the board once, in the constructor, and draws it on request. After that,
 * setScore replaces the score text and showWantedColor refills a mark; the other pieces stay as
 * built. The texts refer to the font member, so it is loaded before the first text is made and
 * must live as long as they do.
 */
#include "SidePanel.h"

#include "PanelTexts.h"
#include "SfmlCompat.h"

SidePanel::SidePanel()
    : scoreValue(0),
      font(std::make_unique<sf::Font>()),
      scoreStream(std::ios::in | std::ios::out),
      markColor() {
    // A missing font only costs the texts; SFML reports it on stderr.
    fontLoaded = openFont(*font, "font.ttf");

    // The outline grows outward from this x, so its left band covers pixels 600 to 605, right
    // after the board's 30 columns of 20 pixels.
    frameX = 606;
    frameOutline = 6;
    boxX = 636;
    boxY = 260;
    boxWidth = 130;
    boxHeight = 80;
    boxOutline = 2;
    // Mark positions are top-left corners, not centers: with radius 10, the first circle spans x
    // 656 to 676 and y 300 to 320.
    markX0 = 656;
    markX1 = 696;
    markX2 = 736;
    markY = 300;

    // Taller than the window by its outline, so only the left band of the outline shows.
    frameRect = makeFramedRect(frameX, 0, WINDOW_WIDTH - frameX, WINDOW_HEIGHT + frameOutline,
                               frameOutline);
    colorBox = makeFramedRect(boxX, boxY, boxWidth, boxHeight, boxOutline);
    const int markXs[WANTED_COUNT] = {markX0, markX1, markX2};
    for (int k = 0; k < WANTED_COUNT; ++k) {
        marks[k] = std::make_unique<sf::CircleShape>(10.f, 30);
        marks[k]->setPosition(pixels(markXs[k], markY));
    }

    textY = 40;
    textX = frameX + 20;
    instructionText = makeText(INSTRUCTION_TEXT, 16, textX, textY);
    hintText = makeText(HINT_TEXT, 16, textX - 15, textY + 140);

    scoreY = 500;
    scoreX = frameX + 90;
    // Builds the score text at once, so the font and the score's position must be set by now.
    setScore(0);
}

std::unique_ptr<sf::RectangleShape> SidePanel::makeFramedRect(int x, int y, int width, int height,
                                                              int outline) const {
    auto rect = std::make_unique<sf::RectangleShape>(pixels(width, height));
    rect->setFillColor(black());
    rect->setPosition(pixels(x, y));
    rect->setOutlineThickness(static_cast<float>(outline));
    rect->setOutlineColor(white());
    return rect;
}

std::unique_ptr<sf::Text> SidePanel::makeText(const std::string& text, int size, int x,
                                              int y) const {
    auto result = newText(sf::String(text), *font, size);
    result->setFillColor(white());
    result->setPosition(pixels(x, y));
    return result;
}

void SidePanel::setScore(int n) {
    // Without emptying the stream, a score of 4 after 3 would read "34".
    scoreStream.str("");
    scoreValue = n;
    scoreStream << n;
    scoreText = makeText(scoreStream.str(), 32, scoreX, scoreY);
}

void SidePanel::showWantedColor(int mark, int colorIndex) {
    // markColor holds the last color given to any mark; an index outside 0 to 4 repeats it.
    markColor = fruitColor(colorIndex, markColor);
    marks[mark]->setFillColor(markColor);
}

void SidePanel::draw(sf::RenderTarget& window) {
    // SFML 3 aborts on drawing a text whose font did not load; such a text shows nothing anyway.
    const auto text = [this](const std::unique_ptr<sf::Text>& t) -> const sf::Drawable* {
        return fontLoaded ? t.get() : nullptr;
    };
    // Later elements cover earlier ones, so the marks must follow the filled colorBox.
    const sf::Drawable* elements[] = {frameRect.get(), colorBox.get(), text(instructionText),
                                      text(scoreText), text(hintText), marks[0].get(),
                                      marks[1].get(),  marks[2].get()};
    for (const sf::Drawable* element : elements) {
        if (element != nullptr) {
            window.draw(*element, sf::RenderStates::Default);
        }
    }
}
