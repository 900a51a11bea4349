/*
 * Writes a line to stderr for each event and each frame passed to it. The whole file is compiled
 * only when VORANGO_EVENT_LOG is defined.
 */
#include "GameLog.h"

#ifdef VORANGO_EVENT_LOG

#include <chrono>
#include <cstdint>
#include <iostream>

#include "SfmlCompat.h"

namespace {

std::uint32_t now() {
    // The cast keeps the low 32 bits of the count, so stamps start again from 0 after 4294967296
    // ms, about 49.7 days.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

}  // namespace

void logEvent(const sf::Event& event, HeldKeys held) {
    std::cerr << "event at " << now() << ": " << describe(event)
              << "; held:" << (held.escape ? " Escape" : "") << (held.up ? " Up" : "")
              << (held.down ? " Down" : "") << (held.right ? " Right" : "")
              << (held.left ? " Left" : "") << std::endl;
}

void logFrame(const Snake& snake) {
    std::cerr << "frame at " << now() << ": head " << snake.head.x << "," << snake.head.y
              << ", length " << snake.length << std::endl;
}

#endif
