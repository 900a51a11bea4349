"""The tests' own browsers, one class to an engine behind the one interface of `Browser`, and
their own web server on 127.0.0.1 for the served page. VORANGO_ENGINE chooses the engine:
chromium (the default), firefox or webkit."""

import functools
import http.server
import importlib
import os
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

# WebDriver's codes for the keys that the cases press.
KEY_CODES = {"Up": "\ue013", "Down": "\ue015", "Left": "\ue012", "Right": "\ue014",
             "Escape": "\ue00c", "Shift": "\ue008"}
ENGINES = {"chromium": "Chromium", "firefox": "Firefox", "webkit": "WebKit"}


class Gone(AssertionError):
    """A browser that has died, or a driver that no longer answers: the case fails at once,
    with what they said."""


class Cannot(unittest.SkipTest):
    """What an engine or its driver cannot do, and why: the case is skipped there."""


def find(name, setting, packages=None):
    """A program named in the environment variable `setting`, or found on PATH."""
    path = os.environ.get(setting) or shutil.which(name)
    if not path:
        raise RuntimeError(f"{name} not found: install it (Debian: {packages or name}) "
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


class Display:
    """An X server of the browser's own, that stays up between its clients."""

    def __init__(self, folder, size="2560x1600"):
        self.log = open(os.path.join(folder, "xvfb.log"), "w")
        read, write = os.pipe()
        self.process = subprocess.Popen(
            [find("Xvfb", "VORANGO_XVFB", "xvfb"), "-displayfd", str(write), "-screen", "0",
             size + "x24", "-noreset", "-nolisten", "tcp"],
            pass_fds=[write], stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.close()
            with open(self.log.name, errors="replace") as said:
                raise RuntimeError("Xvfb did not start: " + said.read())
        self.name = ":" + number

    def close(self):
        self.process.kill()
        self.process.wait()
        self.log.close()


class Browser:
    """One browser with a profile of its own, that reaches no host but 127.0.0.1 and localhost
    (the tests' host page on another site). Its viewport is 800 x 600 CSS px to begin with.

    Points are CSS px of the top page's viewport; keys are names of KEY_CODES. Scripts run in
    the page, or in the frame that `enter_frame` has entered, as Selenium's execute_script runs
    them: a function's body, with `arguments`."""

    engine = None
    needs_display = False
    # The browser's zoom (`zoom`), which a screenshot may leave out of its pixels.
    zoomed = 1
    # What the engine or its driver cannot do, and why.
    cannot = {}

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix=f"vorango-{self.engine}-")
        self.log = os.path.join(self.folder, "browser.log")
        self.display = None
        try:
            if self.needs_display:
                self.display = Display(self.folder)
            self.start()
            self.viewport(800, 600)
        except BaseException:
            self.close()
            raise

    def environment(self):
        environment = dict(os.environ)
        if self.display:
            environment["DISPLAY"] = self.display.name
            environment.pop("WAYLAND_DISPLAY", None)
        return environment

    def said(self):
        """The end of what the browser and its driver wrote."""
        try:
            with open(self.log, errors="replace") as log:
                return "".join(log.readlines()[-20:])
        except OSError:
            return ""

    def close(self):
        if self.display:
            self.display.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def need(self, what):
        """Skips the case where the engine cannot do `what`."""
        if what in self.cannot:
            raise Cannot(self.cannot[what])

    # What each engine gives.

    def start(self):
        raise NotImplementedError

    def open(self, url):
        """Goes to `url` and waits for its load, in the top page."""
        raise NotImplementedError

    def script(self, source, *arguments):
        raise NotImplementedError

    def screenshot(self):
        """The viewport as PNG, in device pixels, or in device pixels without the zoom."""
        raise NotImplementedError

    def viewport(self, width, height, scale=1, mobile=False):
        """The viewport's size in CSS px and its density; a mobile one is a phone's or a
        tablet's, with touch, turned the way its sides say."""
        raise NotImplementedError

    def keys(self, *steps):
        """("down", key), ("up", key) and ("pause", seconds), in order."""
        raise NotImplementedError

    def keyboard(self, key):
        """A tap of `key` on the compositor's own keyboard, which goes where the focus is; with
        no key, whether there is one."""
        raise Cannot(f"{self.engine}'s cases have no compositor's keyboard")

    def mouse(self, x, y, button=None):
        """Moves the mouse to (x, y), then clicks there with `button` (0 left, 2 right)."""
        raise NotImplementedError

    def touch(self, kind, *points):
        """A touch: kind is start, move, end or cancel; points are (x, y), one for each finger
        still down."""
        raise Cannot(f"{self.engine}'s driver sends no touch")

    def release(self):
        """Lets go of every key, button and finger that the driver holds."""
        raise NotImplementedError

    def enter_frame(self, selector):
        raise NotImplementedError

    def leave_frame(self):
        raise NotImplementedError

    def hide_and_show(self):
        """Hides the page behind a new tab, then closes the tab."""
        raise NotImplementedError

    def zoom(self, percent):
        """A desktop player's zoom of the page, by the browser's own keys (Ctrl + and Ctrl 0)."""
        raise Cannot(f"{self.engine}'s driver reaches no zoom of the browser's")

    def while_hidden(self, source, *arguments):
        """Hides the page behind a new tab, runs a script in it while it is hidden, and shows
        it again; gives the script's result."""
        raise Cannot(f"{self.engine}'s driver runs scripts only in the page in front")

    def errors(self):
        """The console's errors since the last call."""
        raise Cannot(f"{self.engine}'s driver reads no console")

    @classmethod
    def for_touch(cls):
        """A browser of the engine that takes touches."""
        return cls()

    @classmethod
    def for_pads(cls):
        """A browser of the engine with a gamepad that the cases drive (`pad`)."""
        raise Cannot(f"{cls.engine} has no gamepad that a test can drive")

    def pad(self, command, *arguments):
        """The test's gamepad, of the standard mapping with 17 buttons and 4 axes: "add" (which
        gives its index), "button" (index, button, pressed), "axis" (index, axis, value) and
        "remove" (index)."""
        raise Cannot(f"{self.engine} has no gamepad that a test can drive")

    def another(self, scale):
        """A browser of the same engine at another density, where the density is the
        browser's own from its start."""
        raise Cannot(f"{self.engine} has no other density")

    def chromium(self, method, params):
        """A command of the Chrome DevTools Protocol."""
        raise Cannot(f"{self.engine} speaks no Chrome DevTools Protocol")


def start(touch=False, pads=False):
    """The engine that VORANGO_ENGINE names; with `touch`, as it takes touches; with `pads`,
    with a gamepad of the test's."""
    engine = os.environ.get("VORANGO_ENGINE", "chromium")
    if engine not in ENGINES:
        raise RuntimeError(f"VORANGO_ENGINE is {engine!r}, not one of {', '.join(ENGINES)}")
    browser = getattr(importlib.import_module(engine), ENGINES[engine])
    if pads:
        return browser.for_pads()
    return browser.for_touch() if touch else browser()
