#pragma once

#include <string>

namespace sf {

// A font the page has loaded before the game starts; the browser draws its glyphs.
class Font {
public:
    bool loadFromFile(const std::string& filename);

    const std::string& family() const { return familyName; }

private:
    std::string familyName;
};

}  // namespace sf
