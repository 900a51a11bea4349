"""Firefox ESR, driven through the WebDriver BiDi that it speaks itself: Debian has no
geckodriver, and npm's download one at run time."""

import base64
import glob
import json
import os
import re
import subprocess
import sys
import time

import websocket

from browser import Browser, Cannot, Gone, KEY_CODES, eventually, find

# Nothing but 127.0.0.1 and localhost: the rest goes to a proxy that is not there, and the
# services that would call home are off.
PREFERENCES = {
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1", "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1", "network.proxy.ssl_port": 9,
    "network.proxy.socks": "127.0.0.1", "network.proxy.socks_port": 9,
    "network.proxy.socks_remote_dns": True,
    "network.proxy.no_proxies_on": "localhost, 127.0.0.1",
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "app.normandy.enabled": False,
    "app.update.disabledForTesting": True,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.provider.mozilla.updateURL": "",
    "extensions.update.enabled": False,
    "extensions.blocklist.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.unified": False,
    "toolkit.telemetry.server": "",
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.newtabpage.enabled": False,
    "browser.startup.page": 0,
    "dom.w3c_touch_events.enabled": 1,
    "dom.serviceWorkers.enabled": True,
    "full-screen-api.transition-duration.enter": "0 0",
    "full-screen-api.transition-duration.leave": "0 0",
    "full-screen-api.warning.timeout": 0,
}


