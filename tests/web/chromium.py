"""Headless Chromium, driven by ChromeDriver through Selenium; its phones, densities and touch
come from the Chrome DevTools Protocol."""

import os

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service

from browser import Cannot, Gone, find
from selenium_driver import SeleniumBrowser


class Chromium(SeleniumBrowser):
    engine = "chromium"

    @classmethod
    def for_pads(cls):
        raise Cannot("Chromium has no DevTools command or switch that feeds a gamepad, and a "
                     "stand-in for navigator.getGamepads would test the page, not the engine")

    def zoom(self, percent):
        raise Cannot("headless Chromium has no zoom of its own: Ctrl + belongs to a browser "
                     "window, which headless has not, and DevTools' scale factors are a "
                     "density or a pinch, not a zoom")

    def start(self):
        options = webdriver.ChromeOptions()
        options.binary_location = find("chromium", "VORANGO_CHROMIUM")
        arguments = ["--headless=new", "--enable-unsafe-swiftshader", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--hide-scrollbars", "--disable-gpu",
                     "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost",
                     "--user-data-dir=" + os.path.join(self.folder, "profile"),
                     # ChromeDriver would reach a port at "localhost", which resolves to nothing
                     # where no /etc/hosts names it.
                     "--remote-debugging-pipe"]
        # Chromium's sandbox will not start as root; players are not root.
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        for argument in arguments:
            options.add_argument(argument)
        service = Service(find("chromedriver", "VORANGO_CHROMEDRIVER", "chromium-driver"),
                          log_path=self.log)
        try:
            self.driver = webdriver.Chrome(service=service, options=options)
        except WebDriverException as error:
            raise Gone(f"Chromium did not start: {error.msg}\n{self.said()}") from None

    def chromium(self, method, params):
        return self.call(self.driver.execute_cdp_cmd, method, params)

    def viewport(self, width, height, scale=1, mobile=False):
        orientation = "portraitPrimary" if height >= width else "landscapePrimary"
        self.chromium("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile,
            "screenOrientation": {"type": orientation, "angle": 0 if height >= width else 90}})
        self.chromium("Emulation.setTouchEmulationEnabled", {
            "enabled": mobile, "maxTouchPoints": 5 if mobile else 1})

    def touch(self, kind, *points):
        self.chromium("Input.dispatchTouchEvent", {
            "type": "touch" + kind.capitalize(),
            "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})
        self.touching = kind in ("start", "move")

    def release(self):
        # The fingers are the DevTools protocol's, apart from WebDriver's actions.
        super().release()
        if getattr(self, "touching", False):
            self.touch("cancel")

    def errors(self):
        return [entry["message"] for entry in self.call(self.driver.get_log, "browser")
                if entry["level"] == "SEVERE"]
