#include "FruitField.h"

#include <cstdlib>

#include "SidePanel.h"

namespace {

Cell randomCell() {
    Cell cell;
    cell.x = std::rand() % GRID_COLUMNS;
    cell.y = std::rand() % GRID_ROWS;
    return cell;
}

FruitColor randomColor() {
    return std::rand() % FRUIT_COUNT;
}

// A snake of fewer positions than the board has cells always leaves one free.
bool hasFreeCell(const Snake& snake) {
    if (snake.length < MAX_SEGMENTS) {
        return true;
    }
    for (int y = 0; y < GRID_ROWS; ++y) {
        for (int x = 0; x < GRID_COLUMNS; ++x) {
            if (!snake.occupies({x, y})) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

FruitField::FruitField() {
    for (Fruit& fruit : fruits) {
        fruit.cell = randomCell();
    }
    list = ColorList::create();
    for (int i = 0; i < FRUIT_COUNT; ++i) {
        fruits[i].shape = std::make_unique<sf::CircleShape>(10.f, 30);
        fruits[i].colorIndex = i;
        fruits[i].color = fruitColor(i);
        fruits[i].shape->setFillColor(fruits[i].color);
    }
}

void FruitField::newRound(Snake snake) {
    chooseWantedColors();
    placeFruits(snake);
}

// Mark k shows the k-th color of the list as soon as it is chosen.
void FruitField::chooseWantedColors() {
    list->clear();
    FruitColor wanted = randomColor();
    list->pushFront(wanted);
    sidePanel.showWantedColor(0, wanted);
    for (int mark = 1; mark < WANTED_COUNT; ++mark) {
        do {
            wanted = randomColor();
        } while (list->contains(wanted));
        list->pushBack(wanted);
        sidePanel.showWantedColor(mark, wanted);
    }
}

void FruitField::placeFruits(const Snake& snake) {
    // With no cell left off the snake, the fruits wait off the board instead.
    if (!hasFreeCell(snake)) {
        for (Fruit& fruit : fruits) {
            fruit.cell = PARKED_CELL;
        }
        return;
    }
    for (Fruit& fruit : fruits) {
        do {
            fruit.cell = randomCell();
        } while (snake.occupies(fruit.cell));
    }
}

void FruitField::draw(sf::RenderTarget& window) {
    for (Fruit& fruit : fruits) {
        fruit.shape->setPosition(cellPosition(fruit.cell));
        window.draw(*fruit.shape, sf::RenderStates::Default);
    }
}
