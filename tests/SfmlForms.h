#pragma once

// What the tests build of SFML's own types, whose forms differ between SFML 2 and SFML 3:
// events as a window delivers them, and an image from its pixels. The one place in the tests
// that asks which SFML it has.

#include <SFML/Config.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <cstdint>

#if SFML_VERSION_MAJOR >= 3

inline sf::Image imageOf(unsigned width, unsigned height, const std::uint8_t* rgba) {
    return sf::Image({width, height}, rgba);
}

inline sf::Event closedEvent() {
    return sf::Event::Closed{};
}

inline sf::Event keyPressedEvent(sf::Keyboard::Key code) {
    sf::Event::KeyPressed pressed{};
    pressed.code = code;
    return pressed;
}

inline sf::Event keyReleasedEvent(sf::Keyboard::Key code) {
    sf::Event::KeyReleased released{};
    released.code = code;
    return released;
}

inline sf::Event mouseMovedEvent(int x, int y) {
    sf::Event::MouseMoved moved{};
    moved.position = {x, y};
    return moved;
}

#else

inline sf::Image imageOf(unsigned width, unsigned height, const std::uint8_t* rgba) {
    sf::Image image;
    image.create(width, height, rgba);
    return image;
}

inline sf::Event closedEvent() {
    sf::Event event;
    event.type = sf::Event::Closed;
    return event;
}

inline sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code) {
    sf::Event event;
    event.type = type;
    event.key = {};
    event.key.code = code;
    return event;
}

inline sf::Event keyPressedEvent(sf::Keyboard::Key code) {
    return keyEvent(sf::Event::KeyPressed, code);
}

inline sf::Event keyReleasedEvent(sf::Keyboard::Key code) {
    return keyEvent(sf::Event::KeyReleased, code);
}

inline sf::Event mouseMovedEvent(int x, int y) {
    sf::Event event;
    event.type = sf::Event::MouseMoved;
    event.mouseMove = {x, y};
    return event;
}

#endif
