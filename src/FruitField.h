#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <array>

#include "Board.h"
#include "ColorList.h"
#include "Snake.h"

// The five fruits on the board and the round's wanted colors.
class FruitField {
public:
    FruitField();

    void newRound(Snake snake);
    void draw(sf::RenderTarget& window);

    ColorList* list;
    std::array<Fruit, FRUIT_COUNT> fruits;

private:
    void chooseWantedColors();
    void placeFruits(const Snake& snake);
};

extern FruitField& fruitField;
