/*
 * The interface of what a RenderTarget can draw; draw is protected, so callers go through the
 * target.
 */
#pragma once

#include <SFML/Graphics/RenderStates.hpp>

namespace sf {

class RenderTarget;

class Drawable {
public:
    virtual ~Drawable() = default;

protected:
    friend class RenderTarget;
    virtual void draw(RenderTarget& target, const RenderStates& states) const = 0;
};

}  // namespace sf
