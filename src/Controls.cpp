#include "Controls.h"

#include <SFML/Window/Keyboard.hpp>

HeldKeys HeldKeys::now() {
    HeldKeys held;
    held.escape = sf::Keyboard::isKeyPressed(sf::Keyboard::Escape);
    held.up = sf::Keyboard::isKeyPressed(sf::Keyboard::Up);
    held.down = sf::Keyboard::isKeyPressed(sf::Keyboard::Down);
    held.right = sf::Keyboard::isKeyPressed(sf::Keyboard::Right);
    held.left = sf::Keyboard::isKeyPressed(sf::Keyboard::Left);
    return held;
}

namespace {

// A tap that ends before the frame handles its press would otherwise be lost.
void addPressedKey(const sf::Event& event, HeldKeys& held) {
    if (event.type != sf::Event::KeyPressed) {
        return;
    }
    switch (event.key.code) {
        case sf::Keyboard::Escape:
            held.escape = true;
            break;
        case sf::Keyboard::Up:
            held.up = true;
            break;
        case sf::Keyboard::Down:
            held.down = true;
            break;
        case sf::Keyboard::Right:
            held.right = true;
            break;
        case sf::Keyboard::Left:
            held.left = true;
            break;
        default:
            break;
    }
}

}  // namespace

EventResponse respondTo(const sf::Event& event, HeldKeys held) {
    addPressedKey(event, held);
    EventResponse response;
    response.close = event.type == sf::Event::Closed || held.escape;
    // Of several arrows held, the one tested last wins.
    if (held.up) {
        response.direction = DIRECTION_UP;
    }
    if (held.down) {
        response.direction = DIRECTION_DOWN;
    }
    if (held.right) {
        response.direction = DIRECTION_RIGHT;
    }
    if (held.left) {
        response.direction = DIRECTION_LEFT;
    }
    return response;
}
