#pragma once

namespace sf {

// Only the default states: alpha blending, no transform of their own, no texture.
struct RenderStates {
    static const RenderStates Default;
};

}  // namespace sf
