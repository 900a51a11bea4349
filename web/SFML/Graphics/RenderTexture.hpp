#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

namespace sf {

// Declared for the helpers of SfmlCompat.h that only the desktop's tests call.
class RenderTexture : public RenderTarget {
public:
    bool create(unsigned width, unsigned height);
};

}  // namespace sf
