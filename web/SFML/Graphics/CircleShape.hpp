/*
 * A circle approximated by a regular polygon, handed point by point to Shape; no setter changes
 * its radius or pointCount.
 */
#pragma once

#include <SFML/Graphics/Shape.hpp>

namespace sf {

class CircleShape : public Shape {
public:
    explicit CircleShape(float radius = 0, std::size_t pointCount = 30);

    std::size_t getPointCount() const override { return pointCount; }
    Vector2f getPoint(std::size_t index) const override;

private:
    float radius;
    std::size_t pointCount;
};

}  // namespace sf
