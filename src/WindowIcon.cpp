/*
 * Decodes the embedded image bytes and hands the picture to the window, which keeps its previous
 * icon if decoding fails.
 */
#include "WindowIcon.h"

#include <SFML/Graphics/Image.hpp>
#include <cstddef>

#include "SfmlCompat.h"

extern const unsigned char ICON_PNG[];
extern const std::size_t ICON_PNG_SIZE;

void setWindowIcon(sf::Window& window) {
    sf::Image icon;
    if (icon.loadFromMemory(ICON_PNG, ICON_PNG_SIZE)) {
        setIcon(window, icon);
    }
}
