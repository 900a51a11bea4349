#pragma once

// The web layer offers SFML 2's forms of the calls whose form changed in SFML 3.
#define SFML_VERSION_MAJOR 2
#define SFML_VERSION_MINOR 6
