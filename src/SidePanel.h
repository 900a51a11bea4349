/*
 * Declares the one panel that game code shares through a global reference. A snake reports its
 * score to it when it is built and when it grows, a new round is expected to recolor its marks,
 * and the frame loop draws it after the snake and the fruits.
 */
#pragma once

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <array>
#include <memory>
#include <sstream>

#include "Board.h"

// The strip right of the board: instructions, the wanted-color marks and the score.
class SidePanel {
public:
    SidePanel();

    void setScore(int n);
    void showWantedColor(int mark, int colorIndex);
    void draw(sf::RenderTarget& window);

    int scoreValue;
    std::unique_ptr<sf::Font> font;
    bool fontLoaded;
    std::unique_ptr<sf::Text> instructionText;
    std::unique_ptr<sf::Text> hintText;
    std::unique_ptr<sf::Text> scoreText;
    std::stringstream scoreStream;
    int textX, textY;
    int scoreX, scoreY;
    int frameX;
    int frameOutline;
    int boxX, boxY;
    int boxWidth, boxHeight;
    int boxOutline;
    int markX0, markX1, markX2;
    int markY;
    std::unique_ptr<sf::RectangleShape> colorBox;
    std::unique_ptr<sf::RectangleShape> frameRect;
    // The tests expect marks[k] to show the k-th wanted color counted from the list's head.
    std::array<std::unique_ptr<sf::CircleShape>, WANTED_COUNT> marks;
    sf::Color markColor;

private:
    std::unique_ptr<sf::RectangleShape> makeFramedRect(int x, int y, int width, int height,
                                                       int outline) const;
    std::unique_ptr<sf::Text> makeText(const std::string& text, int size, int x, int y) const;
};

// Snake's constructor already calls setScore through this reference, so it must be bound before
// the first Snake is built.
extern SidePanel& sidePanel;
