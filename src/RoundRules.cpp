#include "RoundRules.h"

#include "FruitField.h"

namespace {

void resetGame(Snake& snake) {
    snake = Snake();
    fruitField.newRound(snake);
}

void eatFruitAtHead(Snake& snake) {
    int index = 0;
    if (!snake.fruitAtHead(fruitField.fruits, index)) {
        return;
    }
    if (!fruitField.list->contains(index)) {
        resetGame(snake);
        return;
    }
    snake.grow();
    fruitField.fruits[index].cell = PARKED_CELL;
    // Each round wants three fruits, and every round starts at a multiple of three.
    if (snake.score() % WANTED_COUNT == 0) {
        fruitField.newRound(snake);
    }
}

void resetOnCollision(Snake& snake) {
    if (snake.hitWall() || snake.hitSelf()) {
        resetGame(snake);
    }
}

}  // namespace

void applyRoundRules(Snake& snake) {
    eatFruitAtHead(snake);
    resetOnCollision(snake);
}
