"""A headless KWin of a browser's own: a Wayland session whose seat takes real touches from a
client of KWin's fake input, the tests' own (VORANGO_FAKE_INPUT, tests/web/FakeInput.cpp).

KWin grants that interface only to a program that a .desktop file in XDG_DATA_DIRS names as its
Exec, so the session has a data folder of its own with one. KWin finds that file through the
menu of applications: KDE Frameworks 5 read Debian's kf5-applications.menu in /etc/xdg, and 6
an applications.menu, which the session's own folder in XDG_CONFIG_DIRS holds. The seat has a
touch device only while that client is connected, so the client starts before the browser and
stays. A rule puts every window at the output's corner, with no frame."""

import json
import os
import select
import shutil
import signal
import subprocess
import time

from browser import Gone, find

DESKTOP_ENTRY = """[Desktop Entry]
Type=Application
Name=Vorango's fake input
NoDisplay=true
Exec={client}
X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input
"""

MENU = """<Menu><Name>Applications</Name><DefaultAppDirs/><Include><All/></Include></Menu>
"""

# A window that the driver brings back to the front gets the keyboard again, as KWin 6 would
# otherwise deny it without an activation token.
SETTINGS = """[Windows]
FocusStealingPreventionLevel=0
"""


def output_settings(size, scale):
    """KWin 6's settings of the virtual output, which it would otherwise give a scale of 1
    whatever --scale says; KWin 5 reads none of it."""
    output = {"connectorName": "Virtual-0", "scale": scale, "transform": "Normal",
              "overscan": 0, "rgbRange": "Automatic", "vrrPolicy": "Never",
              "mode": {"width": size[0] * scale, "height": size[1] * scale,
                       "refreshRate": 60000}}
    setup = {"lidClosed": False, "outputs": [{"enabled": True, "outputIndex": 0,
                                              "position": {"x": 0, "y": 0}, "priority": 0}]}
    return json.dumps([{"name": "outputs", "data": [output]},
                       {"name": "setups", "data": [setup]}], indent=4)


RULES = """[General]
count=1
rules=1

[1]
Description=Every window at the output's corner, with no frame
position=0,0
positionrule=2
noborder=true
noborderrule=2
"""

SOCKET = "vorango-touch"


class Session:
    """KWin on a virtual output of `size` logical px at a whole `scale`, with the fake input's
    client connected."""

    def __init__(self, folder, scale, size=(1040, 1080)):
        self.folder = os.path.join(folder, "kwin")
        self.runtime = os.path.join(self.folder, "run")
        self.log_path = os.path.join(self.folder, "kwin.log")
        self.kwin = self.client = None
        client = find("vorango_fake_input", "VORANGO_FAKE_INPUT", "the tests' build")
        for name in ("bin", "data/applications", "config", "menus/menus", "cache"):
            os.makedirs(os.path.join(self.folder, name), exist_ok=True)
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        for name, text in (
                ("data/applications/vorango-fake-input.desktop",
                 DESKTOP_ENTRY.format(client=os.path.realpath(client))),
                ("menus/menus/applications.menu", MENU),
                ("config/kwinrulesrc", RULES),
                ("config/kwinrc", SETTINGS),
                ("config/kwinoutputconfig.json", output_settings(size, scale))):
            with open(os.path.join(self.folder, name), "w") as file:
                file.write(text)
        # A copy, as the file capability of the installed one makes exec fail here; it keeps its
        # name, by which KWin finds its platform plugin.
        kwin = os.path.join(self.folder, "bin/kwin_wayland")
        shutil.copy(find("kwin_wayland", "VORANGO_KWIN", "kwin-wayland"), kwin)
        # "kwin 6.3.6"
        said = subprocess.run([kwin, "--version"], capture_output=True, text=True).stdout.split()
        self.major = int(said[-1].split(".")[0]) if said else 0
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE")}
        environment.update(XDG_RUNTIME_DIR=self.runtime,
                           XDG_DATA_DIRS=os.path.join(self.folder, "data") + ":/usr/share",
                           XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                           XDG_CONFIG_DIRS=os.path.join(self.folder, "menus") + ":/etc/xdg",
                           XDG_CACHE_HOME=os.path.join(self.folder, "cache"))
        self.log = open(self.log_path, "w")
        try:
            self.kwin = subprocess.Popen(
                ["dbus-run-session", "--", kwin, "--virtual", "--width", str(size[0] * scale),
                 "--height", str(size[1] * scale), "--scale", str(scale), "--socket", SOCKET],
                env=environment, stdout=self.log, stderr=subprocess.STDOUT,
                stdin=subprocess.DEVNULL, start_new_session=True)
            socket = os.path.join(self.runtime, SOCKET)
            end = time.monotonic() + 30
            while not os.path.exists(socket):
                self.expect_running(self.kwin, "KWin")
                if time.monotonic() > end:
                    raise Gone("KWin made no Wayland socket within 30 s:\n" + self.said())
                time.sleep(0.05)
            self.client = subprocess.Popen(
                [client], env=dict(environment, WAYLAND_DISPLAY=SOCKET),
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log)
            self.expect("ready")
        except BaseException:
            self.close()
            raise

    def browser_environment(self):
        """What a browser needs to show its windows in the session."""
        return dict(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET, GDK_BACKEND="wayland")

    def said(self):
        self.log.flush()
        with open(self.log_path, errors="replace") as log:
            return "".join(log.readlines()[-20:])

    def expect_running(self, process, name):
        if process.poll() is not None:
            raise Gone(f"{name} ended with status {process.returncode}:\n{self.said()}")

    def expect(self, answer, timeout=10):
        """The client's next line, which must be `answer`."""
        line = b""
        end = time.monotonic() + timeout
        while not line.endswith(b"\n"):
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.client.stdout], [], [], left)[0]:
                raise Gone(f"the fake input's client did not answer within {timeout} s:\n"
                           + self.said())
            chunk = os.read(self.client.stdout.fileno(), 1)
            if not chunk:
                self.client.wait()
                self.expect_running(self.client, "The fake input's client")
                raise Gone("the fake input's client closed its output:\n" + self.said())
            line += chunk
        if line.decode().strip() != answer:
            raise Gone(f"the fake input's client said {line!r}:\n{self.said()}")

    def send(self, *commands):
        """Commands of tests/web/FakeInput.cpp, each taken by KWin before the next."""
        for command in commands:
            self.expect_running(self.kwin, "KWin")
            try:
                self.client.stdin.write(command.encode() + b"\n")
                self.client.stdin.flush()
            except BrokenPipeError:
                self.expect_running(self.client, "The fake input's client")
                raise
            self.expect("ok")

    def close(self):
        if self.client:
            try:
                self.client.stdin.close()
            except OSError:
                pass
            try:
                self.client.wait(5)
            except subprocess.TimeoutExpired:
                self.client.kill()
                self.client.wait()
            self.client.stdout.close()
        if self.kwin:
            # dbus-run-session, its bus and KWin, with KWin's own helpers.
            try:
                os.killpg(self.kwin.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.kwin.wait()
        self.log.close()
