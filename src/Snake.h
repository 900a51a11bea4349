/*
 * Declares the snake as a fixed array of which the first length cells are in use, so its cells
 * need no heap memory. The members are public, and code that writes body directly must keep head
 * and length in step with it.
 */
#pragma once

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <array>

#include "Board.h"

// The player's piece: body[0] is the head end, body[length - 1] the tail.
class Snake {
public:
    Snake();

    void move();
    void setDirection(Direction code);
    void grow();
    bool fruitAtHead(const std::array<Fruit, FRUIT_COUNT>& fruits, int& index) const;
    bool hitWall() const;
    bool hitSelf() const;
    bool occupies(Cell cell) const;
    int score() const;
    void draw(sf::RenderTarget& window);

    std::array<Cell, MAX_SEGMENTS> body;
    Cell head;
    Direction direction;
    // Starts at 1 and stops at MAX_SEGMENTS; body entries from this index on are leftovers.
    int length;
    int segmentSize;
    sf::RectangleShape segmentShape;

private:
    void shiftTowardTail(int count);
};
