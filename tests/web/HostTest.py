"""The page as game hosts show it, in a frame of a page on another site, and as players keep it:
installed, and played offline after one visit."""

import os
import shutil
import sys
import time
import unittest

from browser import Server, eventually
from PageTest import Page
from screen import WHITE, Screen

HOST_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>A game host</title></head>
<body style="margin: 0; height: 3000px; background: #333">
<p style="margin: 0; height: 40px">A game host's page, taller than the window.
<button id="full" onclick="document.getElementById('game').requestFullscreen()">Full screen</button>
<input id="elsewhere" value="a field of the host's"></p>
<iframe id="game" src="{url}" width="800" height="600" {attributes}
        style="display: block; border: 0; margin-left: 30px"></iframe>
</body></html>
"""


class Framed(Page):
    """The game served from 127.0.0.1, the host page from localhost: two sites."""

    def setUp(self):
        super().setUp()
        self.host_folder = os.path.join(self.folder, "host")
        os.makedirs(self.host_folder, exist_ok=True)
        self.host = Server(self.host_folder)
        self.addCleanup(self.host.close)
        self.browser.viewport(1024, 768)

    def open_in_frame(self, attributes='allow="fullscreen"'):
        with open(os.path.join(self.host_folder, "host.html"), "w") as page:
            page.write(HOST_PAGE.format(url=self.server.url + "page/index.html",
                                        attributes=attributes))
        self.browser.open(self.host.url.replace("127.0.0.1", "localhost") + "host.html")
        self.offset = tuple(self.rect("#game")[:2])
        self.browser.enter_frame("#game")
        self.assertTrue(eventually(self.stats, 10), "no frame in the host's frame")

    def in_host(self, what):
        """What `what()` gives in the host page, out of the game's frame."""
        self.browser.leave_frame()
        try:
            return what()
        finally:
            self.browser.enter_frame("#game")

    def click(self, selector):
        """A click of the host page's element, at its middle."""
        left, top, width, height = self.in_host(lambda: self.rect(selector))
        self.browser.mouse(left + width / 2, top + height / 2, button=0)

    def click_the_picture(self):
        self.click("#game")

    def host_scroll(self):
        return self.in_host(lambda: self.script("return [scrollX, scrollY]"))

    def leave_full_screen(self):
        self.browser.leave_frame()
        self.script("if (document.fullscreenElement) document.exitFullscreen()")
        self.assertTrue(eventually(lambda: not self.script("return !!document.fullscreenElement"),
                                   30), "full screen was not left")


