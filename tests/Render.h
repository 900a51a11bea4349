#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <functional>

#include "Board.h"

// Draws into a black 800 x 600 texture, as the game draws into its window, and reads it back.
inline sf::Image renderToImage(const std::function<void(sf::RenderTarget&)>& draw) {
    sf::RenderTexture texture;
    texture.create(WINDOW_WIDTH, WINDOW_HEIGHT);
    texture.clear(sf::Color::Black);
    draw(texture);
    texture.display();
    return texture.getTexture().copyToImage();
}

inline int countPixels(const sf::Image& image, sf::Color color, sf::IntRect area) {
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            count += image.getPixel(x, y) == color;
        }
    }
    return count;
}

inline sf::IntRect cellArea(Cell cell) {
    return sf::IntRect(cell.x * CELL_SIZE, cell.y * CELL_SIZE, CELL_SIZE, CELL_SIZE);
}
