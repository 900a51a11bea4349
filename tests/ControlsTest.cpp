/*
 * Checks respondTo, which turns one window event and the keys held at that moment into a direction
 * and a wish to close. The helpers build the events and key states, a table pairs them with the
 * expected answer, and one loop runs each row through respondTo.
 */
#include <gtest/gtest.h>

#include "Controls.h"
#include "SfmlForms.h"

namespace {

sf::Event press(sf::Keyboard::Key code) {
    return keyPressedEvent(code);
}

sf::Event release(sf::Keyboard::Key code) {
    return keyReleasedEvent(code);
}

// The parameters run in the order in which arrows override each other in the table: Down beats Up,
// Right beats both and Left beats Right. Four bare bools are easily swapped, so keep this order at
// the calls. Escape keeps its default.
HeldKeys held(bool up, bool down, bool right, bool left) {
    HeldKeys keys;
    keys.up = up;
    keys.down = down;
    keys.right = right;
    keys.left = left;
    return keys;
}

// Carries no key, so the rows that use it show what the held keys give by themselves.
const sf::Event MOUSE_MOVE = mouseMovedEvent(300, 300);
// Relies on a default HeldKeys having no key down, as do held() and escape() for the keys they
// leave unset.
const HeldKeys NOTHING;
const HeldKeys RIGHT = held(false, false, true, false);
const HeldKeys UP_AND_LEFT = held(true, false, false, true);
const HeldKeys UP_AND_DOWN = held(true, true, false, false);
HeldKeys escape() {
    HeldKeys keys;
    keys.escape = true;
    return keys;
}

}  // namespace

TEST(Controls, EachEventAgainstTheKeysHeldNow) {
    using K = sf::Keyboard::Key;
    const struct {
        const char* name;
        sf::Event event;
        // May disagree with the event: a quick tap gives a press of Up with nothing held, and
        // still expects DIRECTION_UP.
        HeldKeys held;
        Direction direction;
        // Independent of the direction: a close with Right held expects both DIRECTION_RIGHT and
        // true.
        bool close;
    } cases[] = {
        {"closed, nothing held", closedEvent(), NOTHING, DIRECTION_NONE, true},
        {"closed, an arrow held", closedEvent(), RIGHT, DIRECTION_RIGHT, true},
        {"mouse move, nothing held", MOUSE_MOVE, NOTHING, DIRECTION_NONE, false},
        {"mouse move, an arrow held", MOUSE_MOVE, RIGHT, DIRECTION_RIGHT, false},
        {"mouse move, Up and Left held", MOUSE_MOVE, UP_AND_LEFT, DIRECTION_LEFT, false},
        {"mouse move, Up and Down held", MOUSE_MOVE, UP_AND_DOWN, DIRECTION_DOWN, false},
        {"mouse move, Escape held", MOUSE_MOVE, escape(), DIRECTION_NONE, true},
        {"release of Down, Right held", release(K::Down), RIGHT, DIRECTION_RIGHT, false},
        {"release of Down, nothing held", release(K::Down), NOTHING, DIRECTION_NONE, false},
        {"release of Escape, nothing held", release(K::Escape), NOTHING, DIRECTION_NONE, false},
        {"press of another key, nothing held", press(K::Space), NOTHING, DIRECTION_NONE, false},
        {"press of another key, Up and Down held", press(K::A), UP_AND_DOWN, DIRECTION_DOWN, false},
        // A press counts even when its key is already up again.
        {"press of Up, nothing held", press(K::Up), NOTHING, DIRECTION_UP, false},
        {"press of Down, nothing held", press(K::Down), NOTHING, DIRECTION_DOWN, false},
        {"press of Right, nothing held", press(K::Right), NOTHING, DIRECTION_RIGHT, false},
        {"press of Left, nothing held", press(K::Left), NOTHING, DIRECTION_LEFT, false},
        {"press of Escape, nothing held", press(K::Escape), NOTHING, DIRECTION_NONE, true},
        {"press of Escape, an arrow held", press(K::Escape), RIGHT, DIRECTION_RIGHT, true},
        // The pressed arrow joins the held ones, and the one tested later still wins.
        {"press of Up, Right held", press(K::Up), RIGHT, DIRECTION_RIGHT, false},
        {"press of Left, Right held", press(K::Left), RIGHT, DIRECTION_LEFT, false},
        {"press of Down, Up and Left held", press(K::Down), UP_AND_LEFT, DIRECTION_LEFT, false},
        {"press of Right, Up and Down held", press(K::Right), UP_AND_DOWN, DIRECTION_RIGHT, false},
    };
    for (const auto& c : cases) {
        const EventResponse response = respondTo(c.event, c.held);
        // EXPECT rather than ASSERT, so one failing row does not hide those after it; the name
        // tells which row failed, as they share these lines.
        EXPECT_EQ(response.direction, c.direction) << c.name;
        EXPECT_EQ(response.close, c.close) << c.name;
    }
}
