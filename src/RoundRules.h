#pragma once

#include "Snake.h"

// What the head reached this frame: grows, new rounds and resets. Runs right after move.
void applyRoundRules(Snake& snake);
