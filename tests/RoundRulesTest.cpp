/*
 * Checks what a move followed by the round rules does to the snake, the fruits, the wanted list
 * and the score. Hand-made situations run for one frame, repeated seeds show that a frame draws a
 * single new round, and a long steered game tests the rules after each frame. Field and panel are
 * globals, so each test prepares the parts it depends on. A new round is recognized by repainted
 * marks or by fruits that change cells.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <vector>

#include "Fixtures.h"
#include "FruitField.h"
#include "RoundRules.h"
#include "SidePanel.h"

namespace {

// Must differ from the fruit colors, or a repainted mark could pass for an untouched one.
const sf::Color UNTOUCHED_MARK = sf::Color::Cyan;

// Fruits far from the action, colors 0, 1 and 2 wanted, marks painted so a new round shows.
void setUpField(const std::vector<Cell>& fruitCells) {
    for (int i = 0; i < FRUIT_COUNT; ++i) {
        fruitField.fruits[i].cell = fruitCells[i];
    }
    // Writes the list directly instead of starting a round, so no random numbers are used and the
    // marks stay as painted below.
    fruitField.list->clear()->pushBack(0)->pushBack(1)->pushBack(2);
    for (auto& mark : sidePanel.marks) {
        mark->setFillColor(UNTOUCHED_MARK);
    }
}

// One cell for each fruit index, all at row 20 or below and away from the snakes in the table.
const std::vector<Cell> FAR_FRUITS = {{20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24}};

std::vector<Cell> fruitsWith(int index, Cell cell) {
    std::vector<Cell> cells = FAR_FRUITS;
    cells[index] = cell;
    return cells;
}

bool newRoundStarted() {
    // One mark still in the marker color is enough to say no: a round has to repaint all of them.
    for (const auto& mark : sidePanel.marks) {
        if (mark->getFillColor() == UNTOUCHED_MARK) {
            return false;
        }
    }
    return true;
}

// The cells come in fruit order, so comparing two results compares fruit by fruit.
std::vector<Cell> fruitCells() {
    std::vector<Cell> cells;
    for (const Fruit& fruit : fruitField.fruits) {
        cells.push_back(fruit.cell);
    }
    return cells;
}

// One frame of logic, as the frame loop runs it.
void frame(Snake& snake) {
    snake.move();
    applyRoundRules(snake);
}

}  // namespace

TEST(RoundRules, OutcomeOfEachSituationAfterAMove) {
    // Moving left takes the head to (4, 5). The tail leaves (4, 4) and the cell before it moves up
    // to become the new tail, still on (4, 5), so the head hits it. Without the fifth cell, (4, 5)
    // would itself be the old tail and be vacated in time.
    const std::vector<Cell> selfLoop = {{5, 5}, {5, 6}, {4, 6}, {4, 5}, {4, 4}};
    // The last four fields are the state expected after one frame. The rows for the first, second
    // and third wanted fruit leave the other wanted fruits on the field, so only the snake's
    // length tells how many were eaten before. The third row has no parked fruit to check because
    // the new round places them all again.
    const struct {
        const char* name;
        std::vector<Cell> snake;
        Direction direction;
        std::vector<Cell> fruits;
        int length;
        Cell head;
        int eaten;  // index of the fruit that must be parked, or -1
        bool newRound;
    } cases[] = {
        {"nothing there", {{5, 5}}, DIRECTION_RIGHT, FAR_FRUITS, 1, {6, 5}, -1, false},
        {"standing still", {{0, 0}}, DIRECTION_NONE, FAR_FRUITS, 1, {0, 0}, -1, false},
        {"first wanted fruit",
         {{5, 5}},
         DIRECTION_RIGHT,
         fruitsWith(1, {6, 5}),
         2,
         {6, 5},
         1,
         false},
        {"second wanted fruit",
         {{5, 5}, {4, 5}},
         DIRECTION_DOWN,
         fruitsWith(0, {5, 6}),
         3,
         {5, 6},
         0,
         false},
        {"third wanted fruit",
         {{5, 5}, {4, 5}, {3, 5}},
         DIRECTION_UP,
         fruitsWith(2, {5, 4}),
         4,
         {5, 4},
         -1,
         true},
        {"unwanted fruit",
         {{5, 5}, {4, 5}},
         DIRECTION_RIGHT,
         fruitsWith(4, {6, 5}),
         1,
         {0, 0},
         -1,
         true},
        {"right wall", {{29, 5}}, DIRECTION_RIGHT, FAR_FRUITS, 1, {0, 0}, -1, true},
        {"bottom wall", {{5, 29}, {5, 28}}, DIRECTION_DOWN, FAR_FRUITS, 1, {0, 0}, -1, true},
        {"top wall", {{3, 0}}, DIRECTION_UP, FAR_FRUITS, 1, {0, 0}, -1, true},
        {"left wall", {{0, 7}}, DIRECTION_LEFT, FAR_FRUITS, 1, {0, 0}, -1, true},
        {"own body", selfLoop, DIRECTION_LEFT, FAR_FRUITS, 1, {0, 0}, -1, true},
        {"reversal at three cells",
         {{5, 5}, {4, 5}, {3, 5}},
         DIRECTION_LEFT,
         FAR_FRUITS,
         1,
         {0, 0},
         -1,
         true},
        {"reversal at two cells",
         {{5, 5}, {4, 5}},
         DIRECTION_LEFT,
         FAR_FRUITS,
         2,
         {4, 5},
         -1,
         false},
    };
    for (const auto& c : cases) {
        Snake snake = makeSnake(c.snake, c.direction);
        // Building the snake set the panel to 0 and its length was then written directly. Rows
        // where nothing is eaten, such as the reversal at two cells, would otherwise find a stale
        // score.
        sidePanel.setScore(snake.score());
        setUpField(c.fruits);
        frame(snake);

        EXPECT_EQ(snake.length, c.length) << c.name;
        EXPECT_EQ(snake.head, c.head) << c.name;
        EXPECT_EQ(sidePanel.scoreValue, c.length - 1) << c.name;
        EXPECT_EQ(newRoundStarted(), c.newRound) << c.name;
        if (c.eaten >= 0) {
            EXPECT_EQ(fruitField.fruits[c.eaten].cell, PARKED_CELL) << c.name;
        }
        for (int i = 0; i < FRUIT_COUNT; ++i) {
            // Cells drawn by a new round are random here, so only the rules for them can be
            // checked. Without a new round, each fruit that was not eaten must be exactly where it
            // was put.
            if (c.newRound) {
                EXPECT_TRUE(onBoard(fruitField.fruits[i].cell)) << c.name;
                EXPECT_FALSE(snake.occupies(fruitField.fruits[i].cell)) << c.name;
            } else if (i != c.eaten) {
                EXPECT_EQ(fruitField.fruits[i].cell, c.fruits[i]) << c.name;
            }
        }
        // A new round at length 1 is a reset, which also has to stop the snake. The row for the
        // third wanted fruit ends at length 4 and is left out.
        if (c.newRound && c.length == 1) {
            EXPECT_EQ(snake.direction, DIRECTION_NONE) << c.name;
        }
    }
}

TEST(RoundRules, ThirdWantedFruitStartsOneRoundWithTheGrownSnake) {
    Snake snake = makeSnake({{5, 5}, {4, 5}, {3, 5}}, DIRECTION_RIGHT);
    // Three cells stand for two fruits already eaten, so the wanted fruit at (6, 5) is the third.
    setUpField(fruitsWith(1, {6, 5}));
    std::srand(77);
    frame(snake);
    EXPECT_EQ(snake.score(), 3);
    EXPECT_EQ(sidePanel.scoreValue, 3);
    const std::vector<int> wanted = wantedColors();
    const std::vector<Cell> cells = fruitCells();

    // The same seed with the grown snake must give the same round. If the frame had drawn a second
    // round, its result would come from later random numbers and would differ.
    std::srand(77);
    fruitField.newRound(snake);
    EXPECT_EQ(wantedColors(), wanted);
    EXPECT_EQ(fruitCells(), cells);
}

TEST(RoundRules, ResetWhileEatingIsNotFollowedByASecond) {
    Snake snake = makeSnake({{5, 5}, {4, 5}}, DIRECTION_RIGHT);
    // Fruit 3 is not among the wanted colors 0, 1 and 2, so eating it resets the game.
    setUpField(fruitsWith(3, {6, 5}));
    std::srand(91);
    frame(snake);
    EXPECT_EQ(snake.length, 1);
    const std::vector<int> wanted = wantedColors();
    const std::vector<Cell> cells = fruitCells();

    std::srand(91);
    // A newly built snake has the same single cell as the one after the reset, so replaying one
    // round from the seed must match what the frame left.
    fruitField.newRound(Snake());
    EXPECT_EQ(wantedColors(), wanted);
    EXPECT_EQ(fruitCells(), cells);
}

TEST(RoundRules, EatenFruitStaysParkedWhileTheRoundGoesOn) {
    Snake snake = makeSnake({{5, 5}}, DIRECTION_RIGHT);
    setUpField(fruitsWith(0, {6, 5}));
    frame(snake);
    // The head goes from (6, 5) to (16, 5), short of the wall and far from the other fruits.
    for (int i = 0; i < 10; ++i) {
        frame(snake);
    }
    EXPECT_EQ(fruitField.fruits[0].cell, PARKED_CELL);
    EXPECT_EQ(snake.length, 2);
    // Eating parks the fruit but leaves its color in the wanted list.
    EXPECT_EQ(wantedColors(), (std::vector<int>{0, 1, 2}));
}

// Decides by the first fruit in index order that lies on the cell; a cell without fruit gives
// false.
bool unwantedFruitAt(Cell cell) {
    for (const Fruit& fruit : fruitField.fruits) {
        if (fruit.cell == cell) {
            return !fruitField.list->contains(fruit.colorIndex);
        }
    }
    return false;
}

// Steers toward the first wanted fruit on the board, avoiding walls and body when it can;
// now and then it picks any direction, so resets of every kind happen too.
Direction chooseDirection(const Snake& snake, std::mt19937& random) {
    if (random() % 100 == 0) {
        // Gives 1 to 4, the four moving directions, without regard to walls, body or fruits.
        return 1 + random() % 4;
    }
    // If no wanted fruit is on the board, the target stays the head itself. Each open step then
    // has distance 1 and the first one tried is taken.
    Cell target = snake.head;
    for (const Fruit& fruit : fruitField.fruits) {
        if (fruit.cell != PARKED_CELL && fruitField.list->contains(fruit.colorIndex)) {
            target = fruit.cell;
            break;
        }
    }
    // Indexed by the direction's value, so the order must match the direction constants and the
    // steps that Snake::move takes.
    const Cell steps[] = {{0, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    // Kept when all four steps are blocked, so a trapped snake runs on and the game resets.
    Direction best = snake.direction;
    int bestDistance = 1 << 20;
    for (Direction d = DIRECTION_UP; d <= DIRECTION_LEFT; ++d) {
        const Cell next{snake.head.x + steps[d].x, snake.head.y + steps[d].y};
        // The body is tested as it lies before the move, so the tail's cell counts as blocked even
        // though the move would vacate it.
        if (!onBoard(next) || snake.occupies(next) || unwantedFruitAt(next)) {
            continue;
        }
        const int distance = std::abs(next.x - target.x) + std::abs(next.y - target.y);
        // On a tie the earlier direction stays: from (3, 3) to a target at (5, 5), down and right
        // both leave a distance of 3, and down is taken.
        if (distance < bestDistance) {
            best = d;
            bestDistance = distance;
        }
    }
    return best;
}

TEST(RoundRules, LongGameKeepsEveryRule) {
    // Rounds draw from std::rand and the steering from its own generator; fixing both seeds makes
    // the run repeatable with the same library.
    std::srand(5);
    std::mt19937 random(5);
    Snake snake;
    fruitField.newRound(snake);
    std::set<std::pair<int, int>> sharedCells;  // cells two fruits got in the current round
    std::vector<Cell> previous = fruitCells();
    int longest = 1, resets = 0, rounds = 0;

    for (int f = 0; f < 300000; ++f) {
        snake.setDirection(chooseDirection(snake, random));
        frame(snake);

        const std::vector<Cell> cells = fruitCells();
        bool placedAnew = false;
        for (int i = 0; i < FRUIT_COUNT; ++i) {
            // Eating only moves a fruit to PARKED_CELL, so a fruit that changes to any other cell
            // means that a new round was drawn.
            placedAnew |= cells[i] != previous[i] && cells[i] != PARKED_CELL;
        }
        if (placedAnew) {
            ++rounds;
            // A round completed by eating leaves a longer snake, so length 1 marks a reset.
            resets += snake.length == 1;
            sharedCells.clear();
            for (int i = 0; i < FRUIT_COUNT; ++i) {
                for (int j = i + 1; j < FRUIT_COUNT; ++j) {
                    if (cells[i] == cells[j]) {
                        sharedCells.insert({cells[i].x, cells[i].y});
                    }
                }
            }
        }
        previous = cells;
        longest = std::max(longest, snake.length);

        ASSERT_EQ(snake.score(), snake.length - 1) << "frame " << f;
        ASSERT_EQ(sidePanel.scoreValue, snake.score()) << "frame " << f;
        for (int i = 0; i < snake.length; ++i) {
            // A head that leaves the board is reset within the same frame, so no cell outside may
            // be seen here.
            ASSERT_TRUE(onBoard(snake.body[i])) << "frame " << f;
        }
        const std::vector<int> wanted = wantedColors();
        ASSERT_EQ(std::set<int>(wanted.begin(), wanted.end()).size(), 3u) << "frame " << f;
        for (const Cell& cell : cells) {
            if (cell == PARKED_CELL) {
                continue;
            }
            ASSERT_TRUE(onBoard(cell)) << "frame " << f;
            // A fruit can only be under the body where it shared its cell with an eaten one.
            ASSERT_TRUE(!snake.occupies(cell) || sharedCells.count({cell.x, cell.y}))
                << "frame " << f;
        }
    }
    // These limits make sure the run really had long snakes, many resets and some rounds completed
    // by eating; otherwise the checks above could pass without meeting those cases.
    EXPECT_GT(longest, 30);
    EXPECT_GT(resets, 100);
    EXPECT_GT(rounds, resets);
}
