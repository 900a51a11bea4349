#pragma once

#include <SFML/Window/Event.hpp>

#include "Controls.h"
#include "Snake.h"

// The traced game's log (VORANGO_EVENT_LOG), to stderr: each event that it polls with the keys
// held then, and each frame's snake, stamped with the monotonic clock's milliseconds, which X
// servers stamp their events with. Every other build logs nothing.
#ifdef VORANGO_EVENT_LOG
void logEvent(const sf::Event& event, HeldKeys held);
void logFrame(const Snake& snake);
#else
inline void logEvent(const sf::Event&, HeldKeys) {}
inline void logFrame(const Snake&) {}
#endif
