#include <SFML/Graphics/Font.hpp>
#include <cstdio>

#include "Page.h"

namespace sf {

// The page loads the game's font before the game starts, so the answer is known at once.
bool Font::loadFromFile(const std::string& filename) {
    char family[64];
    if (!vorangoFontFamily(filename.c_str(), family, sizeof family)) {
        std::fprintf(stderr, "Failed to load font \"%s\": the page could not read it\n",
                     filename.c_str());
        familyName.clear();
        return false;
    }
    familyName = family;
    return true;
}

}  // namespace sf
