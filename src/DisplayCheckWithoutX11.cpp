#include "DisplayCheck.h"

// Windows and the browser always have a display that SFML can use, at the usual depth.
DisplayCheck::DisplayCheck() = default;

DisplayCheck::~DisplayCheck() = default;
