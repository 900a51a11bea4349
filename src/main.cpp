#include <SFML/Graphics.hpp>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "Board.h"
#include "FruitField.h"
#include "RoundRules.h"
#include "SidePanel.h"
#include "Snake.h"

int main() {
    sf::RenderWindow window(sf::VideoMode(WINDOW_WIDTH, WINDOW_HEIGHT, 32), "Vorango",
                            sf::Style::Default);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    Snake snake;
    fruitField.newRound(snake);
    sf::Event event;

    while (window.isOpen()) {
        // The keys are read as held at each event, whatever the event is.
        while (window.pollEvent(event)) {
            if (event.type == sf::Event::Closed) {
                window.close();
            }
            if (sf::Keyboard::isKeyPressed(sf::Keyboard::Escape)) {
                window.close();
            }
            if (sf::Keyboard::isKeyPressed(sf::Keyboard::Up)) {
                snake.setDirection(DIRECTION_UP);
            }
            if (sf::Keyboard::isKeyPressed(sf::Keyboard::Down)) {
                snake.setDirection(DIRECTION_DOWN);
            }
            if (sf::Keyboard::isKeyPressed(sf::Keyboard::Right)) {
                snake.setDirection(DIRECTION_RIGHT);
            }
            if (sf::Keyboard::isKeyPressed(sf::Keyboard::Left)) {
                snake.setDirection(DIRECTION_LEFT);
            }
        }

        snake.move();
        applyRoundRules(snake);

        window.clear(sf::Color(0, 0, 0, 255));
        snake.draw(window);
        fruitField.draw(window);
        sidePanel.draw(window);
        window.display();

        std::this_thread::sleep_for(std::chrono::milliseconds(FRAME_DELAY_MS));
    }
    return 0;
}
