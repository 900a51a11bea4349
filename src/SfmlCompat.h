/*
 * Holds two sets of inline wrappers with the same signatures; SFML_VERSION_MAJOR picks one, so
 * callers compile unchanged against either library. An event leaves pollEvent in an optional and
 * goes on to isClosed, pressedKey and describe, which look inside it in the way that version's
 * event type allows. The other wrappers regroup or reorder arguments for the version in use. A
 * change to a signature or a result in one set needs the same change in the other.
 */
#pragma once

// The calls whose form differs between SFML 2 (2.5, 2.6) and SFML 3; the rest of the code
// uses the forms that both share, and these.

#include <SFML/Config.hpp>
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>
#include <memory>
#include <optional>
#include <string>

#if SFML_VERSION_MAJOR >= 3

inline sf::VideoMode videoMode(unsigned width, unsigned height, unsigned bitsPerPixel) {
    return sf::VideoMode({width, height}, bitsPerPixel);
}

inline std::optional<sf::Event> pollEvent(sf::Window& window) {
    return window.pollEvent();
}

inline bool isClosed(const sf::Event& event) {
    return event.is<sf::Event::Closed>();
}

// The key that the event presses; Unknown for any other event.
inline sf::Keyboard::Key pressedKey(const sf::Event& event) {
    // getIf gives null unless the event holds a KeyPressed, so the pointer is tested before its
    // code is read.
    const auto* pressed = event.getIf<sf::Event::KeyPressed>();
    return pressed != nullptr ? pressed->code : sf::Keyboard::Key::Unknown;
}

// The event's kind and its key, if any, for the game's input log.
inline std::string describe(const sf::Event& event) {
    if (const auto* pressed = event.getIf<sf::Event::KeyPressed>()) {
        return "KeyPressed " + std::to_string(static_cast<int>(pressed->code));
    }
    if (const auto* released = event.getIf<sf::Event::KeyReleased>()) {
        return "KeyReleased " + std::to_string(static_cast<int>(released->code));
    }
    // An event holds one alternative at a time, so at most one of these tests succeeds and their
    // order does not affect the result.
    return event.is<sf::Event::Closed>()        ? "Closed"
           : event.is<sf::Event::Resized>()     ? "Resized"
           : event.is<sf::Event::FocusLost>()   ? "FocusLost"
           : event.is<sf::Event::FocusGained>() ? "FocusGained"
           : event.is<sf::Event::MouseMoved>()  ? "MouseMoved"
                                                : "other";
}

inline bool openFont(sf::Font& font, const std::string& file) {
    // False when the file cannot be loaded. SFML goes on reading the file as glyphs are needed, so
    // it must stay accessible while the font is in use.
    return font.openFromFile(file);
}

inline std::unique_ptr<sf::Text> newText(const sf::String& string, const sf::Font& font,
                                         unsigned size) {
    // The text keeps a pointer to the font, not a copy, so the font must outlive it and stay at
    // the same address.
    return std::make_unique<sf::Text>(font, string, size);
}

inline bool resizeTexture(sf::RenderTexture& texture, unsigned width, unsigned height) {
    return texture.resize({width, height});
}

inline sf::Color pixelAt(const sf::Image& image, unsigned x, unsigned y) {
    // x must be below the image's width and y below its height.
    return image.getPixel({x, y});
}

inline void setIcon(sf::Window& window, const sf::Image& icon) {
    window.setIcon(icon.getSize(), icon.getPixelsPtr());
}
#else

inline sf::VideoMode videoMode(unsigned width, unsigned height, unsigned bitsPerPixel) {
    return sf::VideoMode(width, height, bitsPerPixel);
}

inline std::optional<sf::Event> pollEvent(sf::Window& window) {
    sf::Event event;
    // SFML 2 fills the event only when it returns true; the empty optional stands for false, which
    // ends a caller's polling loop.
    if (window.pollEvent(event)) {
        return event;
    }
    return std::nullopt;
}

inline bool isClosed(const sf::Event& event) {
    return event.type == sf::Event::Closed;
}

// The key that the event presses; Unknown for any other event.
inline sf::Keyboard::Key pressedKey(const sf::Event& event) {
    // event.key shares its storage with the data of other event kinds, so it may be read only
    // after the type has been tested.
    return event.type == sf::Event::KeyPressed ? event.key.code : sf::Keyboard::Key::Unknown;
}

// The event's kind and its key, if any, for the game's input log.
inline std::string describe(const sf::Event& event) {
    switch (event.type) {
        case sf::Event::KeyPressed:
            return "KeyPressed " + std::to_string(static_cast<int>(event.key.code));
        case sf::Event::KeyReleased:
            return "KeyReleased " + std::to_string(static_cast<int>(event.key.code));
        case sf::Event::Closed:
            return "Closed";
        case sf::Event::Resized:
            return "Resized";
        // The focus labels follow SFML 3's names, so LostFocus prints as FocusLost and logs read
        // alike under both versions.
        case sf::Event::LostFocus:
            return "FocusLost";
        case sf::Event::GainedFocus:
            return "FocusGained";
        case sf::Event::MouseMoved:
            return "MouseMoved";
        default:
            return "other";
    }
}

inline bool openFont(sf::Font& font, const std::string& file) {
    return font.loadFromFile(file);
}

inline std::unique_ptr<sf::Text> newText(const sf::String& string, const sf::Font& font,
                                         unsigned size) {
    return std::make_unique<sf::Text>(string, font, size);
}

inline bool resizeTexture(sf::RenderTexture& texture, unsigned width, unsigned height) {
    return texture.create(width, height);
}

inline sf::Color pixelAt(const sf::Image& image, unsigned x, unsigned y) {
    return image.getPixel(x, y);
}

inline void setIcon(sf::Window& window, const sf::Image& icon) {
    window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}

#endif
