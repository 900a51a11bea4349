#pragma once

#include <SFML/Window/Event.hpp>

#include "Board.h"

// The five keys the game reads, as held at one moment.
struct HeldKeys {
    bool escape = false;
    bool up = false;
    bool down = false;
    bool right = false;
    bool left = false;

    static HeldKeys now();
};

// What the frame loop does with one event.
struct EventResponse {
    bool close = false;
    Direction direction = DIRECTION_NONE;  // none keeps the snake's direction
};

// The keys are read as held at each event, whatever the event is; the key that the event
// itself presses counts as held.
EventResponse respondTo(const sf::Event& event, HeldKeys held);
