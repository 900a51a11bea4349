"""The tests' own headless Chromium, driven by ChromeDriver through Selenium, and their own web
server on 127.0.0.1 for the served page."""

import functools
import http.server
import os
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service


def find(name, setting):
    """A program named in the environment variable `setting`, or found on PATH."""
    path = os.environ.get(setting) or shutil.which(name)
    if not path:
        raise RuntimeError(f"{name} not found: install it (Debian: chromium, chromium-driver) "
                           f"or name it in {setting}")
    return path


def eventually(condition, timeout=5.0):
    """Polls `condition` every 20 ms until it gives a true value, which it returns, or until
    `timeout` seconds pass; then None."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(0.02)


class Server:
    """Serves one folder on 127.0.0.1, on a port of its own."""

    class Handler(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    def __init__(self, folder):
        handler = functools.partial(Server.Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """A headless Chromium with a profile of its own, that resolves no host but 127.0.0.1 and
    localhost, the tests' host page on another site."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="vorango-browser-")
        self.log = os.path.join(self.folder, "chromedriver.log")
        options = webdriver.ChromeOptions()
        options.binary_location = find("chromium", "VORANGO_CHROMIUM")
        arguments = ["--headless=new", "--enable-unsafe-swiftshader", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--hide-scrollbars", "--disable-gpu",
                     "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost",
                     "--user-data-dir=" + os.path.join(self.folder, "profile")]
        # Chromium's sandbox will not start as root; players are not root.
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        for argument in arguments:
            options.add_argument(argument)
        service = Service(find("chromedriver", "VORANGO_CHROMEDRIVER"), log_path=self.log)
        try:
            self.driver = webdriver.Chrome(service=service, options=options)
        except WebDriverException as error:
            raise RuntimeError(f"Chromium did not start: {error.msg}\n{self.said()}") from None
        self.viewport(800, 600)

    def said(self):
        """The end of what ChromeDriver and Chromium wrote."""
        try:
            with open(self.log, errors="replace") as log:
                return "".join(log.readlines()[-20:])
        except OSError:
            return ""

    def viewport(self, width, height, scale=1, mobile=False):
        """The viewport's size in CSS px; a mobile one is a phone's or a tablet's, with touch,
        turned the way its sides say."""
        orientation = "portraitPrimary" if height >= width else "landscapePrimary"
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile,
            "screenOrientation": {"type": orientation, "angle": 0 if height >= width else 90}})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {
            "enabled": mobile, "maxTouchPoints": 5 if mobile else 1})

    def touch(self, kind, *points):
        """A touch event: kind is start, move, end or cancel; points are (x, y) in CSS px of
        the viewport, one for each finger still down."""
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": "touch" + kind.capitalize(),
            "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)]})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)
