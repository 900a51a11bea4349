/*
 * A four-cornered Shape with its first corner at the local origin; setSize rebuilds the geometry
 * that Shape keeps.
 */
#pragma once

#include <SFML/Graphics/Shape.hpp>

namespace sf {

class RectangleShape : public Shape {
public:
    explicit RectangleShape(const Vector2f& size = Vector2f(0, 0));

    void setSize(const Vector2f& size);
    std::size_t getPointCount() const override { return 4; }
    Vector2f getPoint(std::size_t index) const override;

private:
    Vector2f size;
};

}  // namespace sf
