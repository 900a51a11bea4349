/*
 * A color of four 8-bit channels, opaque by default and compared through one packed integer.
 */
#pragma once

#include <cstdint>

namespace sf {

class Color {
public:
    constexpr Color() : r(0), g(0), b(0), a(255) {}
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                    std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    // Red lands in the top byte and alpha in the lowest: Color(1, 2, 3) gives 0x010203FF.
    std::uint32_t toInteger() const {
        return static_cast<std::uint32_t>(r << 24 | g << 16 | b << 8 | a);
    }

    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
};

inline bool operator==(Color left, Color right) {
    return left.toInteger() == right.toInteger();
}
inline bool operator!=(Color left, Color right) {
    return !(left == right);
}

}  // namespace sf
