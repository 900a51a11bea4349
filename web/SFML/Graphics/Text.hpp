#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/System/String.hpp>

namespace sf {

// A text drawn once by the browser into a texture of its own, and redrawn from it.
class Text : public Drawable, public Transformable {
public:
    Text(const String& string, const Font& font, unsigned characterSize = 30);
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    void setFillColor(const Color& color) { fillColor = color; }

private:
    void draw(RenderTarget& target, const RenderStates& states) const override;

    int texture;
    Color fillColor = Color(255, 255, 255);
};

}  // namespace sf
