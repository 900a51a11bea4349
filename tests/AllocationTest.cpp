// Counts heap allocations; lives in its own binary because it replaces operator new.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "Fixtures.h"
#include "FruitField.h"
#include "Render.h"
#include "RoundRules.h"

namespace {
// Never reset, so a measurement is the difference between two readings.
long allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    // A request for zero bytes still asks for one, because malloc(0) may return null and that
    // would be taken for a failure.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so both forms of delete must return it
// with free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

template <typename Work>
long allocationsDuring(Work work) {
    const long before = allocations;
    work();
    return allocations - before;
}

TEST(Allocation, FrameWithNothingEatenAllocatesNothing) {
    std::vector<Cell> cells = boardPath(10);
    // The path ends at (0, 9), which becomes the head. Fifteen moves down reach (0, 24), short of
    // the wall and of the fruits at (29, 29).
    std::reverse(cells.begin(), cells.end());
    Snake snake = makeSnake(cells, DIRECTION_DOWN);
    for (Fruit& fruit : fruitField.fruits) {
        fruit.cell = {29, 29};
    }
    const long count = allocationsDuring([&] {
        for (int i = 0; i < 15; ++i) {
            snake.move();
            applyRoundRules(snake);
        }
    });
    EXPECT_EQ(snake.length, GRID_COLUMNS * 10);
    EXPECT_EQ(count, 0);
}

TEST(AllocationDisplay, DrawingTheSnakeAgainAllocatesNothing) {
    Snake snake = makeSnake(boardPath());
    sf::RenderTexture texture;
    resizeTexture(texture, WINDOW_WIDTH, WINDOW_HEIGHT);
    // This first draw keeps one-time setup out of the measurement.
    snake.draw(texture);
    EXPECT_EQ(allocationsDuring([&] { snake.draw(texture); }), 0);
}
