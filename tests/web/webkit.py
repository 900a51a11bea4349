"""WebKitGTK, Safari's engine: its MiniBrowser, driven by WebKitWebDriver through Selenium, in
an X server of its own. The viewport is the window's, less the window's own bars; the density
is GDK_SCALE's, set when the browser starts.

For touch, it runs in a Wayland session of KWin of its own instead (kwin.py), whose fake input
sends real touches, at the output's whole scale: a phone is a window of the phone's CSS size,
or of MiniBrowser's narrowest, at that density. Keys and reads still go through the driver.

For the gamepad cases, it runs in such a session too, as WebKitGTK gives a pad's input to the
active window alone, with tests/web/StandInPad.c found first for libmanette."""

import glob
import inspect
import os

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.webkitgtk.options import Options
from selenium.webdriver.webkitgtk.service import Service

from browser import Cannot, Gone, eventually, find
from selenium_driver import SeleniumBrowser


DEAD_PROXY = "127.0.0.1:9"
# The density of the touch session: the phones' 1.5 is not a whole scale.
TOUCH_SCALE = 2
# What the page's touch events were, the last one's type and its touches' points, recorded
# before the page's own listeners see them: the point where the compositor's fingers and the
# driver's reads agree.
RECORD_TOUCHES = """
  if (window.vorangoTouches) return;
  window.vorangoTouches = {count: 0};
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
    window.addEventListener(type, function(event) {
      var record = window.vorangoTouches;
      record.count += 1;
      record.type = type;
      record.touches = [].map.call(event.touches, function(t) { return [t.clientX, t.clientY]; });
      // The last few, with the fingers that each changed, for a failure's message.
      record.log = (record.log || []).slice(-11).concat([[type].concat([].map.call(
          event.changedTouches, function(t) { return [t.identifier, t.clientX, t.clientY]; }))]);
    }, {capture: true, passive: true});
  });"""
# The viewport's middle, with the page's canvas taking no mouse moves meanwhile, so that the
# probe's move tells the game nothing; and the points of the moves seen there since.
PROBE_POINT = """
  window.vorangoPointer = [];
  if (!window.vorangoProbing) {
    window.vorangoProbing = true;
    window.addEventListener('mousemove', function(event) {
      window.vorangoPointer.push([event.clientX, event.clientY]);
    }, {capture: true, passive: true});
  }
  var canvas = document.getElementById('game');
  if (canvas) canvas.style.pointerEvents = 'none';
  return [Math.round(innerWidth / 2), Math.round(innerHeight / 2)];"""
PROBED = """
  var canvas = document.getElementById('game');
  if (canvas) canvas.style.pointerEvents = '';"""


# evdev's codes for the keys that the compositor's keyboard taps.
EVDEV_KEYS = {"Up": 103, "Left": 105, "Right": 106, "Down": 108}
# The pads that the page sees, by index.
PADS = "return [].filter.call(navigator.getGamepads(), Boolean).map(p => p.index)"
# evdev's codes for the standard mapping's D-pad (BTN_DPAD_*) and left stick (ABS_X, ABS_Y).
PAD_BUTTONS = {12: 0x220, 13: 0x221, 14: 0x222, 15: 0x223}
PAD_AXES = {0: 0, 1: 1}


