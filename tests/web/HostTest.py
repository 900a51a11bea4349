"""The page as game hosts show it, in a frame of a page on another site, and as players keep it:
installed, and played offline after one visit."""

import os
import shutil
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from browser import Server, eventually
from PageTest import Page

HOST_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>A game host</title></head>
<body style="margin: 0; height: 3000px; background: #333">
<p style="margin: 0; height: 40px">A game host's page, taller than the window.</p>
<iframe id="game" src="{url}" width="800" height="600" {attributes}
        style="display: block; border: 0; margin-left: 30px"></iframe>
</body></html>
"""


class Host(Page):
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
        try:
            self.driver.get(self.host.url.replace("127.0.0.1", "localhost") + "host.html")
            frame = self.driver.find_element(By.ID, "game")
            self.offset = tuple(self.rect("#game")[:2])
            self.driver.switch_to.frame(frame)
        except Exception as error:
            self.fail(f"the host page did not open: {error}\n{self.browser.said()}")
        self.assertTrue(eventually(self.stats, 10), "no frame in the host's frame")
        return frame

    def host_script(self, source):
        """Runs in the host page, as from a click of the player's: a full-screen button."""
        return self.driver.execute_cdp_cmd("Runtime.evaluate", {
            "expression": source, "userGesture": True, "awaitPromise": True})["result"].get("value")

    def click_the_picture(self):
        self.driver.switch_to.default_content()
        ActionChains(self.driver).move_to_element(
            self.driver.find_element(By.ID, "game")).click().perform()
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "game"))

    def host_scroll(self):
        self.driver.switch_to.default_content()
        scroll = self.script("return [scrollX, scrollY]")
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "game"))
        return scroll

    def test_after_a_click_the_arrows_steer_and_the_host_page_never_scrolls(self):
        self.open_in_frame()
        self.expect_first_frame(self.look())
        self.click_the_picture()
        self.set_off(2)
        for key in ("Down", "Up", "Right", "Left", "Down"):
            self.tap(key)
        self.assertEqual(self.host_scroll(), [0, 0])
        self.tap("Escape")
        self.assertTrue(eventually(lambda: self.stats()["ended"]), "Escape did not end the game")
        self.assertEqual(self.host_scroll(), [0, 0])

    def test_the_hosts_full_screen_fills_the_screen_and_leaving_it_goes_on_with_the_game(self):
        self.open_in_frame()
        self.click_the_picture()
        self.driver.switch_to.default_content()
        self.assertEqual(self.host_script(
            "document.getElementById('game').requestFullscreen().then(() => 'full')"), "full")
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "game"))
        self.offset = (0, 0)
        screen = eventually(lambda: (lambda s: s if s.width == 1024 else None)(self.look()))
        self.assertIsNotNone(screen, "the picture does not fill the screen")
        self.assertEqual((screen.left, screen.top, screen.height), (0, 0, 768))
        self.expect_panel(screen)
        # Chromium takes the first Escape to leave full screen, and the page never hears of it:
        # the picture goes back into the frame, and the game goes on.
        self.driver.switch_to.default_content()
        self.host_script("document.exitFullscreen().then(() => 'left')")
        self.offset = tuple(self.rect("#game")[:2])
        self.driver.switch_to.frame(self.driver.find_element(By.ID, "game"))
        screen = eventually(lambda: (lambda s: s if s.width == 800 else None)(self.look()))
        self.assertIsNotNone(screen, "the picture did not go back into the frame")
        self.assertFalse(self.stats()["ended"])
        self.click_the_picture()
        self.set_off(2)
        self.tap("Escape")
        self.assertTrue(eventually(lambda: self.stats()["ended"]), "Escape did not end the game")

    def test_a_frame_that_forbids_service_workers_still_plays(self):
        self.open_in_frame('sandbox="allow-scripts"')
        self.assertEqual(self.script("return window.origin"), "null")
        self.click_the_picture()
        self.set_off(2)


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
        with open(index, "w") as page:
            page.write(text.replace("<body>", '<body data-visit="2">'))
        visit = "return document.body.dataset.visit || '1'"
        self.open(self.url)
        self.assertEqual(self.script(visit), "2")
        self.origin.close()
        self.open(self.url)
        self.assertEqual(self.script(visit), "2", "the cache kept the old page")

    def test_chromium_finds_it_installable(self):
        self.visit()
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"), manifest)
        self.assertEqual(manifest["errors"], [])
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})

    def test_from_its_folder_it_registers_nothing_and_logs_no_error(self):
        self.driver.get_log("browser")
        self.open()
        self.assertEqual(self.script(
            "return [document.querySelectorAll('link[rel=manifest]').length,"
            " navigator.serviceWorker ? 'worker' : 'none']")[0], 0)
        self.frames_go_by()
        errors = [entry["message"] for entry in self.driver.get_log("browser")
                  if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
