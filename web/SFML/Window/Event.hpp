#pragma once

#include <SFML/Window/Keyboard.hpp>

namespace sf {

class Event {
public:
    struct KeyEvent {
        Keyboard::Key code;
    };

    // SFML's values, for the events the page gives, and a resize, which it never gives.
    enum EventType {
        Closed = 0,
        Resized = 1,
        LostFocus = 2,
        GainedFocus = 3,
        KeyPressed = 5,
        KeyReleased = 6,
        MouseMoved = 11
    };

    EventType type;
    KeyEvent key;
};

}  // namespace sf
