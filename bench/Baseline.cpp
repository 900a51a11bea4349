// What the game costs without its logic: the same window and frame delay, drawing the
// game's picture with plain SFML calls, or (EMPTY_BASELINE) nothing at all.
#include <SFML/Graphics.hpp>
#include <chrono>
#include <thread>

#include "SfmlCompat.h"

int main() {
    sf::RenderWindow window(videoMode(800, 600, 32), "Vorango", sf::Style::Default);
    sf::Font font;
    openFont(font, "font.ttf");
    // The outline grows outward by 6, so its left band covers x 600 to 606, while the top, right
    // and bottom bands fall outside the 800 by 600 window.
    sf::RectangleShape frame(sf::Vector2f(194, 606)), box(sf::Vector2f(130, 80));
    frame.setPosition({606, 0});
    box.setPosition({636, 260});
    for (sf::RectangleShape* rect : {&frame, &box}) {
        rect->setFillColor(sf::Color::Black);
        rect->setOutlineColor(sf::Color::White);
    }
    frame.setOutlineThickness(6);
    box.setOutlineThickness(2);
    // The texts refer to the font instead of copying it, so it is declared before them and
    // outlives them.
    const auto instruction =
        newText("Pegue apenas as\nfrutas cuja cor\na cobrinha\nquer comer!", font, 16);
    const auto hint = newText("Use as setas para jogar", font, 16);
    const auto score = newText("0", font, 32);
    instruction->setPosition({626, 40});
    hint->setPosition({611, 180});
    score->setPosition({696, 500});
    const sf::Color colors[] = {sf::Color::Blue, sf::Color::Red, sf::Color::Magenta,
                                sf::Color::Yellow, sf::Color::Green};
    sf::CircleShape marks[3], fruits[5];
    for (int i = 0; i < 3; ++i) {
        marks[i] = sf::CircleShape(10, 30);
        // x is 656, 696 and 736: circles 20 wide with gaps of 20, inside the box.
        marks[i].setPosition(sf::Vector2f(656.f + 40 * i, 300));
        marks[i].setFillColor(colors[i]);
    }
    for (int i = 0; i < 5; ++i) {
        fruits[i] = sf::CircleShape(10, 30);
        // From (60, 100) to (460, 420), so the last one still ends left of the panel at x 600.
        fruits[i].setPosition(sf::Vector2f(100.f * i + 60, 80.f * i + 100));
        fruits[i].setFillColor(colors[i]);
    }
    sf::RectangleShape segment(sf::Vector2f(20, 20));
    segment.setFillColor(sf::Color::Green);

    while (window.isOpen()) {
        while (const std::optional<sf::Event> event = pollEvent(window)) {
            // Escape is looked at when an event arrives, not once a frame. Closing does not leave
            // the loop: the rest of this pass still runs before isOpen ends it.
            if (isClosed(*event) || sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Escape)) {
                window.close();
            }
        }
        window.clear(sf::Color::Black);
#ifndef EMPTY_BASELINE
        window.draw(segment);
        for (const sf::CircleShape& fruit : fruits) {
            window.draw(fruit);
        }
        // Later shapes cover earlier ones, so the black fills of the frame and the box must come
        // before the texts and marks.
        for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
                 &frame, &box, instruction.get(), score.get(), hint.get(), &marks[0], &marks[1],
                 &marks[2]}) {
            window.draw(*d);
        }
#endif
        window.display();
        // The sleep adds to the time spent drawing, so the loop makes at most ten passes a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
