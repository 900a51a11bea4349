/*
 * Turns one window event and a snapshot of the keyboard into a decision to close and a heading.
 * The snapshot comes from HeldKeys::now, and respondTo adds the key that the event itself carries
 * before it tests anything. Nothing is kept between calls, so the result depends on the two
 * arguments alone.
 */
#include "Controls.h"

#include "SfmlCompat.h"

HeldKeys HeldKeys::now() {
    HeldKeys held;
    held.escape = sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Escape);
    held.up = sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Up);
    held.down = sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Down);
    held.right = sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Right);
    held.left = sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Left);
    return held;
}

namespace {

// A tap that ends before the frame handles its press would otherwise be lost.
void addPressedKey(const sf::Event& event, HeldKeys& held) {
    switch (pressedKey(event)) {
        case sf::Keyboard::Key::Escape:
            held.escape = true;
            break;
        case sf::Keyboard::Key::Up:
            held.up = true;
            break;
        case sf::Keyboard::Key::Down:
            held.down = true;
            break;
        case sf::Keyboard::Key::Right:
            held.right = true;
            break;
        case sf::Keyboard::Key::Left:
            held.left = true;
            break;
        // Events that press no key arrive here as Unknown and leave the snapshot as it was.
        default:
            break;
    }
}

}  // namespace

EventResponse respondTo(const sf::Event& event, HeldKeys held) {
    // held is this function's own copy, so the added key does not reach the caller's snapshot.
    addPressedKey(event, held);
    EventResponse response;
    response.close = isClosed(event) || held.escape;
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
    // With up and left both held, the heading was up until this test makes it left.
    if (held.left) {
        response.direction = DIRECTION_LEFT;
    }
    return response;
}
