#include <benchmark/benchmark.h>

#include <vector>

#include "FruitField.h"
#include "RoundRules.h"
#include "SfmlCompat.h"
#include "SidePanel.h"

namespace {

// A closed tour of every board cell: along row 0, back and forth over columns 1 to 29,
// then up column 0. A snake that follows it never meets itself, whatever its length.
std::vector<Cell> boardTour() {
    std::vector<Cell> tour;
    for (int x = 0; x < GRID_COLUMNS; ++x) {
        tour.push_back({x, 0});
    }
    for (int y = 1; y < GRID_ROWS; ++y) {
        for (int i = 0; i < GRID_COLUMNS - 1; ++i) {
            tour.push_back({y % 2 ? GRID_COLUMNS - 1 - i : 1 + i, y});
        }
    }
    for (int y = GRID_ROWS - 1; y > 0; --y) {
        tour.push_back({0, y});
    }
    return tour;
}

Direction step(Cell from, Cell to) {
    if (to.x > from.x)
        return DIRECTION_RIGHT;
    if (to.x < from.x)
        return DIRECTION_LEFT;
    return to.y > from.y ? DIRECTION_DOWN : DIRECTION_UP;
}

// The tour's direction out of every cell, indexed [y][x].
struct Tour {
    std::vector<Cell> cells = boardTour();
    Direction next[GRID_ROWS][GRID_COLUMNS];
    Tour() {
        for (size_t i = 0; i < cells.size(); ++i) {
            const Cell to = cells[(i + 1) % cells.size()];
            next[cells[i].y][cells[i].x] = step(cells[i], to);
        }
    }
    // A snake of `length` cells lying on the tour, head first.
    Snake snake(int length) const {
        Snake snake;
        for (int k = 0; k < length; ++k) {
            snake.body[k] = cells[length - 1 - k];
        }
        snake.length = length;
        snake.head = snake.body[0];
        return snake;
    }
};

const Tour tour;

void parkAllFruits() {
    for (Fruit& fruit : fruitField.fruits) {
        fruit.cell = PARKED_CELL;
    }
}

void BM_FrameLogic(benchmark::State& state) {
    Snake snake = tour.snake(state.range(0));
    parkAllFruits();
    for (auto _ : state) {
        snake.setDirection(tour.next[snake.head.y][snake.head.x]);
        snake.move();
        applyRoundRules(snake);
    }
    if (snake.length != state.range(0)) {
        state.SkipWithError("the snake was reset");
    }
}
BENCHMARK(BM_FrameLogic)->Arg(1)->Arg(300)->Arg(900);

void BM_NewRound(benchmark::State& state) {
    const Snake snake = tour.snake(state.range(0));
    for (auto _ : state) {
        fruitField.newRound(snake);
    }
}
BENCHMARK(BM_NewRound)->Arg(1)->Arg(450)->Arg(899);

// One texture for every drawing run: each new one would open another GL context.
sf::RenderTexture& canvas() {
    static sf::RenderTexture texture;
    if (texture.getSize().x == 0) {
        resizeTexture(texture, WINDOW_WIDTH, WINDOW_HEIGHT);
    }
    return texture;
}

void BM_DrawSnake(benchmark::State& state) {
    sf::RenderTexture& texture = canvas();
    Snake snake = tour.snake(MAX_SEGMENTS);
    for (auto _ : state) {
        snake.draw(texture);
        texture.display();
    }
}
BENCHMARK(BM_DrawSnake);

void BM_DrawPanel(benchmark::State& state) {
    sf::RenderTexture& texture = canvas();
    for (auto _ : state) {
        sidePanel.draw(texture);
        texture.display();
    }
}
BENCHMARK(BM_DrawPanel);

}  // namespace

BENCHMARK_MAIN();
