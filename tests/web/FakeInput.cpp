// A client of KWin's fake input, for the web tests' real touches and keys: it connects to the
// compositor of WAYLAND_DISPLAY, stays connected, and carries out one command a line from its
// standard input, answering "ok" once the compositor has taken it:
//   down ID X Y, motion ID X Y, up ID, cancel, frame, pointer X Y, key CODE 1|0
// KWin's seat has a touch device only while such a client is connected.

#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "fake-input-client-protocol.h"

namespace {

org_kde_kwin_fake_input* fakeInput = nullptr;

void announced(void*, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
        fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
    }
}

void removed(void*, wl_registry*, uint32_t) {}

const wl_registry_listener listener = {announced, removed};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "fake input: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, nullptr);
    wl_display_roundtrip(display);
    if (fakeInput == nullptr) {
        std::fprintf(stderr, "fake input: the compositor offers no org_kde_kwin_fake_input 4\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "Vorango's tests", "real touches");
    std::string line;
    std::cout << "ready" << std::endl;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        uint32_t id = 0;
        double x = 0, y = 0;
        words >> command;
        if (command == "down" && words >> id >> x >> y) {
            org_kde_kwin_fake_input_touch_down(fakeInput, id, wl_fixed_from_double(x),
                                               wl_fixed_from_double(y));
        } else if (command == "motion" && words >> id >> x >> y) {
            org_kde_kwin_fake_input_touch_motion(fakeInput, id, wl_fixed_from_double(x),
                                                 wl_fixed_from_double(y));
        } else if (command == "up" && words >> id) {
            org_kde_kwin_fake_input_touch_up(fakeInput, id);
        } else if (command == "pointer" && words >> x >> y) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
        } else if (command == "cancel") {
            org_kde_kwin_fake_input_touch_cancel(fakeInput);
        } else if (command == "frame") {
            org_kde_kwin_fake_input_touch_frame(fakeInput);
        } else if (command == "key" && words >> id >> x) {
            org_kde_kwin_fake_input_keyboard_key(fakeInput, id, x != 0 ? 1 : 0);
        } else {
            std::cout << "unknown: " << line << std::endl;
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "fake input: the compositor is gone\n");
            return 1;
        }
        std::cout << "ok" << std::endl;
    }
    wl_display_disconnect(display);
    return 0;
}
