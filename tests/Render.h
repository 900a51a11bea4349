#pragma once

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <functional>

#include "Board.h"
#include "SfmlCompat.h"

// A rectangle of pixels: its top-left corner and its size.
struct Area {
    int x, y, width, height;
};

// Draws into a black 800 x 600 texture, as the game draws into its window, and reads it back.
inline sf::Image renderToImage(const std::function<void(sf::RenderTarget&)>& draw) {
    sf::RenderTexture texture;
    resizeTexture(texture, WINDOW_WIDTH, WINDOW_HEIGHT);
    texture.clear(sf::Color::Black);
    draw(texture);
    texture.display();
    return texture.getTexture().copyToImage();
}

// The pixels of `area` for which `match(color)` holds; those outside the image never do.
template <typename Match>
int countWhere(const sf::Image& image, Area area, Match match) {
    const int width = static_cast<int>(image.getSize().x);
    const int height = static_cast<int>(image.getSize().y);
    int count = 0;
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, width); ++x) {
            count += match(pixelAt(image, x, y));
        }
    }
    return count;
}

inline int countPixels(const sf::Image& image, sf::Color color, Area area) {
    return countWhere(image, area, [color](sf::Color pixel) { return pixel == color; });
}

// At least half bright in every channel: white text with its smoothed edges, whose shades
// differ from one SFML release to the next.
inline bool isLit(sf::Color pixel) {
    return pixel.r >= 128 && pixel.g >= 128 && pixel.b >= 128;
}

inline int countLitPixels(const sf::Image& image, Area area) {
    return countWhere(image, area, isLit);
}

inline Area cellArea(Cell cell) {
    return {cell.x * CELL_SIZE, cell.y * CELL_SIZE, CELL_SIZE, CELL_SIZE};
}