def local_value(value):
    """A Python value as BiDi's LocalValue."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local_value(v) for v in value]}
    return {"type": "object", "value": [[k, local_value(v)] for k, v in value.items()]}


def python_value(remote):
    """BiDi's RemoteValue as the value that Selenium's execute_script would give."""
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number" and isinstance(value, str):
        return {"NaN": float("nan"), "-0": -0.0, "Infinity": float("inf"),
                "-Infinity": float("-inf")}[value]
    if kind in ("string", "number", "boolean"):
        return value
    if kind in ("array", "set"):
        return [python_value(v) for v in value]
    if kind in ("object", "map"):
        return {(k if isinstance(k, str) else python_value(k)): python_value(v)
                for k, v in value}
    if kind == "window":
        return {"context": value["context"]}
    return remote


class Firefox(Browser):
    engine = "firefox"
    needs_display = True

    # Preferences of this browser's own, beside PREFERENCES.
    preferences = {}

    @classmethod
    def for_pads(cls):
        return FirefoxWithPads()

    def start(self):
        profile = os.path.join(self.folder, "profile")
        os.makedirs(profile)
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in {**PREFERENCES, **self.preferences}.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.output = open(self.log, "w")
        self.process = subprocess.Popen(
            [find("firefox-esr", "VORANGO_FIREFOX"), "--no-remote", "--profile", profile,
             "--remote-debugging-port=0", "--window-size=2200,1400"],
            stdout=self.output, stderr=subprocess.STDOUT, env=self.environment())
        address = self.wait_for_address()
        self.socket = websocket.create_connection(address + "/session", timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.logged = []
        self.command("session.new", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": False}}})
        self.command("session.subscribe", {"events": ["log.entryAdded"]})
        self.top = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.context = self.top
        self.take_the_focus()

    def take_the_focus(self):
        """A real click in the page gives the window the focus, as a player's would: Firefox
        takes none from the X server's focus alone, and denies full screen without it, and a
        frame that never has it never loses it."""
        x, y = self.script("return [mozInnerScreenX + 10, mozInnerScreenY + 10].map(Math.round)")
        subprocess.run([find("xdotool", "VORANGO_XDOTOOL"), "mousemove", str(x), str(y),
                        "click", "1"], env=self.environment(), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not eventually(lambda: self.script("return document.hasFocus()"), 10):
            raise Gone(f"Firefox's window took no focus from a click\n{self.said()}")

    def zoom(self, percent):
        # Real keys through the X server, as a player's: Firefox's own zoom, which the driver's
        # keys do not reach. Its steps from 100 % go 110, 120, 133, 150, 170, 200. The density
        # is then the window's own times the zoom, which the driver's density would hide.
        self.command("browsingContext.setViewport", {"context": self.top, "devicePixelRatio": None})
        self.take_the_focus()

        def zoomed():
            return self.script("return Math.round(devicePixelRatio * 100)")
        for key in ["ctrl+0"] + ["ctrl+equal"] * 10:
            before = zoomed()
            if before == percent:
                break
            subprocess.run([find("xdotool", "VORANGO_XDOTOOL"), "key", key],
                           env=self.environment(), check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if not eventually(lambda: zoomed() != before, 10) and key != "ctrl+0":
                raise Gone(f"Firefox did not zoom from {before} % on {key}\n{self.said()}")
        if zoomed() != percent:
            raise Gone(f"Firefox's zoom never came to {percent} %")
        # Its screenshots are in pixels of the unzoomed page.
        self.zoomed = percent / 100
        if percent == 100:
            self.command("browsingContext.setViewport", {"context": self.top, "devicePixelRatio": 1})

    def wait_for_address(self):
        start = time.monotonic()
        while time.monotonic() < start + 30:
            if self.process.poll() is not None:
                raise Gone(f"Firefox ended with {self.process.returncode}\n{self.said()}")
            with open(self.log, errors="replace") as log:
                found = re.search(r"WebDriver BiDi listening on (ws://\S+)", log.read())
            if found:
                late = time.monotonic() - start
                if late > 5:
                    sys.stderr.write(f"Firefox's BiDi address came after {late:.1f} s; "
                                     f"{self.cpu()}\n")
                # Where no /etc/hosts names it, "localhost" resolves to nothing outside Firefox.
                return found.group(1).replace("//localhost:", "//127.0.0.1:")
            time.sleep(0.05)
        raise Gone(f"Firefox gave no WebDriver BiDi address within 30 s; {self.cpu()}\n"
                   f"{self.said()}")

    def cpu(self):
        """What Firefox's processes have done: whether it was starting, slowly, or stuck."""
        ticks = os.sysconf("SC_CLK_TCK")
        seen = []
        for stat in glob.glob("/proc/[0-9]*/stat"):
            try:
                with open(stat) as file:
                    name, rest = file.read().rsplit(")", 1)
            except OSError:
                continue
            fields = rest.split()
            pid = int(stat.split("/")[2])
            if pid == self.process.pid or int(fields[1]) == self.process.pid:
                seen.append(f"{name.split('(', 1)[1]} {pid} {fields[0]} "
                            f"{(int(fields[11]) + int(fields[12])) / ticks:.1f} s")
        with open("/proc/loadavg") as load:
            return (f"its processes (name, pid, state, CPU time): {', '.join(sorted(seen))}; "
                    f"the load: {load.read().strip()}")

    def command(self, method, params):
        """Sends one command and waits for its answer; the events that come first are kept."""
        self.next_id += 1
        try:
            self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
            while True:
                message = json.loads(self.socket.recv())
                if message.get("type") == "event":
                    if message["method"] == "log.entryAdded":
                        self.logged.append(message["params"])
                    continue
                if message.get("id") == self.next_id:
                    break
        except (OSError, websocket.WebSocketException) as error:
            raise Gone(f"Firefox no longer answers: {error}\n{self.said()}") from None
        if message.get("type") == "error":
            raise Gone(f"{method}: {message.get('error')}: {message.get('message')}")
        return message["result"]

    def close(self):
        try:
            try:
                self.command("browser.close", {})
            except Gone:
                pass
            self.socket.close()
        except AttributeError:  # it never started
            pass
        finally:
            if hasattr(self, "process"):
                self.process.kill()
                self.process.wait()
                self.output.close()
            super().close()

    # What the cases use.

    def open(self, url):
        self.context = self.top
        self.command("browsingContext.navigate", {"context": self.top, "url": url, "wait": "complete"})

    def script(self, source, *arguments):
        result = self.command("script.callFunction", {
            "functionDeclaration": "function() {\n" + source + "\n}",
            "arguments": [local_value(a) for a in arguments], "awaitPromise": True,
            "target": {"context": self.context}, "resultOwnership": "none",
            "userActivation": True})
        if result["type"] == "exception":
            raise Gone(f"the script failed: {result['exceptionDetails']['text']}")
        return python_value(result["result"])

    def screenshot(self):
        data = self.command("browsingContext.captureScreenshot", {"context": self.top})["data"]
        return base64.b64decode(data)

    def viewport(self, width, height, scale=1, mobile=False):
        self.command("browsingContext.setViewport", {
            "context": self.top, "viewport": {"width": width, "height": height},
            "devicePixelRatio": scale})

    def actions(self, sources, context=None):
        self.command("input.performActions", {"context": context or self.top, "actions": sources})

    def keys(self, *steps):
        self.actions([{"type": "key", "id": "keyboard", "actions": [
            {"type": "pause", "duration": round(value * 1000)} if kind == "pause" else
            {"type": "key" + kind.capitalize(), "value": KEY_CODES[value]}
            for kind, value in steps]}], self.context)

    def mouse(self, x, y, button=None):
        steps = [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"}]
        if button is not None:
            steps += [{"type": "pointerDown", "button": button},
                      {"type": "pointerUp", "button": button}]
        self.actions([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                       "actions": steps}])

    def touch(self, kind, *points):
        # One touch source for each finger; those that `points` no longer holds are lifted.
        # Touches reach a frame of another site only through its own context, in its own
        # viewport's points.
        down = getattr(self, "fingers", 0)
        left, top = self.frame_offset if self.context != self.top else (0, 0)
        if kind == "cancel":
            raise Cannot("WebDriver's actions cancel no touch")
        sources = []
        for i in range(max(down, len(points))):
            steps = []
            if i < len(points):
                x, y = points[i]
                steps.append({"type": "pointerMove", "x": round(x - left), "y": round(y - top),
                              "origin": "viewport"})
                if i >= down:
                    steps.append({"type": "pointerDown", "button": 0})
            elif i < down:
                steps.append({"type": "pointerUp", "button": 0})
            sources.append({"type": "pointer", "id": f"finger{i}",
                            "parameters": {"pointerType": "touch"}, "actions": steps})
        self.fingers = len(points)
        self.actions(sources, self.context)

    def release(self):
        for context in {self.top, self.context}:
            self.command("input.releaseActions", {"context": context})
        self.fingers = 0

    def enter_frame(self, selector):
        self.context = self.top
        self.frame_offset = self.script(
            "var e = document.querySelector(arguments[0]), r = e.getBoundingClientRect();"
            "return [r.left + e.clientLeft, r.top + e.clientTop]", selector)
        window = self.script("return document.querySelector(arguments[0]).contentWindow", selector)
        self.context = window["context"]

    def leave_frame(self):
        self.context = self.top

    def hide_and_show(self):
        tab = self.command("browsingContext.create", {"type": "tab"})["context"]
        self.command("browsingContext.close", {"context": tab})
        self.command("browsingContext.activate", {"context": self.top})

    def while_hidden(self, source, *arguments):
        tab = self.command("browsingContext.create", {"type": "tab"})["context"]
        try:
            return self.script(source, *arguments)
        finally:
            self.command("browsingContext.close", {"context": tab})
            self.command("browsingContext.activate", {"context": self.top})

    def errors(self):
        # An empty command, so that the entries sent before it have arrived.
        self.command("browsingContext.getTree", {"maxDepth": 0})
        errors = [entry.get("text", "") for entry in self.logged if entry.get("level") == "error"]
        self.logged = []
        return errors


