#pragma once

namespace sf {

class Keyboard {
public:
    // The keys the game reads; every other key is Unknown.
    enum Key { Unknown = -1, Escape = 36, Left = 71, Right = 72, Up = 73, Down = 74 };

    // Whether the key is down now, as the page last heard; every key is up while the page has
    // not the focus.
    static bool isKeyPressed(Key key);
};

}  // namespace sf
