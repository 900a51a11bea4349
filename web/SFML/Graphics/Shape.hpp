#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstddef>
#include <vector>

namespace sf {

// A convex shape filled as a fan around its bounds' center, its outline a strip along the
// points pushed out by the thickness: SFML's own geometry, so that the same pixels light.
class Shape : public Drawable, public Transformable {
public:
    void setFillColor(const Color& color) { fillColor = color; }
    void setOutlineColor(const Color& color) { outlineColor = color; }
    void setOutlineThickness(float thickness);

    virtual std::size_t getPointCount() const = 0;
    virtual Vector2f getPoint(std::size_t index) const = 0;

protected:
    void update();

private:
    void updateOutline();
    void draw(RenderTarget& target, const RenderStates& states) const override;

    Color fillColor = Color(255, 255, 255);
    Color outlineColor = Color(255, 255, 255);
    float outlineThickness = 0.f;
    std::vector<Vector2f> fill;
    std::vector<Vector2f> outline;
    mutable std::vector<Vector2f> placed;
};

}  // namespace sf
