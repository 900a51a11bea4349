#pragma once

#include <SFML/Window/Window.hpp>

// Gives the window Vorango's own icon, for the task bars and switchers that show a window's
// icon: data/icons/vorango-128.png, built into the executable.
void setWindowIcon(sf::Window& window);
