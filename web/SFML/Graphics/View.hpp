/*
 * The rectangle of coordinates to show, held as center and size; by default it spans (0, 0) to
 * (800, 600).
 */
#pragma once

#include <SFML/System/Vector2.hpp>

namespace sf {

class View {
public:
    View() : center(400, 300), size(800, 600) {}
    View(const Vector2f& center, const Vector2f& size) : center(center), size(size) {}

    const Vector2f& getCenter() const { return center; }
    const Vector2f& getSize() const { return size; }

private:
    Vector2f center;
    Vector2f size;
};

}  // namespace sf