class Host(Framed):
    def test_after_a_click_the_arrows_steer_and_the_host_page_never_scrolls(self):
        self.expect_first_frame(self.start_with_all_fruits_visible(open_page=self.open_in_frame))
        self.click_the_picture()
        self.set_off(2)
        for key in ("Down", "Up", "Right", "Left", "Down"):
            self.tap(key)
        self.assertEqual(self.host_scroll(), [0, 0])
        self.tap("Escape")
        self.assertTrue(eventually(lambda: self.stats()["ended"]), "Escape did not end the game")
        self.assertEqual(self.host_scroll(), [0, 0])

    def test_a_frame_that_forbids_gamepads_plays_by_the_keys(self):
        self.open_in_frame("allow=\"gamepad 'none'\"")
        forbidden = self.script(
            "try { navigator.getGamepads(); return null; } catch (error) { return error.name; }")
        if not forbidden:
            self.skipTest(f"{self.browser.engine} gives a frame gamepads whatever its host allows")
        self.click_the_picture()
        self.set_off(2)

    def test_the_hosts_full_screen_fills_the_screen_and_leaving_it_goes_on_with_the_game(self):
        self.browser.need("full screen")
        self.open_in_frame()
        # A case that fails in full screen leaves it: a browser may resize no viewport there.
        self.addCleanup(self.leave_full_screen)
        self.click("#full")
        self.assertTrue(eventually(lambda: self.in_host(lambda: self.script(
            "return document.fullscreenElement === document.getElementById('game')"))),
            "the host's frame did not go full screen")
        self.offset = (0, 0)
        # The largest 4:3 of the screen, whatever size the engine gives its full screen, once
        # the frame keeps a size across a screenshot: a browser may pass through others on its
        # way there, and a screenshot of the whole screen may take seconds on a loaded machine.
        def filled():
            size = self.script("return [innerWidth, innerHeight]")
            screen = self.look()
            # Drawn again at that size too: WebKitGTK's screenshot may lag the relayout.
            line = (600, 0, 6, 600)
            if size[0] > 800 and screen.width == min(size[0], size[1] * 4 // 3) and \
                    screen.count(WHITE, line) == len(screen.device_pixels(line)) and \
                    self.script("return [innerWidth, innerHeight]") == size:
                return screen, size
            return None
        found = eventually(filled, 30)
        self.assertIsNotNone(found, "the picture does not fill the screen")
        screen, size = found
        self.assertEqual((screen.left * 2 + screen.width, screen.height),
                         (size[0], screen.width * 3 // 4))
        self.expect_panel(screen)
        # A browser takes the first Escape to leave full screen, and the page never hears of
        # it: the picture goes back into the frame, and the game goes on.
        self.in_host(lambda: self.script("document.exitFullscreen()"))
        self.offset = tuple(self.in_host(lambda: self.rect("#game"))[:2])
        screen = eventually(lambda: (lambda s: s if s.width == 800 else None)(self.look()), 30)
        self.assertIsNotNone(screen, "the picture did not go back into the frame")
        self.assertFalse(self.stats()["ended"])
        self.click_the_picture()
        self.set_off(2)
        self.tap("Escape")
        self.assertTrue(eventually(lambda: self.stats()["ended"]), "Escape did not end the game")

    def test_a_key_let_go_outside_the_frame_is_let_go(self):
        self.browser.need("focus")
        self.open_in_frame()
        self.click_the_picture()
        self.hold_down_until_the_game_starts_again()
        # The focus goes to the host's field for real, and Down is let go there; the driver
        # stays in the host page meanwhile, as entering a frame may give the frame the focus.
        self.browser.leave_frame()
        left, top, width, height = self.rect("#elsewhere")
        self.browser.mouse(left + width / 2, top + height / 2, button=0)
        self.assertTrue(eventually(lambda: self.script("return document.activeElement.id") ==
                                   "elsewhere"), "the host's field has no focus")
        self.browser.keys(("up", "Down"))
        self.browser.enter_frame("#game")
        screen = self.look()
        self.click_the_picture()
        self.move_over_the_picture()
        self.frames_go_by()
        self.assertEqual(self.board(self.look()), self.board(screen), "Down is still held")

    def test_a_sandboxed_frame_shows_the_texts_and_plays_without_service_workers(self):
        # Its origin is opaque: it may fetch none of the page's files, nor register a worker.
        screen = self.start_with_all_fruits_visible(
            open_page=lambda: self.open_in_frame('sandbox="allow-scripts"'))
        self.assertEqual(self.script("return window.origin"), "null")
        self.expect_first_frame(screen)
        self.click_the_picture()
        self.set_off(2)


class TouchedHost(Framed):
    """The host's frame on a touch screen."""
    touch = True

    def test_a_swipe_on_the_picture_gives_the_game_the_keys(self):
        self.browser.viewport(1024, 768, mobile=True)
        self.addCleanup(self.browser.release)
        self.open_in_frame()
        self.in_host(lambda: self.script("document.getElementById('elsewhere').focus()"))
        self.assertEqual(self.in_host(lambda: self.script("return document.activeElement.id")),
                         "elsewhere")
        # A swipe makes no click that would focus the frame, as a tap does; to the left, into
        # the wall beside the standing snake.
        screen = self.look()
        left, top, width, height = self.rect("#game")
        x, y = self.offset[0] + left + width / 2, self.offset[1] + top + height / 2
        self.browser.touch("start", (x, y))
        self.browser.touch("move", (x - 60, y))
        self.browser.touch("end")
        self.reset(screen)
        self.set_off(2)

    def test_a_tap_on_the_picture_gives_the_game_the_keyboard(self):
        self.browser.keyboard(None)
        self.addCleanup(self.browser.release)
        self.open_in_frame()
        # A first touch shows the arrows, which lay the picture out anew: measured after it.
        box = self.rect("#game")
        self.browser.touch("start", (self.offset[0] + box[0] + box[2] / 2,
                                     self.offset[1] + box[1] + box[3] / 2))
        self.browser.touch("end")
        self.assertTrue(eventually(lambda: self.rect("#arrows")[2] > 0), "no arrows after a tap")
        start = self.start_where(lambda s: self.line_is_free(s, False))
        # Measured once the page has laid the picture out anew for the arrows, which a loaded
        # browser may do some frames after it shows them: the new game's resets have taken many.
        left, top, width, height = self.rect("#game")
        scale = self.script("return devicePixelRatio")
        self.script("window.vorangoKeys = [];"
                    "addEventListener('keydown', e => vorangoKeys.push(e.code), true);")
        # From here on the host's page alone: a driver that enters a frame focuses it.
        self.browser.leave_frame()
        self.script("document.getElementById('elsewhere').focus()")
        frame = self.rect("#game")
        self.browser.touch("start", (frame[0] + left + width / 2, frame[1] + top + height / 2))
        self.browser.touch("end")
        self.assertTrue(eventually(lambda: self.script(
            "return document.activeElement.id") == "game", 10),
            f"the tap left the focus with the host's "
            f"{self.script('return document.activeElement.id')!r}")
        # A key of the compositor's, which goes where the focus is, and the picture read where
        # the frame shows it.
        self.browser.keyboard("Down")
        look = lambda: Screen(self.browser.screenshot(), [round(v * scale) for v in (  # noqa: E731
            frame[0] + left, frame[1] + top, width, height)])
        sent, seen = time.monotonic(), []

        def moved():
            screen = look()
            seen.append((round(time.monotonic() - sent, 1), screen.snake()))
            # Down the free column into the wall takes 3 s, which two screenshots of a loaded
            # browser may span: then the game stands again, among new fruits.
            return self.head_on_line(screen, False) >= 1 or (
                screen.snake() == [(0, 0)] and screen.fruits() != start.fruits())

        if eventually(moved):
            if seen[-1][1] == [(0, 0)]:
                print(f"\nthe tap's move showed only as the game's new start, in the "
                      f"screenshots (seconds after the key, snake) {seen}", file=sys.stderr)
        else:
            board = self.board(look())
            self.browser.enter_frame("#game")
            keys = self.script("return vorangoKeys")
            # Whether the game still ran its frames, and what the page made of the key.
            frames = self.stats()["frames"]
            state = self.script("return [document.hidden, document.hasFocus(), "
                                "document.activeElement.id, typeof vorango === 'undefined' "
                                "? null : JSON.stringify(vorango.held)]")
            runs = eventually(lambda: self.stats()["frames"] > frames + 2, 5)
            self.fail(f"the tap did not give the game the keys: the screenshots {seen}; the "
                      f"game at frame {frames}, {'running on' if runs else 'stopped'}; hidden, "
                      f"focused, the focus and the keys held: {state}; the frame had {keys}, the "
                      f"board {board} in the picture's box {[left, top, width, height]}, as "
                      f"the frame reads it {self.board(self.look())} in {self.rect('#game')}")


class FirstVisit(Page):
    """A first visit: nothing cached, a slow CPU, and an origin of its own, where no service
    worker answers."""

    # The sum of a load's layout shifts that no input caused, and what moved.
    SHIFTS = """
        return new Promise(function(done) {
        var total = 0, moved = [];
        new PerformanceObserver(function(list) {
          list.getEntries().forEach(function(entry) {
            if (entry.hadRecentInput) return;
            total += entry.value;
            entry.sources.forEach(function(source) {
              var r = source.previousRect, n = source.currentRect;
              moved.push([source.node ? source.node.id || source.node.nodeName : '?',
                          [r.x, r.y, r.width, r.height], [n.x, n.y, n.width, n.height]]);
            });
          });
        }).observe({type: 'layout-shift', buffered: true});
        setTimeout(function() { done([total, moved]); }, 500);
        });"""

    def test_the_picture_is_laid_out_once(self):
        self.browser.chromium("Network.enable", {})
        self.browser.chromium("Network.setCacheDisabled", {"cacheDisabled": True})
        self.browser.chromium("Emulation.setCPUThrottlingRate", {"rate": 4})
        self.addCleanup(self.browser.chromium, "Emulation.setCPUThrottlingRate", {"rate": 1})
        self.addCleanup(self.browser.chromium, "Network.setCacheDisabled",
                        {"cacheDisabled": False})
        # The page without its script, as a first paint before the script has run shows it.
        unscripted = os.path.join(self.folder, "no-script")
        if not os.path.isdir(unscripted):
            shutil.copytree(os.path.join(self.folder, "page"), unscripted)
            os.remove(os.path.join(unscripted, "vorango.js"))
        host_folder = os.path.join(self.folder, "first-visit-host")
        os.makedirs(host_folder, exist_ok=True)
        host = Server(host_folder)
        self.addCleanup(host.close)

        def load(framed, url):
            """Opens `url`, in the host's frame if `framed`, and gives the canvas's box."""
            self.browser.leave_frame()
            if framed:
                with open(os.path.join(host_folder, "host.html"), "w") as page:
                    page.write(HOST_PAGE.format(url=url, attributes=""))
                self.browser.open(host.url.replace("127.0.0.1", "localhost") + "host.html")
                self.browser.enter_frame("#game")
            else:
                self.browser.open(url)
            self.assertTrue(eventually(lambda: self.script("return document.readyState") ==
                                       "complete", 30), "the page does not load")
            return self.rect("#game")

        for name, viewport, framed in (("phone", (390, 844, 3, True), False),
                                       ("phone lying", (844, 390, 3, True), False),
                                       ("tablet", (820, 1180, 2, True), False),
                                       ("host frame", (1024, 768, 1, False), True),
                                       ("window", (1920, 1080, 1, False), False)):
            with self.subTest(name):
                self.browser.viewport(*viewport[:3], mobile=viewport[3])
                origin = Server(unscripted)
                try:
                    before = load(framed, origin.url + "index.html")
                finally:
                    origin.close()
                # A first visit, on an origin of its own that no service worker has seen.
                origin = Server(os.path.join(self.folder, "page"))
                try:
                    load(framed, origin.url + "index.html")
                    self.assertTrue(eventually(self.stats, 30), "no frame")
                    self.frames_go_by()
                    after = self.rect("#game")
                    total, moved = self.script(self.SHIFTS)
                finally:
                    origin.close()
                # The script only puts the edges on whole device pixels.
                for edge, (first, last) in zip(("left", "top", "width", "height"),
                                               zip(before, after)):
                    self.assertAlmostEqual(first, last, delta=1, msg=f"{edge}: {before}, {after}")
                self.assertLess(total, 0.001, moved)


class Offline(Page):
    """Each case serves a copy of the page on a port, so an origin, of its own."""

    def setUp(self):
        super().setUp()
        self.served = os.path.join(self.folder, "served-" + self.id().rsplit(".", 1)[1])
        shutil.copytree(os.path.join(self.folder, "page"), self.served)
        self.origin = Server(self.served)
        self.addCleanup(self.origin.close)
        self.url = self.origin.url + "index.html"

    def visit(self):
        """Opens the served page and waits until its service worker serves it."""
        self.open(self.url)
        self.assertTrue(eventually(lambda: self.script(
            "return !!navigator.serviceWorker.controller"), 10), "no service worker took the page")

    def test_after_one_visit_it_plays_with_the_server_gone(self):
        self.visit()
        self.origin.close()
        screen = self.start_with_all_fruits_visible(self.url)
        self.expect_first_frame(screen)
        self.set_off(2)

    def test_while_online_a_visit_plays_what_the_server_has_now(self):
        self.visit()
        index = os.path.join(self.served, "index.html")
        with open(index) as page:
            text = page.read()
        dated = os.stat(index).st_mtime
        with open(index, "w") as page:
            page.write(text.replace("<body>", '<body data-visit="2">'))
        # Newer than the copy that the browser keeps, as the server's validator is the file's
        # time in seconds, and the zip's files bear the changelog's, which may be later today.
        os.utime(index, (dated + 10, dated + 10))
        visit = "return document.body.dataset.visit || '1'"
        self.open(self.url)
        self.assertEqual(self.script(visit), "2")
        self.origin.close()
        self.open(self.url)
        self.assertEqual(self.script(visit), "2", "the cache kept the old page")

    def test_chromium_finds_it_installable(self):
        self.visit()
        manifest = self.browser.chromium("Page.getAppManifest", {})
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"), manifest)
        self.assertEqual(manifest["errors"], [])
        self.assertEqual(self.browser.chromium("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})

    def test_from_its_folder_it_registers_nothing_and_logs_no_error(self):
        self.console()
        self.open()
        self.assertEqual(self.script(
            "return [document.querySelectorAll('link[rel=manifest]').length,"
            " navigator.serviceWorker ? 'worker' : 'none']")[0], 0)
        self.frames_go_by()
        self.assertEqual(self.browser.errors(), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
