#include "Controls.h"

#include <SFML/Window/Keyboard.hpp>

namespace {

struct KeyTest {
    sf::Keyboard::Key key;
    bool HeldKeys::*held;
    Direction direction;  // none for Escape, which closes the window
};

// In the order of the tests: of several arrows held, the one tested last wins.
const KeyTest KEY_TESTS[] = {
    {sf::Keyboard::Escape, &HeldKeys::escape, DIRECTION_NONE},
    {sf::Keyboard::Up, &HeldKeys::up, DIRECTION_UP},
    {sf::Keyboard::Down, &HeldKeys::down, DIRECTION_DOWN},
    {sf::Keyboard::Right, &HeldKeys::right, DIRECTION_RIGHT},
    {sf::Keyboard::Left, &HeldKeys::left, DIRECTION_LEFT},
};

}  // namespace

HeldKeys HeldKeys::now() {
    HeldKeys held;
    for (const KeyTest& test : KEY_TESTS) {
        held.*test.held = sf::Keyboard::isKeyPressed(test.key);
    }
    return held;
}

EventResponse respondTo(const sf::Event& event, HeldKeys held) {
    EventResponse response;
    for (const KeyTest& test : KEY_TESTS) {
        // A tap that ends before the frame handles its press would otherwise be lost.
        const bool pressed = event.type == sf::Event::KeyPressed && event.key.code == test.key;
        if (!(held.*test.held || pressed)) {
            continue;
        }
        if (test.direction == DIRECTION_NONE) {
            response.close = true;
        } else {
            response.direction = test.direction;
        }
    }
    if (event.type == sf::Event::Closed) {
        response.close = true;
    }
    return response;
}
