/*
 * The drawing interface over the page's canvas; it has no data members, so the view and the pixels
 * are not kept here.
 */
#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>
#include <cstddef>

namespace sf {

class RenderTarget {
public:
    virtual ~RenderTarget() = default;

    void clear(const Color& color = Color(0, 0, 0, 255));
    void draw(const Drawable& drawable, const RenderStates& states = RenderStates::Default);
    // Points in the view's coordinates, filled in one color.
    void drawPoints(const Vector2f* points, std::size_t count, PrimitiveType type, Color color);
    // The view's values are read during the call, so changing the View afterwards needs another
    // setView.
    void setView(const View& view);
};

}  // namespace sf
