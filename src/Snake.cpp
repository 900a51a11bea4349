/*
 * Moves, grows and tests a snake whose head is kept twice, in head and in body[0]. A frame calls
 * move first, and the wall, self and fruit tests then read the head it left. Growing adds a cell
 * without advancing, and both construction and growth pass the score to the side panel.
 */
#include "Snake.h"

#include <algorithm>

#include "SidePanel.h"

Snake::Snake() : body{}, head{0, 0}, direction(DIRECTION_NONE), length(1), segmentSize(20) {
    body[0] = head;
    sidePanel.setScore(0);
    segmentShape.setSize(
        sf::Vector2f(static_cast<float>(segmentSize), static_cast<float>(segmentSize)));
    segmentShape.setFillColor(green());
}

// Copies body[0 .. count-1] one position toward the tail, tail end first.
void Snake::shiftTowardTail(int count) {
    // With count 3, cells A B C D become A A B C; a forward copy would spread A over all of them.
    // The write reaches body[count], so count must stay below MAX_SEGMENTS.
    std::copy_backward(body.begin(), body.begin() + count, body.begin() + count + 1);
}

void Snake::move() {
    // The old tail cell is overwritten here, and body[0] keeps the old head until the new one is
    // stored below. At length 1 nothing is shifted.
    shiftTowardTail(length - 1);
    switch (direction) {
        case DIRECTION_UP:
            head.y -= 1;
            break;
        case DIRECTION_DOWN:
            head.y += 1;
            break;
        case DIRECTION_RIGHT:
            head.x += 1;
            break;
        case DIRECTION_LEFT:
            head.x -= 1;
            break;
        default:
            break;
    }
    body[0] = head;
}

// A reversal is accepted: two cells just swap places, while from three cells on the head lands on
// its own body.
void Snake::setDirection(Direction code) {
    direction = code;
}

void Snake::grow() {
    // A snake that fills every position has nowhere to put another segment.
    if (length == MAX_SEGMENTS) {
        return;
    }
    const int oldLength = length;
    length = oldLength + 1;
    shiftTowardTail(oldLength);
    // Cells A B are now A A B: the new segment doubles the head until the next move pulls them
    // apart.
    body[0] = head;
    sidePanel.setScore(oldLength);
}

bool Snake::fruitAtHead(const std::array<Fruit, FRUIT_COUNT>& fruits, int& index) const {
    for (int i = 0; i < FRUIT_COUNT; ++i) {
        if (fruits[i].cell == head) {
            index = i;
            return true;
        }
    }
    return false;
}

bool Snake::hitWall() const {
    // A move shifts the head by at most one cell, so testing for equality with the first row or
    // column past each edge is enough as long as it happens after each move.
    return head.y == -1 || head.y == WINDOW_HEIGHT / CELL_SIZE || head.x == -1 ||
           head.x == (WINDOW_WIDTH - PANEL_WIDTH) / CELL_SIZE;
}

// The cell behind the head is skipped: right after growing it holds the head too.
bool Snake::hitSelf() const {
    // The minimum keeps the start of the search from passing its end when the snake has a single
    // cell.
    return std::find(body.begin() + std::min(length, 2), body.begin() + length, head) !=
           body.begin() + length;
}

bool Snake::occupies(Cell cell) const {
    return std::find(body.begin(), body.begin() + length, cell) != body.begin() + length;
}

int Snake::score() const {
    return length - 1;
}

void Snake::draw(sf::RenderTarget& window) {
    for (int i = 0; i < length; ++i) {
        segmentShape.setPosition(cellPosition(body[i]));
        window.draw(segmentShape, sf::RenderStates::Default);
    }
}
