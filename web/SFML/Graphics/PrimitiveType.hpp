#pragma once

namespace sf {

// The values are WebGL's own.
enum PrimitiveType { TriangleStrip = 5, TriangleFan = 6 };

}  // namespace sf
