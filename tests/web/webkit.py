"""WebKitGTK, Safari's engine: its MiniBrowser, driven by WebKitWebDriver through Selenium, in
an X server of its own. The viewport is the window's, less the window's own bars; the density
is GDK_SCALE's, set when the browser starts."""

import glob
import inspect
import os

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.webkitgtk.options import Options
from selenium.webdriver.webkitgtk.service import Service

from browser import Cannot, Gone, find
from selenium_driver import SeleniumBrowser


DEAD_PROXY = "127.0.0.1:9"


def minibrowser():
    found = (os.environ.get("VORANGO_MINIBROWSER") or
             next(iter(sorted(glob.glob("/usr/lib/*/webkit*gtk-*/MiniBrowser"))), None))
    if not found:
        raise RuntimeError("MiniBrowser not found: install it (Debian: webkit2gtk-driver) "
                           "or name it in VORANGO_MINIBROWSER")
    return found


class WebKit(SeleniumBrowser):
    engine = "webkit"
    needs_display = True

    def __init__(self, scale=1):
        self.scale = scale
        super().__init__()

    def environment(self):
        environment = super().environment()
        environment["GDK_SCALE"] = str(self.scale)
        environment["GDK_BACKEND"] = "x11"
        return environment

    def start(self):
        options = Options()
        options.binary_location = minibrowser()
        # Without it, the driver finds no browser that it may drive.
        options.add_argument("--automation")
        # Nothing but 127.0.0.1 and localhost: the rest goes to a proxy that is not there. An
        # automation session keeps no data past its end.
        options.add_argument("--proxy=http://" + DEAD_PROXY)
        options.add_argument("--ignore-host=127.0.0.1")
        options.add_argument("--ignore-host=localhost")
        driver = find("WebKitWebDriver", "VORANGO_WEBKITDRIVER", "webkit2gtk-driver")
        try:
            if "service" in inspect.signature(webdriver.WebKitGTK).parameters:
                # Selenium 4.10 and later, as Debian 13 has: the driver's service is given.
                self.driver = webdriver.WebKitGTK(options=options, service=Service(
                    executable_path=driver, log_output=self.log, env=self.environment()))
            else:
                self.driver = self.start_as_selenium_4_8(driver, options)
        except WebDriverException as error:
            raise Gone(f"WebKitGTK did not start: {error.msg}\n{self.said()}") from None
        self.call(self.driver.get, "about:blank")
        self.bars = self.script("return [outerWidth - innerWidth, outerHeight - innerHeight]")

    def start_as_selenium_4_8(self, driver, options):
        # The driver, and the browser that it starts, take this process's environment.
        saved = dict(os.environ)
        os.environ.update(self.environment())
        try:
            return webdriver.WebKitGTK(executable_path=driver, options=options,
                                       service_log_path=self.log)
        finally:
            os.environ.clear()
            os.environ.update(saved)

    def another(self, scale):
        return WebKit(scale)

    def viewport(self, width, height, scale=None, mobile=False):
        if mobile:
            raise Cannot("WebKitGTK's driver emulates no phone: no touch, no coarse pointer")
        if scale not in (None, self.scale):
            raise Cannot(f"WebKitGTK's density is GDK_SCALE's, {self.scale}, set when it starts")
        self.call(self.driver.set_window_rect, 0, 0, width + self.bars[0], height + self.bars[1])
        inner = self.script("return [innerWidth, innerHeight]")
        if inner != [width, height]:
            raise Cannot(f"MiniBrowser's window makes a viewport of {inner[0]} x {inner[1]} "
                         f"CSS px, not {width} x {height}")
