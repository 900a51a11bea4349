#pragma once

#include <SFML/System/Vector2.hpp>

namespace sf {

// Position only: nothing in the game rotates, scales or moves an origin.
class Transformable {
public:
    void setPosition(const Vector2f& position) { this->position = position; }
    const Vector2f& getPosition() const { return position; }

private:
    Vector2f position;
};

}  // namespace sf
