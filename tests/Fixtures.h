#pragma once

#include <ostream>
#include <vector>

#include "Board.h"
#include "FruitField.h"
#include "Snake.h"

inline void PrintTo(Cell cell, std::ostream* os) {
    *os << "(" << cell.x << ", " << cell.y << ")";
}

// A snake laid on the given cells, head first.
inline Snake makeSnake(const std::vector<Cell>& cells, Direction direction = DIRECTION_NONE) {
    Snake snake;
    for (size_t i = 0; i < cells.size(); ++i) {
        snake.body[i] = cells[i];
    }
    snake.length = static_cast<int>(cells.size());
    snake.head = cells[0];
    snake.direction = direction;
    return snake;
}

inline std::vector<Cell> bodyOf(const Snake& snake) {
    return std::vector<Cell>(snake.body.begin(), snake.body.begin() + snake.length);
}

// The board's cells row by row, each row walked the other way, so that neighbors touch.
inline std::vector<Cell> boardPath(int rows = GRID_ROWS) {
    std::vector<Cell> cells;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < GRID_COLUMNS; ++x) {
            cells.push_back({y % 2 ? GRID_COLUMNS - 1 - x : x, y});
        }
    }
    return cells;
}

inline bool onBoard(Cell cell) {
    return cell.x >= 0 && cell.x < GRID_COLUMNS && cell.y >= 0 && cell.y < GRID_ROWS;
}

// The round's wanted colors, from the list's head to its tail.
inline std::vector<int> wantedColors() {
    std::vector<int> values;
    for (const ColorListNode* node = fruitField.list->head; node != nullptr; node = node->next) {
        values.push_back(node->value);
    }
    return values;
}
