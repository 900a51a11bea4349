// What the game costs without its logic: the same window and frame delay, drawing the
// game's picture with plain SFML calls, or (EMPTY_BASELINE) nothing at all.
#include <SFML/Graphics.hpp>
#include <chrono>
#include <thread>

int main() {
    sf::RenderWindow window(sf::VideoMode(800, 600, 32), "Vorango", sf::Style::Default);
    sf::Font font;
    font.loadFromFile("font.ttf");
    sf::RectangleShape frame(sf::Vector2f(194, 606)), box(sf::Vector2f(130, 80));
    frame.setPosition(606, 0);
    box.setPosition(636, 260);
    for (sf::RectangleShape* rect : {&frame, &box}) {
        rect->setFillColor(sf::Color::Black);
        rect->setOutlineColor(sf::Color::White);
    }
    frame.setOutlineThickness(6);
    box.setOutlineThickness(2);
    sf::Text instruction("Pegue apenas as\nfrutas cuja cor\na cobrinha\nquer comer!", font, 16);
    sf::Text hint("Use as setas para jogar", font, 16), score("0", font, 32);
    instruction.setPosition(626, 40);
    hint.setPosition(611, 180);
    score.setPosition(696, 500);
    const sf::Color colors[] = {sf::Color::Blue, sf::Color::Red, sf::Color::Magenta,
                                sf::Color::Yellow, sf::Color::Green};
    sf::CircleShape marks[3], fruits[5];
    for (int i = 0; i < 3; ++i) {
        marks[i] = sf::CircleShape(10, 30);
        marks[i].setPosition(656 + 40 * i, 300);
        marks[i].setFillColor(colors[i]);
    }
    for (int i = 0; i < 5; ++i) {
        fruits[i] = sf::CircleShape(10, 30);
        fruits[i].setPosition(100 * i + 60, 80 * i + 100);
        fruits[i].setFillColor(colors[i]);
    }
    sf::RectangleShape segment(sf::Vector2f(20, 20));
    segment.setFillColor(sf::Color::Green);

    sf::Event event;
    while (window.isOpen()) {
        while (window.pollEvent(event)) {
            if (event.type == sf::Event::Closed ||
                sf::Keyboard::isKeyPressed(sf::Keyboard::Escape)) {
                window.close();
            }
        }
        window.clear(sf::Color::Black);
#ifndef EMPTY_BASELINE
        window.draw(segment);
        for (const sf::CircleShape& fruit : fruits) {
            window.draw(fruit);
        }
        for (const sf::Drawable* d : std::initializer_list<const sf::Drawable*>{
                 &frame, &box, &instruction, &score, &hint, &marks[0], &marks[1], &marks[2]}) {
            window.draw(*d);
        }
#endif
        window.display();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
