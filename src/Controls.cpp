#include "Controls.h"

#include <chrono>
#include <cstdint>
#include <iostream>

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
        default:
            break;
    }
}

}  // namespace

EventResponse respondTo(const sf::Event& event, HeldKeys held) {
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
    if (held.left) {
        response.direction = DIRECTION_LEFT;
    }
    return response;
}

void logEvent([[maybe_unused]] const sf::Event& event, [[maybe_unused]] HeldKeys held) {
#ifdef VORANGO_EVENT_LOG
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::cerr << "event at " << static_cast<std::uint32_t>(ms.count()) << ": " << describe(event)
              << "; held:" << (held.escape ? " Escape" : "") << (held.up ? " Up" : "")
              << (held.down ? " Down" : "") << (held.right ? " Right" : "")
              << (held.left ? " Left" : "") << std::endl;
#endif
}
