/*
 * Builds a shape's fill and outline from the points its subclass gives, and draws them. Whatever
 * changes the points or the thickness calls update, which refills fill and then outline; draw only
 * shifts the stored points by the position. Moving or recoloring a shape therefore rebuilds
 * nothing, while a change to a field that getPoint reads must be followed by update.
 */
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shape.hpp>
#include <algorithm>
#include <cmath>

namespace sf {

namespace {

// Perpendicular to the edge from p1 to p2, with length 1; two equal points give (0, 0) and not a
// division by zero.
Vector2f unitNormal(Vector2f p1, Vector2f p2) {
    Vector2f normal(p1.y - p2.y, p2.x - p1.x);
    const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    if (length != 0.f) {
        normal = normal / length;
    }
    return normal;
}

float dot(Vector2f a, Vector2f b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

void Shape::setOutlineThickness(float thickness) {
    outlineThickness = thickness;
    update();
}

// fill[0] is the center of the points' bounds, and the first point closes the fan.
void Shape::update() {
    const std::size_t count = getPointCount();
    if (count < 3) {
        fill.clear();
        outline.clear();
        return;
    }
    // Center, points, then the first point again: a rectangle's 4 points make 6 entries, and
    // updateOutline gets the count back as fill.size() - 2.
    fill.resize(count + 2);
    for (std::size_t i = 0; i < count; ++i) {
        fill[i + 1] = getPoint(i);
    }
    fill[count + 1] = fill[1];
    float left = fill[1].x, top = fill[1].y, right = fill[1].x, bottom = fill[1].y;
    for (std::size_t i = 2; i <= count; ++i) {
        left = std::min(left, fill[i].x);
        right = std::max(right, fill[i].x);
        top = std::min(top, fill[i].y);
        bottom = std::max(bottom, fill[i].y);
    }
    const float width = right - left, height = bottom - top;
    fill[0] = Vector2f(left + width / 2, top + height / 2);
    updateOutline();
}

void Shape::updateOutline() {
    if (outlineThickness == 0.f) {
        outline.clear();
        return;
    }
    const std::size_t count = fill.size() - 2;
    outline.resize((count + 1) * 2);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = i + 1;
        const Vector2f p0 = i == 0 ? fill[count] : fill[index - 1];
        const Vector2f p1 = fill[index];
        const Vector2f p2 = fill[index + 1];
        Vector2f n1 = unitNormal(p0, p1);
        Vector2f n2 = unitNormal(p1, p2);
        // Outward, whichever way the points turn.
        if (dot(n1, fill[0] - p1) > 0) {
            n1 = -n1;
        }
        if (dot(n2, fill[0] - p1) > 0) {
            n2 = -n2;
        }
        // Puts the outer point where both pushed edges meet: at a rectangle's corner (100, 0) the
        // normals (0, -1) and (1, 0) give factor 1, so thickness 2 yields (102, -2). A negative
        // thickness pushes inward.
        const float factor = 1.f + (n1.x * n2.x + n1.y * n2.y);
        const Vector2f normal = (n1 + n2) / factor;
        outline[i * 2] = p1;
        outline[i * 2 + 1] = p1 + normal * outlineThickness;
    }
    // Repeating the first pair closes the strip.
    outline[count * 2] = outline[0];
    outline[count * 2 + 1] = outline[1];
}

void Shape::draw(RenderTarget& target, const RenderStates&) const {
    const Vector2f position = getPosition();
    // Both calls share placed, so the outline's points overwrite the fill's.
    const auto drawMoved = [&](const std::vector<Vector2f>& points, PrimitiveType type,
                               Color color) {
        placed.resize(points.size());
        std::transform(points.begin(), points.end(), placed.begin(),
                       [position](Vector2f point) { return point + position; });
        target.drawPoints(placed.data(), placed.size(), type, color);
    };
    drawMoved(fill, TriangleFan, fillColor);
    if (!outline.empty()) {
        drawMoved(outline, TriangleStrip, outlineColor);
    }
}

RectangleShape::RectangleShape(const Vector2f& size) {
    setSize(size);
}

void RectangleShape::setSize(const Vector2f& size) {
    this->size = size;
    update();
}

Vector2f RectangleShape::getPoint(std::size_t index) const {
    switch (index) {
        case 1:
            return Vector2f(size.x, 0);
        case 2:
            return Vector2f(size.x, size.y);
        case 3:
            return Vector2f(0, size.y);
        default:
            return Vector2f(0, 0);
    }
}

CircleShape::CircleShape(float radius, std::size_t pointCount)
    : radius(radius), pointCount(pointCount) {
    // Called here and not in Shape's constructor, where getPointCount and getPoint are still pure
    // virtual; radius and pointCount must be set first.
    update();
}

// From the top, clockwise on the screen, with SFML's float pi.
Vector2f CircleShape::getPoint(std::size_t index) const {
    static const float pi = 3.141592654f;
    // Subtracting pi / 2 starts at the top: with radius 10, point 0 is about (10, 0), and 30
    // points lie 12 degrees apart.
    const float angle =
        static_cast<float>(index * 2) * pi / static_cast<float>(pointCount) - pi / 2;
    const float x = std::cos(angle) * radius;
    const float y = std::sin(angle) * radius;
    return Vector2f(radius + x, radius + y);
}

}  // namespace sf
