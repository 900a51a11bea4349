#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <cstdint>
#include <string>

namespace sf {

namespace Style {
enum { None = 0, Titlebar = 1, Resize = 2, Close = 4, Default = Titlebar | Resize | Close };
}

// The page's canvas: the mode's size in CSS pixels, drawn at the display's own density.
class Window {
public:
    Window(VideoMode mode, const std::string& title, std::uint32_t style = Style::Default);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isOpen() const { return open; }
    // The game ends: the loop stops, and the page says how to play again.
    void close();
    bool pollEvent(Event& event);
    void display();
    // Declared for SfmlCompat.h; the page's icon is its own.
    void setIcon(unsigned width, unsigned height, const std::uint8_t* pixels);

private:
    bool open;
};

}  // namespace sf
