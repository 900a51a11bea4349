// Draws the game's first frame as the desktop draws it, with the fruits on the given cells and
// the given wanted colors, into a PNG: the picture that the web page's first frame must match.
//
//   usage: vorango_scene X,Y X,Y X,Y X,Y X,Y COLOR COLOR COLOR OUT.png
//   (a cell for each of the five fruits, in color order, then the three marks' color indices)
//   or: vorango_scene --poster OUT.png
//   (what every first frame shows: the panel without its marks, and no snake or fruit; the page
//   shows it until the game draws, scripts/poster)

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "../Render.h"
#include "FruitField.h"
#include "SidePanel.h"
#include "Snake.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--poster") {
        for (auto& mark : sidePanel.marks) {
            mark->setFillColor(sf::Color::Black);
        }
        const sf::Image image =
            renderToImage([&](sf::RenderTarget& target) { sidePanel.draw(target); });
        return image.saveToFile(argv[2]) ? 0 : 1;
    }
    if (argc != 1 + FRUIT_COUNT + WANTED_COUNT + 1) {
        std::cerr << "usage: vorango_scene X,Y X,Y X,Y X,Y X,Y COLOR COLOR COLOR OUT.png\n";
        return 2;
    }
    Snake snake;
    for (int i = 0; i < FRUIT_COUNT; ++i) {
        Cell& cell = fruitField.fruits[i].cell;
        if (std::sscanf(argv[1 + i], "%d,%d", &cell.x, &cell.y) != 2) {
            std::cerr << "not a cell: " << argv[1 + i] << "\n";
            return 2;
        }
    }
    for (int mark = 0; mark < WANTED_COUNT; ++mark) {
        sidePanel.showWantedColor(mark, std::atoi(argv[1 + FRUIT_COUNT + mark]));
    }
    const sf::Image image = renderToImage([&](sf::RenderTarget& target) {
        snake.draw(target);
        fruitField.draw(target);
        sidePanel.draw(target);
    });
    return image.saveToFile(argv[argc - 1]) ? 0 : 1;
}
