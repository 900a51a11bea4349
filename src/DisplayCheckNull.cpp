#include "DisplayCheck.h"

// Windows and the browser always have a display that SFML can use, at the usual depth.
DisplayCheck::DisplayCheck() = default;

// There is no connection to close; naming it keeps the unused field free of warnings here.
DisplayCheck::~DisplayCheck() {
    static_cast<void>(display);
}
