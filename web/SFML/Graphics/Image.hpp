#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <cstdint>

namespace sf {

// Declared for the helpers of SfmlCompat.h that only the desktop's tests call; the page reads no
// image: its icon is the page's own.
class Image {
public:
    bool loadFromMemory(const void* data, std::size_t size);
    Vector2u getSize() const;
    const std::uint8_t* getPixelsPtr() const;
    Color getPixel(unsigned x, unsigned y) const;
};

}  // namespace sf
