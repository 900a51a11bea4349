#pragma once

// Windows on the display: finding them, their class and icon, the game's window and its input.

#include <SFML/Graphics/Image.hpp>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Process.h"

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The ids of the visible windows with this title and class, as they are now. The class tells a
// program's window from the frame that the window manager puts around it under the same title,
// as mutter 48 does.
std::vector<std::string> windowIds(const std::string& title, const std::string& className);
// The id of such a window, waiting up to `seconds` for it; if none comes, the case fails with the
// windows it saw, and the id is empty.
std::string findWindow(const std::string& title, const std::string& className, int seconds = 10);
// The active window and the visible windows, with their titles and classes, for a wait's failure.
std::string windowsSeen();
void focusWindow(const std::string& id);
// Whether X clients see a key that xdotool holds down as held, as the game reads its arrows.
bool simulatedKeySeenAsHeld();
// The window that the window manager calls active, as xdotool names windows; empty if none.
std::string activeWindow();
// The window's class, the second part of its WM_CLASS.
std::string windowClass(const std::string& id);
// The window's _NET_WM_ICON: width, height, then one ARGB value a pixel.
std::vector<unsigned long> windowIcon(const std::string& id);
// That the desktop can tell the window is Vorango's: its class is the menu entry's
// StartupWMClass (on Linux) and, where the window manager reads one, its icon holds the pixels of
// data/icons/vorango-128.png.
void expectKnownAsVorango(const std::string& id);

struct _XDisplay;

// The key and focus events that the X server gives the window `id` from the watch's start, read
// on a connection of the watch's own: where a tap went, when the game seems not to have had it.
class KeyWatch {
public:
    explicit KeyWatch(const std::string& id);
    KeyWatch(const KeyWatch&) = delete;
    KeyWatch& operator=(const KeyWatch&) = delete;
    ~KeyWatch();
    // Those that came since the last call, with the server's times in milliseconds.
    std::string seen();

    bool lost = false;

private:
    _XDisplay* display;
};

// Another program's window that holds the keyboard focus, with the pointer over it on an X11
// desktop; under Wayland it has just had a key.
struct OtherWindow {
    OtherWindow();
    Process client;
    std::string id;
};

// The game that the cases play: the build's, or VORANGO_GAME where the environment names one, as
// the setup program's check does for the game that it installed, whose folder only the install
// tells.
std::string gameProgram();

// The game's window as the player sees it.
class GameWindow {
public:
    // Starts `program` in `directory` and waits for its window; `id` stays empty if none came.
    explicit GameWindow(const std::filesystem::path& directory,
                        const std::string& program = gameProgram());
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    // Closes a game that still runs as a player would. The test fails unless the game then
    // ends with `expectedStatus` and without a sanitizer report among its errors.
    ~GameWindow();

    Geometry geometry() const;
    sf::Image screenshot() const;
    void focus() const;
    void keyDown(const std::string& key) const;
    void keyUp(const std::string& key) const;
    // Held over two frames by default, as a player's slower press is: a slower build's frames
    // last longer.
    void tap(const std::string& key, std::chrono::milliseconds hold = scaled(250)) const;
    // Pointer positions are relative to the window's top-left corner.
    void moveMouse(int x, int y) const;
    void moveMouseMany(int count) const;
    // `key` held while the pointer moves `count` times over the window, whose place is `g`.
    void holdWhileMouseMoves(const std::string& key, int count, const Geometry& g) const;
    void resize(int width, int height) const;
    void closeFromTitleBar() const;

    const std::filesystem::path errors;
    Process game;
    int expectedStatus = 0;
    std::string id;
    // The window's key and focus events from the moment it showed.
    std::unique_ptr<KeyWatch> keys;
};
