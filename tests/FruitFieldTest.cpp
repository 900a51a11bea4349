/*
 * Checks how rounds are set up on the shared fruit field and shown by the side panel. Expected
 * rounds are replayed from the same std::rand seed, so the order of the draws is tested along with
 * their results. The field is global and keeps its state between tests, which is why tests set the
 * cells they need or start a round first. The display tests render into a texture and count pixels
 * of each fruit's color.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "Fixtures.h"
#include "FruitField.h"
#include "Render.h"
#include "SidePanel.h"

namespace {

// What a round drawn from `seed` must hold, replayed from the generator.
struct Round {
    std::vector<int> wanted;
    std::vector<Cell> cells;
};

// Draws the wanted colors first and then x before y for each fruit; any other order would use the
// same numbers differently. Two fruits may share a cell, since only the snake is avoided. The call
// uses up random numbers, so the caller must seed again before running the real round.
Round replayRound(unsigned seed, const Snake& snake) {
    std::srand(seed);
    Round round;
    round.wanted.push_back(std::rand() % 5);
    while (round.wanted.size() < 3) {
        const int w = std::rand() % 5;
        // A repeated color is thrown away and drawn again: draws of 2, 2, 4, 2, 0 give the list 2,
        // 4, 0.
        if (std::find(round.wanted.begin(), round.wanted.end(), w) == round.wanted.end()) {
            round.wanted.push_back(w);
        }
    }
    for (int i = 0; i < FRUIT_COUNT; ++i) {
        Cell cell;
        // Ends only if the snake leaves a cell free, so this replay is not for a snake that covers
        // the board.
        do {
            cell.x = std::rand() % 30;
            cell.y = std::rand() % 30;
        } while (snake.occupies(cell));
        round.cells.push_back(cell);
    }
    return round;
}

void expectMarksShowTheList() {
    const std::vector<int> wanted = wantedColors();
    // A failure leaves only this helper, not the calling test, and keeps the loop from indexing
    // past the end of a short list.
    ASSERT_EQ(wanted.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(sidePanel.marks[k]->getFillColor(), fruitColor(wanted[k])) << "mark " << k;
    }
}

}  // namespace

TEST(FruitField, EachFruitKeepsItsOwnColor) {
    for (int i = 0; i < FRUIT_COUNT; ++i) {
        // A fruit's index is also its color index, which the other tests rely on when they look up
        // fruitColor(i).
        EXPECT_EQ(fruitField.fruits[i].colorIndex, i);
        EXPECT_EQ(fruitField.fruits[i].color, fruitColor(i));
        EXPECT_EQ(fruitField.fruits[i].shape->getFillColor(), fruitColor(i));
        EXPECT_EQ(fruitField.fruits[i].shape->getRadius(), 10.f);
        EXPECT_EQ(fruitField.fruits[i].shape->getPointCount(), 30u);
    }
}

TEST(FruitField, RoundFollowsTheGeneratorFromItsSeed) {
    const Snake halfBoard = makeSnake(boardPath(15));
    for (unsigned seed : {1u, 42u, 2026u}) {
        const Round expected = replayRound(seed, halfBoard);
        // Puts the generator back to where the replay began.
        std::srand(seed);
        fruitField.newRound(halfBoard);
        EXPECT_EQ(wantedColors(), expected.wanted) << "seed " << seed;
        for (int i = 0; i < FRUIT_COUNT; ++i) {
            EXPECT_EQ(fruitField.fruits[i].cell, expected.cells[i]) << "seed " << seed;
        }
        expectMarksShowTheList();
    }
}

TEST(FruitField, RoundsWantThreeColorsAndKeepFruitsOffTheSnake) {
    // The three snakes cover one cell, half of the board, and all but its last row.
    const Snake snakes[] = {Snake(), makeSnake(boardPath(15)), makeSnake(boardPath(29))};
    for (const Snake& snake : snakes) {
        for (unsigned seed = 0; seed < 200; ++seed) {
            std::srand(seed);
            fruitField.newRound(snake);
            const std::vector<int> wanted = wantedColors();
            ASSERT_EQ(wanted.size(), 3u);
            // A set drops repeats, so a size of 3 proves that the colors differ.
            EXPECT_EQ(std::set<int>(wanted.begin(), wanted.end()).size(), 3u);
            for (int w : wanted) {
                EXPECT_TRUE(w >= 0 && w < FRUIT_COUNT) << w;
            }
            expectMarksShowTheList();
            for (const Fruit& fruit : fruitField.fruits) {
                EXPECT_TRUE(onBoard(fruit.cell));
                EXPECT_FALSE(snake.occupies(fruit.cell));
            }
        }
    }
}

TEST(FruitField, NewRoundReplacesTheWantedList) {
    Snake snake;
    fruitField.newRound(snake);
    fruitField.newRound(snake);
    // A round that appended to the old list would leave six values here.
    EXPECT_EQ(wantedColors().size(), 3u);
    EXPECT_EQ(fruitField.list->tail->next, nullptr);
}

// The only free cell inside the board, on each edge and in each corner, with the snake one cell
// short of the board or at its full length with one cell twice: every fruit lands on it.
TEST(FruitField, CrowdedBoardPutsFruitsOnTheFreeCellOrParksThem) {
    const Cell freeCells[] = {{17, 23}, {15, 0}, {0, 15}, {15, 29}, {29, 15},
                              {0, 0},   {29, 0}, {0, 29}, {29, 29}};
    for (Cell freeCell : freeCells) {
        std::vector<Cell> allButOne = boardPath();
        allButOne.erase(std::find(allButOne.begin(), allButOne.end(), freeCell));
        std::vector<Cell> fullWithRepeat = allButOne;
        // Repeats the head as a snake has it right after growing. The length then equals the
        // number of cells on the board although one cell is free, so length alone cannot tell
        // whether the board is full.
        fullWithRepeat.insert(fullWithRepeat.begin(), fullWithRepeat.front());
        for (const std::vector<Cell>& cells : {allButOne, fullWithRepeat}) {
            fruitField.newRound(makeSnake(cells));
            for (const Fruit& fruit : fruitField.fruits) {
                EXPECT_EQ(fruit.cell, freeCell) << "a snake of " << cells.size() << " cells";
            }
        }
    }

    // With no free cell at all the fruits must be parked, and the round still needs its three
    // wanted colors.
    fruitField.newRound(makeSnake(boardPath()));
    for (const Fruit& fruit : fruitField.fruits) {
        EXPECT_EQ(fruit.cell, PARKED_CELL) << "the whole board";
    }
    EXPECT_EQ(wantedColors().size(), 3u);
}

TEST(FruitFieldDisplay, EachFruitFillsItsOwnCell) {
    // The cells are all different, so no fruit hides another, and they include corners and an
    // edge.
    const Cell cells[] = {{3, 4}, {10, 10}, {29, 29}, {0, 29}, {15, 0}};
    for (int i = 0; i < FRUIT_COUNT; ++i) {
        fruitField.fruits[i].cell = cells[i];
    }
    const sf::Image image =
        renderToImage([](sf::RenderTarget& target) { fruitField.draw(target); });
    const Area window{0, 0, WINDOW_WIDTH, WINDOW_HEIGHT};
    for (int i = 0; i < FRUIT_COUNT; ++i) {
        const int inCell = countPixels(image, fruitColor(i), cellArea(cells[i]));
        // A circle of radius 10 covers about 314 of the cell's 400 pixels, and its 30-sided
        // outline about 312. The limit leaves room for how edge pixels are filled.
        EXPECT_GT(inCell, 280) << "fruit " << i;
        // Equal counts for the cell and the whole window mean that nothing spills over.
        EXPECT_EQ(countPixels(image, fruitColor(i), window), inCell) << "fruit " << i;
    }
}

TEST(FruitFieldDisplay, ParkedFruitIsDrawnOutsideTheWindowAndComesBack) {
    Snake snake;
    fruitField.newRound(snake);
    // Fruit 2 is the magenta one, so counting magenta pixels singles it out.
    fruitField.fruits[2].cell = PARKED_CELL;
    const sf::Image image =
        renderToImage([](sf::RenderTarget& target) { fruitField.draw(target); });
    EXPECT_EQ(fruitField.fruits[2].shape->getPosition(), sf::Vector2f(-600, -600));
    EXPECT_EQ(countPixels(image, sf::Color::Magenta, {0, 0, WINDOW_WIDTH, WINDOW_HEIGHT}), 0);

    // A new round must bring a parked fruit back onto the board with its color unchanged.
    fruitField.newRound(snake);
    EXPECT_TRUE(onBoard(fruitField.fruits[2].cell));
    EXPECT_EQ(fruitField.fruits[2].shape->getFillColor(), sf::Color::Magenta);
}
