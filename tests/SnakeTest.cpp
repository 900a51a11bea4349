/*
 * Tests how the snake moves, grows, collides, finds fruit and is drawn, mostly on snakes that
 * makeSnake sets up in a given position and bodyOf reads back. Body cells are listed from the head
 * on: a move puts the new head in front and drops the last cell, and growing doubles the head. The
 * score is the length minus one and is reported to the global sidePanel, which all cases share. A
 * new Snake sets that panel to zero, so a case that needs another score there sets it after
 * building its snake.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Fixtures.h"
#include "Render.h"
#include "SidePanel.h"
#include "Snake.h"

namespace {

// Puts fruit i on cells[i] with color index i. The list must hold at least FRUIT_COUNT cells, as
// its length is not checked.
std::array<Fruit, FRUIT_COUNT> fruitsAt(const std::vector<Cell>& cells) {
    std::array<Fruit, FRUIT_COUNT> fruits;
    for (int i = 0; i < FRUIT_COUNT; ++i) {
        fruits[i].cell = cells[i];
        fruits[i].colorIndex = i;
    }
    return fruits;
}

}  // namespace

TEST(Snake, StartsAsOneStillCellInTheCornerWithScoreZero) {
    // A score other than zero, so that the reset by the new snake can be seen.
    sidePanel.setScore(7);
    Snake snake;
    EXPECT_EQ(snake.length, 1);
    EXPECT_EQ(snake.head, (Cell{0, 0}));
    EXPECT_EQ(snake.body[0], (Cell{0, 0}));
    EXPECT_EQ(snake.direction, DIRECTION_NONE);
    EXPECT_EQ(snake.score(), 0);
    EXPECT_EQ(sidePanel.scoreValue, 0);
    EXPECT_FALSE(snake.hitWall());
    EXPECT_FALSE(snake.hitSelf());
    EXPECT_TRUE(snake.occupies({0, 0}));
    EXPECT_FALSE(snake.occupies({1, 0}));
    // Without a direction, moving leaves a snake of one cell where it is.
    snake.move();
    snake.move();
    EXPECT_EQ(snake.head, (Cell{0, 0}));
    EXPECT_EQ(snake.body[0], (Cell{0, 0}));
}

TEST(Snake, MovesOneCellInItsDirection) {
    const struct {
        Direction direction;
        Cell head;
    } cases[] = {{DIRECTION_NONE, {5, 5}},  {DIRECTION_UP, {5, 4}},   {DIRECTION_DOWN, {5, 6}},
                 {DIRECTION_RIGHT, {6, 5}}, {DIRECTION_LEFT, {4, 5}}, {7, {5, 5}}};
    for (const auto& c : cases) {
        Snake snake = makeSnake({{5, 5}, {5, 6}, {5, 7}});
        snake.setDirection(c.direction);
        snake.move();
        EXPECT_EQ(snake.head, c.head) << "direction " << c.direction;
        // The body shifts even when the head stays: with no direction, 5, 5 fills the first two
        // places and the tail cell 5, 7 is dropped.
        EXPECT_EQ(bodyOf(snake), (std::vector<Cell>{c.head, {5, 5}, {5, 6}}))
            << "direction " << c.direction;
    }
}

// Board cells run from 0 to 29 on both axes, so -1 and 30 are the first coordinates outside.
TEST(Snake, HitsTheWallOnlyOnTheRingAroundTheBoard) {
    const struct {
        Cell head;
        bool hit;
    } cases[] = {{{0, -1}, true},  {{12, -1}, true}, {{0, 30}, true},  {{29, 30}, true},
                 {{-1, 0}, true},  {{-1, 17}, true}, {{30, 0}, true},  {{30, 29}, true},
                 {{0, 0}, false},  {{29, 0}, false}, {{0, 29}, false}, {{29, 29}, false},
                 {{15, 15}, false}};
    for (const auto& c : cases) {
        Snake snake = makeSnake({c.head});
        EXPECT_EQ(snake.hitWall(), c.hit) << c.head.x << ", " << c.head.y;
    }
}

// The head does leave the board, to 0, -1 or -1, 0, and hitWall reports it after the move; move
// itself does not stop at the edge.
TEST(Snake, LeavesTheBoardFromTheCornerUpOrLeft) {
    for (Direction direction : {DIRECTION_UP, DIRECTION_LEFT}) {
        Snake snake;
        snake.setDirection(direction);
        snake.move();
        EXPECT_TRUE(snake.hitWall()) << "direction " << direction;
    }
}

TEST(Snake, GrowsAtTheHeadAndTheCopyWalksToTheTail) {
    Snake single = makeSnake({{5, 5}}, DIRECTION_RIGHT);
    // Growing adds a copy of the head right behind it, so the snake covers no new cell until it
    // moves.
    single.grow();
    EXPECT_EQ(bodyOf(single), (std::vector<Cell>{{5, 5}, {5, 5}}));
    EXPECT_EQ(single.score(), 1);
    EXPECT_EQ(sidePanel.scoreValue, 1);
    // The copy lies on the head, yet this must not count as a collision, or eating a fruit would
    // end the game.
    EXPECT_FALSE(single.hitSelf());
    single.move();
    EXPECT_EQ(bodyOf(single), (std::vector<Cell>{{6, 5}, {5, 5}}));

    Snake pair = makeSnake({{5, 5}, {4, 5}}, DIRECTION_RIGHT);
    pair.grow();
    EXPECT_EQ(bodyOf(pair), (std::vector<Cell>{{5, 5}, {5, 5}, {4, 5}}));
    EXPECT_EQ(sidePanel.scoreValue, 2);
    // The doubled cell passes back through the body: 5, 5 is in places 0 and 1 after growing, in
    // places 1 and 2 after one move, and gone after the second, when the snake covers three cells.
    pair.move();
    EXPECT_EQ(bodyOf(pair), (std::vector<Cell>{{6, 5}, {5, 5}, {5, 5}}));
    EXPECT_FALSE(pair.occupies({4, 5}));
    pair.move();
    EXPECT_EQ(bodyOf(pair), (std::vector<Cell>{{7, 5}, {6, 5}, {5, 5}}));
}

TEST(Snake, ReportsEveryGrowthToThePanel) {
    Snake snake = makeSnake({{3, 3}}, DIRECTION_DOWN);
    for (int i = 1; i <= 10; ++i) {
        snake.move();
        snake.grow();
        // A snake starts with one cell and no points, so length and score rise together.
        EXPECT_EQ(snake.score(), snake.length - 1);
        EXPECT_EQ(snake.score(), i);
        EXPECT_EQ(sidePanel.scoreValue, i);
    }
}

TEST(Snake, FullSnakeDoesNotGrow) {
    const std::vector<Cell> cells = boardPath();
    Snake snake = makeSnake(cells);
    // Set after the snake is built, with a number that the snake would not report, so any call to
    // the panel by grow would show.
    sidePanel.setScore(42);
    snake.grow();
    EXPECT_EQ(snake.length, MAX_SEGMENTS);
    EXPECT_EQ(bodyOf(snake), cells);
    EXPECT_EQ(sidePanel.scoreValue, 42);
}

// The longest snake fills its whole array: moving, growing and drawing it must stay inside.
TEST(SnakeDisplay, LongestSnakeMovesGrowsAndDrawsWithinItsBody) {
    const std::vector<Cell> cells = boardPath();
    // The path begins at 0, 0, so moving down puts the head on 0, 1.
    Snake snake = makeSnake(cells, DIRECTION_DOWN);
    snake.move();
    std::vector<Cell> moved{{0, 1}};
    // The expected body is the new head followed by all the old cells but the last.
    moved.insert(moved.end(), cells.begin(), cells.end() - 1);
    EXPECT_EQ(bodyOf(snake), moved);
    // At full length grow must change nothing; one more segment would be written past the end of
    // the array.
    snake.grow();
    EXPECT_EQ(bodyOf(snake), moved);
    // What follows the body in the snake is untouched.
    EXPECT_EQ(snake.head, (Cell{0, 1}));
    EXPECT_EQ(snake.direction, DIRECTION_DOWN);
    EXPECT_EQ(snake.length, MAX_SEGMENTS);
    EXPECT_EQ(snake.segmentSize, CELL_SIZE);

    const sf::Image image = renderToImage([&](sf::RenderTarget& target) { snake.draw(target); });
    // Every cell but the one that the tail has left, and nothing off the board.
    EXPECT_EQ(countPixels(image, sf::Color::Green, cellArea(cells.back())), 0);
    // The new head lies on a cell that the body also covers, so MAX_SEGMENTS segments fill one
    // cell fewer.
    EXPECT_EQ(countPixels(image, sf::Color::Green, {0, 0, WINDOW_WIDTH, WINDOW_HEIGHT}),
              (MAX_SEGMENTS - 1) * CELL_SIZE * CELL_SIZE);
}

// With two cells the tail moves to where the head was, so the two just swap places. With three,
// the last segment arrives on 4, 5 together with the head.
TEST(Snake, ReversingRunsIntoTheBodyFromThreeCellsOn) {
    Snake two = makeSnake({{5, 5}, {4, 5}}, DIRECTION_RIGHT);
    two.setDirection(DIRECTION_LEFT);
    two.move();
    EXPECT_EQ(bodyOf(two), (std::vector<Cell>{{4, 5}, {5, 5}}));
    EXPECT_FALSE(two.hitSelf());

    Snake three = makeSnake({{5, 5}, {4, 5}, {3, 5}}, DIRECTION_RIGHT);
    three.setDirection(DIRECTION_LEFT);
    three.move();
    EXPECT_EQ(bodyOf(three), (std::vector<Cell>{{4, 5}, {5, 5}, {4, 5}}));
    EXPECT_TRUE(three.hitSelf());
}

// After growing, the body is 6, 5 twice and then 5, 5. The first reversal moves the head to 5, 5
// just as the tail leaves it. The second brings it back to 6, 5, where the last segment still
// lies.
TEST(Snake, JustGrownFromTwoToThreeCanReverseOnce) {
    Snake snake = makeSnake({{5, 5}, {4, 5}}, DIRECTION_RIGHT);
    snake.move();
    snake.grow();
    snake.setDirection(DIRECTION_LEFT);
    snake.move();
    EXPECT_EQ(bodyOf(snake), (std::vector<Cell>{{5, 5}, {6, 5}, {6, 5}}));
    EXPECT_FALSE(snake.hitSelf());
    snake.setDirection(DIRECTION_RIGHT);
    snake.move();
    EXPECT_TRUE(snake.hitSelf());
}

TEST(Snake, FindsTheLowestFruitOnTheHead) {
    Snake snake = makeSnake({{8, 9}});
    int index = -1;
    // Fruits 1 and 3 both lie on the head, and the lower index wins.
    EXPECT_TRUE(snake.fruitAtHead(fruitsAt({{1, 1}, {8, 9}, {2, 2}, {8, 9}, {3, 3}}), index));
    EXPECT_EQ(index, 1);

    // Preset to show that index keeps its value when nothing is found. The cells 9, 8 and 8, 8 are
    // near misses: swapped coordinates, and a match in x only.
    index = 4;
    EXPECT_FALSE(snake.fruitAtHead(fruitsAt({{1, 1}, {9, 8}, {2, 2}, {8, 8}, {3, 3}}), index));
    EXPECT_EQ(index, 4);

    // Parked fruits must not be found by a head on the board.
    EXPECT_FALSE(snake.fruitAtHead(
        fruitsAt({PARKED_CELL, PARKED_CELL, PARKED_CELL, PARKED_CELL, PARKED_CELL}), index));
}

TEST(Snake, CopyIsIndependentAndLeavesTheScoreAlone) {
    Snake original = makeSnake({{5, 5}, {4, 5}}, DIRECTION_RIGHT);
    // Set after the original is built, so neither copying, moving nor destroying the copy may
    // change it.
    sidePanel.setScore(11);
    {
        // The inner block ends the copy's life before the original is checked, so its destruction
        // is covered too.
        Snake copy = original;
        copy.move();
        copy.segmentShape.setFillColor(sf::Color::Red);
        EXPECT_EQ(copy.head, (Cell{6, 5}));
    }
    EXPECT_EQ(original.head, (Cell{5, 5}));
    EXPECT_EQ(bodyOf(original), (std::vector<Cell>{{5, 5}, {4, 5}}));
    EXPECT_EQ(original.segmentShape.getFillColor(), sf::Color::Green);
    EXPECT_EQ(sidePanel.scoreValue, 11);
}

TEST(SnakeDisplay, PaintsExactlyItsCellsGreen) {
    // The cell 1, 1 appears twice, as in a snake that has just grown, and two cells are opposite
    // corners of the board.
    const std::vector<Cell> cells = {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {29, 29}};
    Snake snake = makeSnake(cells);
    const sf::Image image = renderToImage([&](sf::RenderTarget& target) { snake.draw(target); });
    for (Cell cell : cells) {
        EXPECT_EQ(countPixels(image, sf::Color::Green, cellArea(cell)), CELL_SIZE * CELL_SIZE)
            << cell.x << ", " << cell.y;
    }
    const int distinctCells = 4;
    // Each cell was checked to be full, so a matching total means that nothing else in the window
    // is green. Five segments on four different cells count as four.
    EXPECT_EQ(countPixels(image, sf::Color::Green, {0, 0, WINDOW_WIDTH, WINDOW_HEIGHT}),
              distinctCells * CELL_SIZE * CELL_SIZE);
}
