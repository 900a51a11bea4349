/*
 * Ties a texture on the page to the object's life: made in the constructor, drawn at the current
 * position and color, destroyed with the object.
 */
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include "Page.h"

namespace sf {

// A font without a family, as after a failed load, gives texture 0 and creates nothing.
Text::Text(const String& string, const Font& font, unsigned characterSize)
    : texture(font.family().empty() ? 0
                                    : vorangoTextCreate(string.toAnsiString().c_str(),
                                                        font.family().c_str(), characterSize)) {}

Text::~Text() {
    vorangoTextDestroy(texture);
}

void Text::draw(RenderTarget&, const RenderStates&) const {
    vorangoTextDraw(texture, getPosition().x, getPosition().y, fillColor.r, fillColor.g,
                    fillColor.b, fillColor.a);
}

}  // namespace sf
