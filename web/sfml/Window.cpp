/*
 * Opens the page's canvas, turns the page's event numbers into Event values and passes on key
 * queries.
 */
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Window.hpp>

#include "Page.h"

namespace sf {

Window::Window(VideoMode mode, const std::string& title, std::uint32_t)
    : open(vorangoOpenCanvas(title.c_str(), mode.width, mode.height) != 0) {}

void Window::close() {
    // Only an open window ends the game, so a second close does nothing.
    if (open) {
        open = false;
        vorangoEndGame();
    }
}

bool Window::pollEvent(Event& event) {
    if (!open) {
        return false;
    }
    int key = Keyboard::Unknown;
    const int type = vorangoNextEvent(&key);
    // A negative type means that no event is waiting; event then keeps its old contents.
    if (type < 0) {
        return false;
    }
    event.type = static_cast<Event::EventType>(type);
    event.key.code = static_cast<Keyboard::Key>(key);
    return true;
}

void Window::display() {
    vorangoFrameShown();
}

bool Keyboard::isKeyPressed(Key key) {
    return vorangoKeyHeld(key) != 0;
}

}  // namespace sf
