/*
 * Joins a window's canvas and events with drawing, constructed as Window is.
 */
#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Window.hpp>

namespace sf {

class RenderWindow : public Window, public RenderTarget {
public:
    using Window::Window;
};

}  // namespace sf
