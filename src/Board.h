#pragma once

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstdint>
#include <memory>

// A board position: column x and row y, 0 to 29 on the board.
struct Cell {
    std::int32_t x;
    std::int32_t y;
};

inline bool operator==(Cell a, Cell b) {
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(Cell a, Cell b) {
    return !(a == b);
}

// The snake's heading; any value other than the four below stands still.
using Direction = std::int32_t;
const Direction DIRECTION_NONE = 0;
const Direction DIRECTION_UP = 1;
const Direction DIRECTION_DOWN = 2;
const Direction DIRECTION_RIGHT = 3;
const Direction DIRECTION_LEFT = 4;

// A color index 0 to 4; fruit i always carries color i.
using FruitColor = std::int32_t;

const int CELL_SIZE = 20;
const int WINDOW_WIDTH = 800;
const int WINDOW_HEIGHT = 600;
const int PANEL_WIDTH = 200;
const int GRID_COLUMNS = (WINDOW_WIDTH - PANEL_WIDTH) / CELL_SIZE;
const int GRID_ROWS = WINDOW_HEIGHT / CELL_SIZE;

const int MAX_SEGMENTS = GRID_COLUMNS * GRID_ROWS;
const int FRUIT_COUNT = 5;
const int WANTED_COUNT = 3;
const int FRAME_DELAY_MS = 100;

// An eaten fruit waits here, off the board, until the next round.
const Cell PARKED_CELL{-30, -30};

struct Fruit {
    Cell cell;
    FruitColor colorIndex;
    sf::Color color;
    std::unique_ptr<sf::CircleShape> shape;
};

// SFML's predefined colors, by value. SFML 2 makes sf::Color::Blue and the others at run time in
// its own translation unit: linked statically, the game's objects made before main could copy
// them before they exist, as transparent zeros, and draw nothing.
inline sf::Color black() {
    return {0, 0, 0};
}
inline sf::Color white() {
    return {255, 255, 255};
}
inline sf::Color blue() {
    return {0, 0, 255};
}
inline sf::Color red() {
    return {255, 0, 0};
}
inline sf::Color magenta() {
    return {255, 0, 255};
}
inline sf::Color yellow() {
    return {255, 255, 0};
}
inline sf::Color green() {
    return {0, 255, 0};
}

// The color of each fruit index; any other index gets `fallback`.
inline sf::Color fruitColor(FruitColor index, sf::Color fallback = black()) {
    switch (index) {
        case 0:
            return blue();
        case 1:
            return red();
        case 2:
            return magenta();
        case 3:
            return yellow();
        case 4:
            return green();
        default:
            return fallback;
    }
}

// Layout numbers are integers; SFML takes floats.
inline sf::Vector2f pixels(int x, int y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

// Top-left pixel of a cell.
inline sf::Vector2f cellPosition(Cell cell) {
    return pixels(cell.x * CELL_SIZE, cell.y * CELL_SIZE);
}