def stand_in_pad():
    found = os.environ.get("VORANGO_STAND_IN_PAD")
    if not found:
        raise Cannot("no stand-in gamepad library: the test preset builds it and names it in "
                     "VORANGO_STAND_IN_PAD")
    return found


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

    @classmethod
    def for_pads(cls):
        # A pad's input goes to the active window alone, which a bare X server has not.
        return cls(TOUCH_SCALE, touch=True, pads=True)

    def __init__(self, scale=1, touch=False, pads=False):
        self.scale = scale
        self.pads = pads
        self.fifo = None
        self.session = None
        self.fingers = []
        self.on_a_frame = False
        # The viewports that this browser has given.
        self.sizes = set()
        self.offset = None
        self.needs_display = not touch
        self.touchable = touch
        super().__init__()

    @classmethod
    def for_touch(cls):
        return cls(TOUCH_SCALE, touch=True)

    def environment(self):
        environment = super().environment()
        if self.session:
            environment.pop("DISPLAY", None)
            environment.update(self.session.browser_environment())
        else:
            environment["GDK_SCALE"] = str(self.scale)
            environment["GDK_BACKEND"] = "x11"
        if self.pads:
            # The UI process reads its pads through the stand-in instead of libmanette.
            folder = os.path.dirname(stand_in_pad())
            environment["LD_LIBRARY_PATH"] = ":".join(
                filter(None, [folder, environment.get("LD_LIBRARY_PATH")]))
            environment["VORANGO_PAD_FIFO"] = os.path.join(self.folder, "pad")
        return environment

    def close(self):
        if self.fifo is not None:
            os.close(self.fifo)
        try:
            super().close()
        finally:
            if self.session:
                self.session.close()

    def start(self):
        if self.pads:
            os.mkfifo(os.path.join(self.folder, "pad"))
        if self.touchable:
            from kwin import Session
            self.session = Session(self.folder, self.scale)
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

    def pad(self, command, *arguments):
        # The stand-in drives its newest pad, with evdev's codes for the standard buttons.
        if self.fifo is None:
            # Read and write, as the stand-in opens it: no wait for the other end.
            self.fifo = os.open(os.path.join(self.folder, "pad"), os.O_RDWR)
        if command == "add":
            before = self.script(PADS)
            # A pad shows to the page from its first press: its A's, which the game ignores.
            os.write(self.fifo, b"add\nbutton 304 1\nbutton 304 0\n")
            # A list, as the first index, 0, is no true value.
            new = eventually(lambda: [i for i in self.script(PADS) if i not in before], 10)
            if not new:
                raise Gone(f"the stand-in's pad never reached the page\n{self.said()}")
            return new[0]
        if command == "button":
            line = f"button {PAD_BUTTONS[arguments[1]]} {int(arguments[2])}"
        elif command == "axis":
            line = f"axis {PAD_AXES[arguments[1]]} {arguments[2]}"
        else:
            line = "remove"
        os.write(self.fifo, line.encode() + b"\n")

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
        return WebKit(scale, touch=self.touchable)

    def viewport(self, width, height, scale=None, mobile=False):
        if mobile and not self.session:
            raise Cannot("WebKitGTK's driver emulates no phone: no touch, no coarse pointer")
        # A phone's density that is no whole scale plays at the session's.
        if mobile and scale is not None and scale != int(scale) and scale < self.scale:
            scale = self.scale
        if scale not in (None, self.scale):
            raise Cannot(f"WebKitGTK's density is its session's, {self.scale}, set when it starts")
        self.call(self.driver.set_window_rect, 0, 0, width + self.bars[0], height + self.bars[1])
        inner = eventually(lambda: (lambda i: i if i[1] == height and i[0] >= width else None)(
            self.script("return [innerWidth, innerHeight]")), 5) or \
            self.script("return [innerWidth, innerHeight]")
        # MiniBrowser's window is never narrower than its toolbar: a phone is that wide.
        if inner != [width, height] and not (mobile and inner[1] == height and inner[0] > width):
            said = (f"MiniBrowser's window makes a viewport of {inner[0]} x {inner[1]} CSS px, "
                    f"not {width} x {height}")
            # A size that this browser has given before is no gap of the engine's: a case has
            # left it changed, zoomed for one.
            if (width, height, mobile) in self.sizes:
                raise Gone(said + ", as it did before in this browser")
            raise Cannot(said)
        self.sizes.add((width, height, mobile))
        # Measured anew at the next touch, once the page has been laid out for it.
        self.offset = None

    def measure_offset(self):
        """Where KWin shows the viewport, in its logical px: a mouse move through the fake input,
        which tells the page where it came, and not the game."""
        point = self.script(PROBE_POINT)
        try:
            self.probe(point)
        finally:
            self.script(PROBED)

    def probe(self, point):
        guess = (self.bars[0], self.bars[1])
        # A move beside the point first, so that the pointer moves to it wherever it was; each
        # move's event awaited before the next, so that the last one seen is the point's.
        self.session.send(f"pointer {guess[0] + point[0] + 2} {guess[1] + point[1]}")
        eventually(lambda: self.script("return window.vorangoPointer.length"), 2)
        self.script("window.vorangoPointer = []")
        self.session.send(f"pointer {guess[0] + point[0]} {guess[1] + point[1]}")
        seen = eventually(lambda: (lambda s: s and s[-1])(
            self.script("return window.vorangoPointer")), 5)
        if not seen:
            raise Gone(f"the pointer at {point} of the viewport, guessed at {guess}, reached no "
                       f"page: {self.script('return window.vorangoPointer')}\n"
                       f"{self.session.said()}")
        self.offset = (guess[0] + point[0] - seen[0], guess[1] + point[1] - seen[1])

    def touch(self, kind, *points):
        if not self.session:
            raise Cannot("WebKitGTK's driver sends no touch; its touch cases run in a session "
                         "of their own")
        # In a frame, the page's points and the probe's are the frame's.
        if self.frame and points:
            left, top = self.frame_place
            points = tuple((x - left, y - top) for x, y in points)
        if self.offset is None:
            self.measure_offset()
        self.script(RECORD_TOUCHES)
        before = self.script("return window.vorangoTouches.count")
        commands = []
        if kind == "cancel":
            commands.append("cancel")
            points = ()
        else:
            for i, (x, y) in enumerate(points):
                at = f"{i} {self.offset[0] + x} {self.offset[1] + y}"
                if i >= len(self.fingers):
                    commands.append("down " + at)
                elif (x, y) != self.fingers[i]:
                    commands.append("motion " + at)
            commands += [f"up {i}" for i in range(len(points), len(self.fingers))]
        self.fingers = list(points)
        if not commands:
            return
        self.session.send(*commands, "frame")
        # A touch on a frame from its host's page goes to the frame, which the driver would
        # focus were it to look: the compositor's answer is all there is to wait for.
        if points and not self.frame:
            self.on_a_frame = self.script(
                "return (document.elementFromPoint(arguments[0], arguments[1]) || {}).tagName "
                "=== 'IFRAME'", *points[0])
        if self.on_a_frame and not self.frame:
            return
        # KWin's cancel reaches WebKitGTK's page as touchend.
        expected = {"start": ("touchstart",), "move": ("touchmove",), "end": ("touchend",),
                    "cancel": ("touchcancel", "touchend")}[kind]
        wanted = sorted(points)

        # A touch's point is whole CSS px there.
        def agreed():
            record = self.script("return window.vorangoTouches")
            return record["count"] > before and record["type"] in expected and \
                len(record["touches"]) == len(wanted) and \
                all(abs(a - b) <= 1 for seen, sent in zip(sorted(record["touches"]), wanted)
                    for a, b in zip(seen, sent))
        if not eventually(agreed, 10):
            raise Gone(f"the page saw no {expected} of {wanted}: "
                       f"{self.script('return window.vorangoTouches')}\n{self.session.said()}")

    def enter_frame(self, selector):
        # The frame's place in its host's page, read before entering it, and the viewport's
        # place measured anew for a frame other than the one before.
        if selector != self.frame:
            self.offset = None
        self.call(self.driver.switch_to.default_content)
        self.frame_place = self.script(
            "return (r => [r.left, r.top])(document.querySelector(arguments[0])"
            ".getBoundingClientRect())", selector)
        super().enter_frame(selector)

    def leave_frame(self):
        if self.frame:
            self.offset = None
        super().leave_frame()

    def keyboard(self, key):
        if not self.session:
            raise Cannot("WebKitGTK's X server has no keyboard of a compositor's")
        if key is None:
            return
        self.session.send(f"key {EVDEV_KEYS[key]} 1", f"key {EVDEV_KEYS[key]} 0")

    def release(self):
        super().release()
        if self.fingers:
            self.fingers = []
            self.session.send("cancel", "frame")
