/*
 * Checks the display, opens the window and runs the game until the window closes. Each pass
 * handles all waiting events, moves the snake, applies the rules to its new position, draws the
 * picture and sleeps.
 */
#include <SFML/Graphics.hpp>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <thread>

#include "Board.h"
#include "Controls.h"
#include "DisplayCheck.h"
#include "FruitField.h"
#include "GameLog.h"
#include "RoundRules.h"
#include "SfmlCompat.h"
#include "SidePanel.h"
#include "Snake.h"
#include "WindowIcon.h"

int main() {
    const DisplayCheck display;
    if (!display.problem.empty()) {
        std::cerr << display.problem << std::endl;
        return 1;
    }
    sf::RenderWindow window(videoMode(WINDOW_WIDTH, WINDOW_HEIGHT, display.bitsPerPixel), "Vorango",
                            sf::Style::Default);
    // SFML's first view is the window's size when it maps, which a tiling window manager has
    // already changed: the picture would be cut off, not scaled to the window like after a resize.
    window.setView(
        sf::View(pixels(WINDOW_WIDTH / 2, WINDOW_HEIGHT / 2), pixels(WINDOW_WIDTH, WINDOW_HEIGHT)));
    setWindowIcon(window);
    // The seed must precede newRound, which draws from std::rand; this first round also replaces
    // the cells that the fruits got before main.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    Snake snake;
    fruitField.newRound(snake);

    while (window.isOpen()) {
        while (const std::optional<sf::Event> event = pollEvent(window)) {
            const HeldKeys held = HeldKeys::now();
            logEvent(*event, held);
            const EventResponse response = respondTo(*event, held);
            if (response.close) {
                // The rest of this pass still runs; the outer loop ends at its next test.
                window.close();
            }
            if (response.direction != DIRECTION_NONE) {
                // Several events can each set a direction before the frame's single move.
                snake.setDirection(response.direction);
            }
        }

        snake.move();
        applyRoundRules(snake);
        logFrame(snake);

        window.clear(sf::Color(0, 0, 0, 255));
        snake.draw(window);
        fruitField.draw(window);
        sidePanel.draw(window);
        window.display();

        // The sleep comes on top of the frame's own work, so a pass lasts somewhat longer than 100
        // ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(FRAME_DELAY_MS));
    }
    return 0;
}
