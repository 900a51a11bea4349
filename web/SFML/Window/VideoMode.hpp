/*
 * A window's size and color depth; Window's constructor reads just the width and height.
 */
#pragma once

namespace sf {

class VideoMode {
public:
    VideoMode(unsigned width, unsigned height, unsigned bitsPerPixel = 32)
        : width(width), height(height), bitsPerPixel(bitsPerPixel) {}

    unsigned width;
    unsigned height;
    unsigned bitsPerPixel;
};

}  // namespace sf
