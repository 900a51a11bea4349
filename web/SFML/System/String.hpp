#pragma once

#include <string>

namespace sf {

// Narrow text only: the game's texts are ASCII.
class String {
public:
    String(const char* text) : text(text) {}
    String(const std::string& text) : text(text) {}

    const std::string& toAnsiString() const { return text; }

private:
    std::string text;
};

}  // namespace sf