class FirefoxWithPads(Firefox):
    """Firefox with its gamepad test service, which gives the page pads that the cases drive.
    The service needs a preference that turns Firefox's security off, and an environment that
    keeps it from the network: this browser serves the gamepad cases alone."""

    preferences = {
        "dom.gamepad.test.enabled": True,
        "security.turn_off_all_security_so_that_viruses_can_take_over_this_computer": True,
    }

    def environment(self):
        return {**super().environment(), "MOZ_DISABLE_NONLOCAL_CONNECTIONS": "1"}

    def pad(self, command, *arguments):
        # The service is the page's own; a pad shows to the page from its first button event.
        return self.script("""
            var service = window.vorangoPads ||
                (window.vorangoPads = navigator.requestGamepadServiceTest());
            var command = arguments[0], a = arguments[1];
            if (command === 'add') {
                return service.addGamepad('Vorango test pad', 'standard', '', 17, 4, 0, 0, 0)
                    .then(function(index) {
                        service.newButtonEvent(index, 0, false, false);
                        return index;
                    });
            }
            if (command === 'button') return service.newButtonEvent(a[0], a[1], a[2], a[2]);
            if (command === 'axis') return service.newAxisMoveEvent(a[0], a[1], a[2]);
            if (command === 'remove') return service.removeGamepad(a[0]);""",
            command, list(arguments))
