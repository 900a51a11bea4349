/*
 * Forwards drawing to the page's functions, taking colors and views apart into plain numbers.
 */
#include <SFML/Graphics/RenderTarget.hpp>

#include "Page.h"

namespace sf {

const RenderStates RenderStates::Default;

void RenderTarget::clear(const Color& color) {
    vorangoClear(color.r, color.g, color.b, color.a);
}

void RenderTarget::draw(const Drawable& drawable, const RenderStates& states) {
    // The drawable calls back into this target, as Shape does with drawPoints.
    drawable.draw(*this, states);
}

void RenderTarget::drawPoints(const Vector2f* points, std::size_t count, PrimitiveType type,
                              Color color) {
    static_assert(sizeof(Vector2f) == 2 * sizeof(float), "points are read as pairs of floats");
    // The count is in points, not floats: 4 points are 8 floats read from the first x.
    vorangoDrawPoints(&points->x, count, type, color.r, color.g, color.b, color.a);
}

void RenderTarget::setView(const View& view) {
    vorangoSetView(view.getCenter().x, view.getCenter().y, view.getSize().x, view.getSize().y);
}

}  // namespace sf
