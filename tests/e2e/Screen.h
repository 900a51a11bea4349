#pragma once

// What the end-to-end tests see of the game in a screenshot.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../Render.h"
#include "SfmlCompat.h"

inline const sf::Color BLACK(0, 0, 0);
inline const sf::Color WHITE(255, 255, 255);
inline const sf::Color GREEN(0, 255, 0);
inline const sf::Color FRUIT_COLORS[] = {sf::Color(0, 0, 255), sf::Color(255, 0, 0),
                                         sf::Color(255, 0, 255), sf::Color(255, 255, 0), GREEN};
inline const int MARK_CENTER_X[] = {666, 706, 746};
inline const Area INSTRUCTION_AREA{626, 40, 170, 120};
inline const Area SCORE_AREA{696, 500, 60, 40};

struct Spot {
    int column, row;
    bool operator==(const Spot& other) const { return column == other.column && row == other.row; }
    bool operator<(const Spot& other) const {
        return row != other.row ? row < other.row : column < other.column;
    }
};

// The game as a screenshot shows it: snake squares, round fruits, marks and texts.
struct Screen {
    sf::Image image;

    // The pixel that shows the game's point (x, y), in a window of any size; black outside the
    // image, so that a missing screenshot fails checks without crashing.
    sf::Color pixel(int x, int y) const {
        const sf::Vector2u size = image.getSize();
        x = scaledX(x);
        y = scaledY(y);
        return x < static_cast<int>(size.x) && y < static_cast<int>(size.y) ? pixelAt(image, x, y)
                                                                            : BLACK;
    }
    // The game's 800 x 600 picture fills the window, stretched where the window is another size.
    int scaledX(int x) const { return x * static_cast<int>(image.getSize().x) / WINDOW_WIDTH; }
    int scaledY(int y) const { return y * static_cast<int>(image.getSize().y) / WINDOW_HEIGHT; }
    // The pixels that show the game's `area`.
    Area scaled(Area area) const {
        const int x = scaledX(area.x), y = scaledY(area.y);
        return {x, y, scaledX(area.x + area.width) - x, scaledY(area.y + area.height) - y};
    }

    bool isSnake(int column, int row) const {
        // A square fills its cell's corner; a circle leaves it black.
        return pixel(column * 20 + 10, row * 20 + 10) == GREEN &&
               pixel(column * 20 + 1, row * 20 + 1) == GREEN;
    }
    std::vector<Spot> snake() const {
        std::vector<Spot> cells;
        for (int row = 0; row < 30; ++row) {
            for (int column = 0; column < 30; ++column) {
                if (isSnake(column, row)) {
                    cells.push_back({column, row});
                }
            }
        }
        return cells;
    }
    // The cells that show a fruit of each color, in color index order.
    std::vector<std::vector<Spot>> fruits() const {
        std::vector<std::vector<Spot>> cells(5);
        for (int row = 0; row < 30; ++row) {
            for (int column = 0; column < 30; ++column) {
                const sf::Color center = pixel(column * 20 + 10, row * 20 + 10);
                for (int i = 0; i < 5; ++i) {
                    if (center == FRUIT_COLORS[i] && !isSnake(column, row)) {
                        cells[i].push_back({column, row});
                    }
                }
            }
        }
        return cells;
    }
    std::vector<sf::Color> marks() const {
        std::vector<sf::Color> colors;
        for (int x : MARK_CENTER_X) {
            colors.push_back(pixel(x, 310));
        }
        return colors;
    }
    int count(sf::Color color, Area area) const { return countPixels(image, color, scaled(area)); }
    int lit(Area area) const { return countLitPixels(image, scaled(area)); }
    // Down, unless a fruit lies in the next two cells of column 0; then Right.
    std::string safeFirstTurn() const {
        std::set<Spot> fruitCells;
        for (const auto& cells : fruits()) {
            fruitCells.insert(cells.begin(), cells.end());
        }
        return fruitCells.count({0, 1}) || fruitCells.count({0, 2}) ? "Right" : "Down";
    }
    // The snake's cells and each fruit's, as "snake 0,0; fruits 4,9 | 17,2 | 8,8".
    std::string cellsSeen() const {
        const auto list = [](const std::vector<Spot>& cells) {
            std::string text;
            for (const Spot& spot : cells) {
                text += (text.empty() ? "" : " ") + std::to_string(spot.column) + "," +
                        std::to_string(spot.row);
            }
            return text;
        };
        std::string text = "snake " + list(snake()) + "; fruits ";
        const char* separator = "";
        for (const auto& cells : fruits()) {
            text += separator + list(cells);
            separator = " | ";
        }
        return text;
    }
    // Whether the snake has left its first cell.
    bool snakeMoved() const {
        const std::vector<Spot> cells = snake();
        return !cells.empty() && cells != std::vector<Spot>{{0, 0}};
    }
    bool allFruitsVisible() const {
        for (const auto& cells : fruits()) {
            if (cells.size() != 1) {
                return false;
            }
        }
        return true;
    }
};

// Three marks, each of another fruit's color.
inline void expectWantedMarks(const Screen& screen) {
    const std::vector<sf::Color> marks = screen.marks();
    EXPECT_EQ(
        std::set<std::uint32_t>({marks[0].toInteger(), marks[1].toInteger(), marks[2].toInteger()})
            .size(),
        3u);
    for (sf::Color mark : marks) {
        EXPECT_NE(std::find(std::begin(FRUIT_COLORS), std::end(FRUIT_COLORS), mark),
                  std::end(FRUIT_COLORS));
    }
}

inline void expectPanelFrameAndBox(const Screen& screen) {
    EXPECT_EQ(screen.count(WHITE, {600, 0, 6, 600}), 6 * 600);
    EXPECT_EQ(screen.count(WHITE, {634, 258, 134, 84}), 134 * 84 - 130 * 80);
    expectWantedMarks(screen);
}
