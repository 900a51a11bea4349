"""The web page as a player meets it: a browser opens the unzipped page from its folder or from
a server of the tests' own, sends it keys and reads the canvas from screenshots.

VORANGO_PAGE names the unzipped page; VORANGO_SCENE the desktop program that draws the same
first frame for the comparison; VORANGO_ENGINE the browser's engine (browser.py)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest


from browser import Cannot, Server, eventually, start
from screen import BLACK, FRUIT_COLORS, GREEN, MARK_CENTER_X, TEXT_AREAS, WHITE, Screen

PAGE = os.environ.get("VORANGO_PAGE", "")
SCENE = os.environ.get("VORANGO_SCENE", "")


class Page(unittest.TestCase):
    # Whether the cases touch: an engine may take touches only in a browser started for them.
    touch = False
    # Whether they drive a gamepad, which an engine gives only to a browser started for it.
    pads = False

    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(PAGE, "index.html")):
            raise RuntimeError(f"no page in VORANGO_PAGE ({PAGE!r})")
        cls.folder = tempfile.mkdtemp(prefix="vorango-page-")
        # The page as unzipped, and copies without a font and with broken ones.
        for name in ("page", "no-font", "broken-font", "cut-font", "no-script"):
            shutil.copytree(PAGE, os.path.join(cls.folder, name))
        os.remove(os.path.join(cls.folder, "no-font", "font.js"))
        # The page as its first paint shows it, before the game's script has come.
        os.remove(os.path.join(cls.folder, "no-script", "vorango.js"))
        # Bytes that are no font, and a script cut short, which gives none.
        with open(os.path.join(cls.folder, "broken-font", "font.js"), "w") as font:
            font.write('var vorangoFont = "dGhpcyBpcyBub3QgYSBUcnVlVHlwZSBmb250Cg==";\n')
        with open(os.path.join(cls.folder, "cut-font", "font.js"), "r+") as font:
            font.truncate(len(font.read()) // 2)
        cls.server = Server(cls.folder)
        try:
            cls.browser = start(cls.touch, cls.pads)
        except Exception:
            cls.server.close()
            shutil.rmtree(cls.folder)
            raise

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()
        shutil.rmtree(cls.folder)

    def setUp(self):
        # A case leaves the browser as it found it: a desktop's viewport with no touch, the
        # top-level page in the driver's hands.
        self.browser.leave_frame()
        self.offset = (0, 0)
        self.browser.viewport(800, 600)
        self.addCleanup(self.browser.viewport, 800, 600)

    # The page and what it shows.

    def file_url(self, copy="page"):
        return "file://" + os.path.join(self.folder, copy, "index.html")

    def open(self, url=None):
        """Opens the page and waits for the game's first frame."""
        self.browser.open(url or self.file_url())
        stats = eventually(self.stats, 10)
        if not stats:
            status = self.script("return document.getElementById('status').textContent")
            self.fail(f"no frame within 10 s; the page says {status!r}\n{self.console()}")
        return stats

    def stats(self):
        return self.script("return window.vorangoStats || null")

    def console(self):
        try:
            return "\n".join(self.browser.errors())
        except Cannot:
            return ""

    def look(self):
        """The screenshot, read where the canvas lies: in a host's frame, `offset` is the
        frame's place in the host page, in CSS px."""
        canvas = self.script(
            "var r = document.getElementById('game').getBoundingClientRect(),"
            " s = window.devicePixelRatio / arguments[1], o = arguments[0];"
            "return [(o[0] + r.left) * s, (o[1] + r.top) * s, r.width * s, r.height * s]"
            ".map(Math.round);", self.offset, self.browser.zoomed)
        return Screen(self.browser.screenshot(), canvas)

    def settled_look(self):
        """The screenshot once two in a row show the same: the line below the picture, shown
        at the end, lays the picture out again, which a browser may show a moment later."""
        def same():
            first, second = self.look(), self.look()
            return (first.width == second.width and self.board(first) == self.board(second) and
                    second)
        screen = eventually(same, 10)
        self.assertTrue(screen, "the picture does not settle")
        return screen

    def script(self, source, *arguments):
        return self.browser.script(source, *arguments)

    def rect(self, selector):
        """An element's box in CSS px: left, top, width, height."""
        return self.script("var r = document.querySelector(arguments[0]).getBoundingClientRect();"
                           "return [r.left, r.top, r.width, r.height];", selector)

    def arrow_held(self, way):
        """Whether the page shows its on-screen arrow `way` (Up, Down, Left, Right) held."""
        return self.script("return document.querySelector('[data-key=Arrow' + arguments[0] + ']')"
                           ".classList.contains('held')", way)

    def stands_still(self, screen):
        """An event that presses no arrow (Shift) makes the standing snake read the held keys:
        true when nothing on the board changes."""
        self.browser.keys(("down", "Shift"), ("up", "Shift"))
        self.frames_go_by()
        return self.board(self.look()) == self.board(screen)

    def standing_at_the_start(self):
        """Waits until the snake stands on (0, 0) for some frames: one on its way goes on into
        the wall or a fruit, and the game starts again. Gives that screen."""
        def standing():
            first = self.look()
            if first.snake() != [(0, 0)]:
                return None
            self.frames_go_by(2)
            return first if self.board(self.look()) == self.board(first) else None
        screen = eventually(standing, 20)
        self.assertIsNotNone(screen, "the snake does not come to stand at the start")
        return screen

    def frames_go_by(self, count=3):
        """Waits until the game has shown `count` frames more, so that an event sent before
        has been handled."""
        frames = self.stats()["frames"]
        self.assertTrue(eventually(lambda: self.stats()["frames"] >= frames + count, 10),
                        "the game shows no more frames")

    def laid_out(self, width, height, scale=1):
        """Waits until the page is laid out for a new viewport of `width` x `height` CSS px: the
        canvas the largest 4:3 of its room, but for the step to whole device pixels (up to 2 CSS
        px), and its buffer as many pixels.
        Until then it may still have its box of the viewport before. Gives the canvas's box."""
        def fitted():
            inner, room, box, pixels = self.script(
                "var r = e => (b => [b.left, b.top, b.width, b.height])("
                "    document.getElementById(e).getBoundingClientRect());"
                "return [[innerWidth, innerHeight], r('screen'), r('game'),"
                "        document.getElementById('game').width]")
            fit = min(room[2], room[3] * 4 / 3)
            return inner == [width, height] and abs(box[2] - fit) <= 2 and \
                round(box[2] * scale) == pixels and box
        box = eventually(fitted, 10)
        self.assertTrue(box, f"the page is not laid out for {width} x {height}")
        return box

    def at_density(self, scale):
        """An 800 x 600 viewport at `scale` device pixels to the CSS px, in a browser of its
        own where the engine's density is fixed at its start."""
        try:
            self.browser.viewport(800, 600, scale)
        except Cannot:
            browser, self.browser = self.browser, self.browser.another(scale)
            self.addCleanup(setattr, self, "browser", browser)
            self.addCleanup(self.browser.close)

    @staticmethod
    def board(screen):
        return screen.snake(), screen.fruits()

    def tap(self, key, hold=0.0):
        self.browser.keys(("down", key), *([("pause", hold)] if hold else []), ("up", key))

    def first_look(self):
        """The screenshot of the first frame, which a browser may show a moment after the game
        has drawn it, or after it has laid the picture out anew."""
        screen = eventually(lambda: (lambda s: s if s.in_place() and s.snake() else None)(
            self.look()), 10)
        self.assertIsNotNone(screen, "the first frame is not shown")
        return screen

    def start_with_all_fruits_visible(self, url=None, open_page=None):
        """Opens the page (or has `open_page` open it) until no fruit hides another; the game
        seeds its choices with the time in seconds, so each new try waits for the next second."""
        open_page = open_page or (lambda: self.open(url))
        open_page()
        screen = self.first_look()
        for _ in range(4):
            if screen.all_fruits_visible():
                break
            second = int(time.time())
            self.assertTrue(eventually(lambda: int(time.time()) != second, 2))
            open_page()
            screen = self.first_look()
        return screen

    def set_off(self, cells):
        """Starts the snake along row 0 or column 0, whichever the fruits leave free, and waits
        until it has come `cells` cells; gives whether it goes along the row."""
        row = self.line_is_free(self.look(), True)
        self.start_where(lambda s: self.line_is_free(s, row))
        self.tap("Right" if row else "Down")
        self.assertTrue(eventually(lambda: self.head_on_line(self.look(), row) >= cells))
        return row

    def reset_by_the_wall(self, before):
        """Sends the standing snake into the left wall, which resets the game with new fruits."""
        self.tap("Left")
        screen = eventually(lambda: (lambda s: s if s.snake() == [(0, 0)] and
                                     s.fruits() != before.fruits() else None)(self.look()))
        self.assertIsNotNone(screen, "the wall did not reset the game")
        return screen

    def reset(self, before):
        """Waits for the game to start again: the snake stands on (0, 0) among new fruits."""
        screen = eventually(lambda: (lambda s: s if s.snake() == [(0, 0)] and
                                     s.fruits() != before.fruits() else None)(self.look()), 15)
        self.assertIsNotNone(screen, "the game did not start again")
        return screen

    def hold_down_until_the_game_starts_again(self):
        """Holds Down, which takes the snake to the wall or to a fruit: the game starts again
        with Down still held, and the snake stands until an event reads it. Gives that screen."""
        screen = self.start_where(lambda s: True)
        self.browser.keys(("down", "Down"))
        self.addCleanup(self.browser.keys, ("up", "Down"))
        return self.reset(screen)

    def move_over_the_picture(self):
        """A mouse move over the picture, each time to another point of it."""
        self.moves = getattr(self, "moves", 0) + 1
        left, top, width, height = self.rect("#game")
        self.browser.mouse(self.offset[0] + left + width * (0.3 + 0.1 * (self.moves % 2)),
                           self.offset[1] + top + height / 2)

    def start_where(self, condition, attempts=80):
        """Resets the game by the wall until `condition(screen)` holds, and gives that screen."""
        # Not a picture laid out anew, as the arrows do, that shows a moment later than its box:
        # read there, its fruits differ from the game's, as if the game had started again.
        screen = self.first_look()
        for _ in range(attempts):
            if screen.all_fruits_visible() and condition(screen):
                return screen
            screen = self.reset_by_the_wall(screen)
        self.fail("no start of the game met the condition")

    def desktop(self, screen):
        """The desktop's picture of the fruits and marks of `screen`."""
        if not SCENE:
            self.skipTest("VORANGO_SCENE names no desktop program")
        self.assertTrue(screen.all_fruits_visible())
        cells = [f"{c[0][0]},{c[0][1]}" for c in screen.fruits()]
        marks = [str(FRUIT_COLORS.index(mark)) for mark in screen.marks()]
        png = os.path.join(self.folder, "desktop.png")
        done = subprocess.run([SCENE, *cells, *marks, png], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(png, "rb") as picture:
            return Screen(picture.read(), (0, 0, 800, 600))

    # Checks shared by the cases.

    def expect_texts_in_place(self, screen, desktop):
        """The glyphs differ, but each text lies where the desktop puts it, line for line: its
        lit box, in the game's pixels, within one of the desktop's on each side.
        - The desktop's hinting makes round glyphs a pixel or two shorter at their tops: the
          score's 0 at 32 px.
        - A line ends where the sum of its glyphs' advances takes it, which differs between
          FreeType's versions and the browsers': four pixels over the hint's 23 glyphs, which
          Debian 13's desktop draws three pixels shorter than Debian 12's.
        - Drawn at another scale, a line starts within two pixels, the advances kept at the
          browser's size where the desktop rounds them at the game's; and its lines lie within
          a device pixel more."""
        scale = screen.width / 800
        across, down = (1, 1) if scale == 1 else (2, 1 + 1 / scale)
        slack = (across, down + 1, 4, down)
        for name, area in TEXT_AREAS.items():
            with self.subTest(text=name):
                web, ours = screen.lit_box(area), desktop.lit_box(area)
                self.assertIsNotNone(web, f"no text in the {name} area")
                self.assertTrue(all(abs(a - b) <= d for a, b, d in zip(web, ours, slack)),
                                f"the web's box {web}, the desktop's {ours}")


    def expect_first_frame(self, screen, text=True):
        self.assertEqual(screen.snake(), [(0, 0)])
        fruits = screen.fruits()
        self.assertTrue(all(len(cells) == 1 for cells in fruits), fruits)
        self.assertEqual(len({cells[0] for cells in fruits}), 5)
        self.assertNotIn((0, 0), [cells[0] for cells in fruits])
        # The board holds black, the snake's square and the fruits, with no blended edge.
        board = (0, 0, 600, 600)
        self.assertLessEqual(screen.colors(board), {BLACK, *FRUIT_COLORS})
        self.assertEqual(screen.count(GREEN, (0, 0, 20, 20)), 400)
        for color, cells in zip(FRUIT_COLORS, fruits):
            column, row = cells[0]
            self.assertGreater(screen.count(color, (column * 20, row * 20, 20, 20)), 250)
        self.expect_panel(screen)
        for name, area in TEXT_AREAS.items():
            if text:
                self.assertGreater(screen.lit(area), 20, f"no text in the {name} area")
            else:
                self.assertEqual(screen.lit(area), 0, f"text in the {name} area")

    def expect_walls(self, screen, scale=1):
        """Where an edge of the picture does not reach the viewport's, everything within 4 CSS px
        outside it has at least WCAG's 3:1 contrast with the board's black, so that the player
        sees the wall. Gives how many edges were checked."""
        def luminance(color):
            linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4
                      for c in color]
            return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
        band = round(4 * scale)
        left, top, right, bottom = (screen.left, screen.top, screen.left + screen.width,
                                    screen.top + screen.height)
        width, height = screen.size
        edges = {"left": (left - band, top, left, bottom), "right": (right, top, right + band, bottom),
                 "top": (left, top - band, right, top), "bottom": (left, bottom, right, bottom + band)}
        checked = 0
        for edge, (x0, y0, x1, y1) in edges.items():
            if x0 < 0 or y0 < 0 or x1 > width or y1 > height:
                continue
            checked += 1
            dark = [(x, y) for y in range(y0, y1) for x in range(x0, x1)
                    if (luminance(screen.pixels[x, y]) + 0.05) / 0.05 < 3]
            if dark:
                self.fail(f"{len(dark)} pixels beside the picture's {edge} edge show no wall, the "
                          f"first at {dark[0]} of color {screen.pixels[dark[0]]}")
        return checked

    def expect_panel(self, screen):
        """The white line, the box and its three marks: pixel for pixel at the desktop's size,
        and drawn to scale at any other, where the box's frame is as many device pixels as it
        covers to within its edges."""
        if (screen.width, screen.height) == (800, 600):
            self.assertEqual(screen.count(WHITE, (600, 0, 6, 600)), 6 * 600)
            self.assertEqual(screen.count(BLACK, (606, 0, 1, 600)), 600)
            self.assertEqual(screen.count(WHITE, (634, 258, 134, 84)), 134 * 84 - 130 * 80)
        else:
            line = (600, 0, 6, 600)
            self.assertEqual(screen.count(WHITE, line), len(screen.device_pixels(line)))
            scale = screen.width / 800
            frame = (134 * 84 - 130 * 80) * scale * scale
            self.assertAlmostEqual(screen.count(WHITE, (634, 258, 134, 84)), frame,
                                   delta=4 * (134 + 84) * scale)
        marks = screen.marks()
        self.assertEqual(len(set(marks)), 3, marks)
        self.assertTrue(all(mark in FRUIT_COLORS for mark in marks), marks)

    @staticmethod
    def head_on_line(screen, row):
        """How far the one-cell snake has come along row 0 (or column 0), or -1."""
        snake = screen.snake()
        if len(snake) != 1 or snake[0][1 if row else 0] != 0:
            return -1
        return snake[0][0 if row else 1]

    @staticmethod
    def line_is_free(screen, row):
        return all(cell[1 if row else 0] != 0 for cells in screen.fruits() for cell in cells)


class FirstFrame(Page):
    def test_opened_from_its_folder_shows_the_board_the_fruits_and_the_panel(self):
        screen = self.start_with_all_fruits_visible()
        self.expect_first_frame(screen)
        self.assertEqual(self.script("return document.title"), "Vorango")

    def test_served_it_shows_the_same_and_fetches_from_nowhere_else(self):
        screen = self.start_with_all_fruits_visible(self.server.url + "page/index.html")
        self.expect_first_frame(screen)
        fetched = self.script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        self.assertTrue(fetched)
        for url in fetched:
            self.assertTrue(url.startswith(self.server.url + "page/"), url)

    def test_without_its_font_or_with_a_broken_one_it_plays_without_text(self):
        for copy in ("no-font", "broken-font", "cut-font"):
            with self.subTest(copy):
                screen = self.start_with_all_fruits_visible(self.file_url(copy))
                self.expect_first_frame(screen, text=False)
                self.set_off(2)

    def test_before_its_script_comes_the_poster_holds_the_pictures_place(self):
        self.browser.open(self.file_url("no-script"))

        def poster_shown(screen):
            # The divider and the black board: a browser may show a white page for a moment
            # before its first paint.
            return screen.pixel(603, 300) == WHITE and screen.pixel(300, 300) == BLACK

        screen = eventually(lambda: (lambda s: s if poster_shown(s) else None)(self.look()), 10)
        self.assertIsNotNone(screen, "the picture's place shows no poster")
        self.assertEqual(screen.count(WHITE, (600, 0, 6, 600)), 6 * 600)
        self.assertEqual(screen.marks(), [BLACK] * 3)
        self.assertEqual(screen.colors((0, 0, 600, 600)), {BLACK})
        self.assertGreater(screen.lit(TEXT_AREAS["instructions"]), 200)
        self.assertEqual(self.expect_walls(screen), 0)

    def test_the_poster_is_every_first_frame_without_the_snake_the_fruits_and_the_marks(self):
        with open(os.path.join(PAGE, "poster.webp"), "rb") as poster:
            poster = Screen(poster.read(), (0, 0, 800, 600))
        screen = self.start_with_all_fruits_visible()
        # Beneath the picture, in its very place.
        self.assertEqual(self.rect("#poster"), self.rect("#game"))
        shapes = [(0, 0, 20, 20), *[(c[0][0] * 20, c[0][1] * 20, 20, 20) for c in screen.fruits()],
                  *[(x - 10, 300, 20, 20) for x in MARK_CENTER_X], *TEXT_AREAS.values()]

        def outside(x, y):
            return not any(ax <= x < ax + aw and ay <= y < ay + ah for ax, ay, aw, ah in shapes)

        differ = [(x, y, screen.pixel(x, y), poster.pixel(x, y))
                  for y in range(600) for x in range(800)
                  if outside(x, y) and screen.pixel(x, y) != poster.pixel(x, y)]
        self.assertEqual(differ[:20], [], f"{len(differ)} pixels differ, (x, y, page, poster): "
                         "scripts/poster draws it again")
        self.expect_texts_in_place(screen, poster)

    def test_matches_the_desktops_picture_of_the_same_fruits_but_for_the_glyphs(self):
        screen = self.start_with_all_fruits_visible()
        desktop = self.desktop(screen)
        texts = [area for area in TEXT_AREAS.values()]

        def in_text(x, y):
            return any(ax <= x < ax + aw and ay <= y < ay + ah for ax, ay, aw, ah in texts)

        differ = [(x, y, screen.pixel(x, y), desktop.pixel(x, y))
                  for y in range(600) for x in range(800)
                  if not in_text(x, y) and screen.pixel(x, y) != desktop.pixel(x, y)]
        self.assertEqual(differ[:20], [], f"{len(differ)} pixels differ, (x, y, web, desktop)")
        self.expect_texts_in_place(screen, desktop)


class Play(Page):
    def test_steers_one_cell_a_frame_and_resets_at_the_wall(self):
        self.open()
        row = self.line_is_free(self.look(), True)
        restarts = []
        for _ in range(5):
            seen = self.steer_along_a_free_line(row)
            if not seen.startswith("too near"):
                break
            restarts.append(seen)
            # Back to the corner by the outward turn, and a new game.
            self.tap("Up" if row else "Left")
            self.assertTrue(eventually(lambda: self.look().snake() == [(0, 0)]),
                            "the wall did not reset the game")
        else:
            self.fail(f"each of 5 tries was too near the wall: {restarts}")
        if restarts:
            sys.stderr.write(f"started over {len(restarts)} times: {restarts}\n")
        before = self.look()
        self.tap("Up" if row else "Left")
        screen = eventually(lambda: (lambda s: s if s.snake() == [(0, 0)] and
                                     s.fruits() != before.fruits() else None)(self.look()))
        self.assertIsNotNone(screen, "the wall did not reset the game")
        self.expect_panel(screen)

    def steer_along_a_free_line(self, row):
        """Sets the snake off along a free line and checks its pace by the page's frame counts;
        says what it saw, or, if a sample came too near the wall for the next, why."""
        self.start_where(lambda s: self.line_is_free(s, row))
        pressed = self.stats()["frames"]
        self.tap("Right" if row else "Down")
        tapped = self.stats()["frames"]

        def sample():
            # Where the head is, and the game's frame count before and after the screenshot.
            before = self.stats()["frames"]
            position = self.head_on_line(self.look(), row)
            return before, position, self.stats()["frames"]

        # The turn goes in with a frame after the press and at most one after the tap, and each
        # frame then moves the head a cell; a screenshot shows a frame between the counts read
        # around it, or one late. The waits count frames, a script's quick answer: a loaded
        # machine's browser can take ten frames over a screenshot.
        self.assertTrue(eventually(lambda: self.stats()["frames"] >= tapped + 2, 10))
        early, first, late = sample()
        seen = f"pressed at frame {pressed}, let go by {tapped}; the head at {first} between " \
               f"frames {early} and {late}"
        self.assertGreaterEqual(first, 1, "the snake did not set off along its line; " + seen)
        self.assertLessEqual(first, late - pressed + 1, seen)
        self.assertGreaterEqual(first, early - tapped - 2, seen)
        # The wall is 29 cells on; five frames later and a slow screenshot could pass it.
        if first > 15:
            return "too near the wall: " + seen
        self.assertTrue(eventually(lambda: self.stats()["frames"] >= late + 5, 10))
        early2, last, late2 = sample()
        seen += f", then at {last} between frames {early2} and {late2}"
        # A head behind the first sample's, or none, may be the reset of a snake that reached
        # the wall while a slow screenshot was under way: the new game stands on the line too.
        if last < first and first + late2 - early + 1 >= 29:
            return "too near the wall: " + seen
        self.assertGreaterEqual(last, 0, "the snake left its line; " + seen)
        # One cell a frame, whatever the frames' pace.
        self.assertLessEqual(last - first, late2 - early + 1, seen)
        self.assertGreaterEqual(last - first, early2 - late - 1, seen)
        return seen

    def test_quick_taps_of_down_each_turn_a_standing_snake(self):
        self.open()
        for hold in (0.0, 0.02, 0.035, 0.05, 0.065):
            with self.subTest(hold=hold):
                self.start_where(lambda s: self.line_is_free(s, False))
                self.tap("Down", hold)
                self.assertTrue(eventually(lambda: self.head_on_line(self.look(), False) >= 2),
                                f"a tap of {hold * 1000:.0f} ms")
                self.tap("Left")
                self.assertTrue(eventually(lambda: self.look().snake() == [(0, 0)]),
                                "the wall did not reset the game")

    def test_a_wanted_fruit_grows_the_snake_and_an_unwanted_one_resets_the_game(self):
        self.open()
        for wanted in (True, False):
            with self.subTest(wanted=wanted):
                def first_on_a_line(screen):
                    # The first fruit along row 0 or column 0, half way at most. A grown snake
                    # then goes on for over a second before the wall, which a screenshot on a
                    # slow machine still sees, so it must meet no other fruit on its way.
                    for row in (True, False):
                        on_line = sorted((cells[0][0 if row else 1], color)
                                         for color, cells in zip(FRUIT_COLORS, screen.fruits())
                                         if cells[0][1 if row else 0] == 0)
                        if on_line and on_line[0][0] <= 15 and (len(on_line) == 1 or not wanted):
                            return row, on_line[0][1]
                    return None

                screen = self.start_where(
                    lambda s: first_on_a_line(s) and
                    (first_on_a_line(s)[1] in s.marks()) == wanted, attempts=200)
                row, color = first_on_a_line(screen)
                score = screen.lit(TEXT_AREAS["score"])
                self.tap("Right" if row else "Down")
                if wanted:
                    grown = eventually(lambda: (lambda s: s if len(s.snake()) == 2 else None)(
                        self.look()))
                    self.assertIsNotNone(grown, "the snake did not grow")
                    self.assertNotIn(color, [c for c, cells in zip(FRUIT_COLORS, grown.fruits())
                                             if cells])
                    self.assertNotEqual(grown.lit(TEXT_AREAS["score"]), score)
                    self.tap("Up" if row else "Left")
                else:
                    self.assertIsNotNone(eventually(lambda: (
                        lambda s: s.snake() == [(0, 0)] and s.fruits() != screen.fruits())(
                        self.look())), "the unwanted fruit did not reset the game")
                self.assertTrue(eventually(lambda: self.look().snake() == [(0, 0)]),
                                "the game did not reset")

    def test_escape_stops_the_game_and_says_so_below_the_picture(self):
        self.open()
        self.set_off(1)
        self.tap("Escape")
        self.assertTrue(eventually(lambda: self.stats()["ended"]))

        def status():
            return self.script(
                "var s = document.getElementById('status'), c = document.getElementById('game');"
                "return [s.textContent, s.getBoundingClientRect().top,"
                " c.getBoundingClientRect().bottom, innerHeight];")
        # The line shows at once; the picture above it is laid out again a moment later.
        eventually(lambda: (lambda s: s[1] >= s[2])(status()))
        status = status()
        self.assertIn("Recarregue", status[0])
        self.assertGreaterEqual(status[1], status[2], "the line lies over the picture")
        self.assertLessEqual(status[1], status[3], "the line is out of sight")
        # A measured span of three frames: the last frame stays, the snake with it.
        frames, before = self.stats()["frames"], self.settled_look().snake()
        time.sleep(0.3)
        self.assertEqual(self.stats()["frames"], frames)
        self.assertEqual(self.look().snake(), before)

    def test_after_the_end_a_relayout_keeps_the_last_picture_and_the_line_below_it(self):
        self.open()
        self.set_off(1)
        self.tap("Escape")
        self.assertTrue(eventually(lambda: self.stats()["ended"]))
        screen = self.settled_look()
        last = self.board(screen)
        for width, height in ((640, 400), (1024, 768)):
            with self.subTest(viewport=f"{width}x{height}"):
                before = screen.width
                self.browser.viewport(width, height)
                self.laid_out(width, height)
                screen = eventually(lambda: (lambda s: s if s.width != before and
                                             self.board(s) == last else None)(self.look()))
                self.assertIsNotNone(screen, "the last picture is gone")
                self.expect_panel(screen)
                status = self.rect("#status")
                self.assertGreaterEqual(status[1], screen.top + screen.height - 1)
                self.assertLessEqual(status[1] + status[3], height)
                self.assertIn("Recarregue", self.script(
                    "return document.getElementById('status').textContent"))

    def test_a_mouse_move_over_the_picture_reads_the_held_keys(self):
        self.open()
        screen = self.hold_down_until_the_game_starts_again()
        self.move_over_the_picture()
        # The snake goes down, or at once meets a fruit there: the board changes either way.
        self.assertTrue(eventually(lambda: self.board(self.look()) != self.board(screen), 10),
                        "the mouse move did not read the held Down")

    def test_arrow_keys_never_scroll_the_page(self):
        self.browser.viewport(640, 400)
        self.open()
        self.script(
            "window.prevented = [];"
            "window.addEventListener('keydown', e => prevented.push(e.defaultPrevented));")
        for key in ("Down", "Right", "Up", "Left") * 2:
            self.tap(key)
        self.assertTrue(eventually(lambda: len(self.script(
            "return prevented")) == 8))
        self.assertEqual(self.script("return prevented"), [True] * 8)
        self.assertEqual(self.script("return [scrollX, scrollY]"), [0, 0])


class Display(Page):
    def test_a_smaller_viewport_shows_the_whole_picture(self):
        for width, height in ((640, 400), (450, 600)):
            with self.subTest(viewport=f"{width}x{height}"):
                self.browser.viewport(width, height)
                screen = self.start_with_all_fruits_visible()
                scale = min(width / 800, height / 600)
                self.assertAlmostEqual(screen.width, 800 * scale, delta=1)
                self.assertAlmostEqual(screen.height, 600 * scale, delta=1)
                self.assertGreaterEqual(screen.left, 0)
                self.assertGreaterEqual(screen.top, 0)
                self.assertLessEqual(screen.left + screen.width, width)
                self.assertLessEqual(screen.top + screen.height, height)
                self.assertEqual(self.script(
                    "var e = document.scrollingElement;"
                    "return e.scrollWidth <= innerWidth && e.scrollHeight <= innerHeight"), True)
                # The white line's middle and the snake, scaled.
                self.assertEqual(screen.pixel(603, 300), WHITE)
                self.assertEqual(screen.pixel(603, 599), WHITE)
                self.assertEqual(screen.pixel(10, 10), GREEN)
                self.assertGreater(screen.lit(TEXT_AREAS["instructions"]), 20)

    def test_the_walls_show_beside_the_picture_at_every_viewport(self):
        for width, height, edges in ((1920, 1080, 2), (1280, 800, 2), (800, 600, 0),
                                     (640, 600, 2)):
            with self.subTest(viewport=f"{width}x{height}"):
                self.browser.viewport(width, height)
                self.open()
                self.laid_out(width, height)
                screen = eventually(lambda: (lambda s: s if s.pixel(603, 300) == WHITE else None)(
                    self.look()), 10)
                self.assertIsNotNone(screen, "the picture was not drawn at its size")
                self.assertEqual(self.expect_walls(screen), edges)
                # The board's own edge stays the game's.
                self.assertEqual(screen.pixel(0, 300), BLACK)
                self.assertEqual(screen.pixel(599, 599), BLACK)

    def test_a_desktop_zoom_of_200_percent_shows_the_whole_picture_and_plays(self):
        self.browser.viewport(1280, 800)
        self.open()
        self.browser.zoom(200)
        # The zoom is the site's for the browser's life: the cases after this one play at 100 %.
        self.addCleanup(self.browser.zoom, 100)
        # Twice the device pixels to the CSS px: the viewport's half, and the picture drawn at
        # its 1066 x 800 device px, every wall in sight.
        self.laid_out(640, 400, 2)
        self.assertEqual(self.script("return document.getElementById('game').width"), 1066)
        screen = self.look()
        self.assertLessEqual(screen.left + screen.width, screen.size[0])
        self.assertLessEqual(screen.top + screen.height, screen.size[1])
        self.assertEqual(self.expect_walls(screen, 2 / self.browser.zoomed), 2)
        screen = self.start_where(lambda s: self.line_is_free(s, False))
        self.tap("Down")
        self.assertTrue(eventually(lambda: self.head_on_line(self.look(), False) >= 1),
                        "the zoomed page took no key")

    def test_a_large_viewport_is_filled_by_the_largest_4_3_drawn_at_its_size(self):
        self.browser.viewport(1920, 1080)
        screen = self.start_with_all_fruits_visible()
        self.assertEqual([screen.left, screen.top, screen.width, screen.height],
                         [240, 0, 1440, 1080])
        self.assertEqual(self.script(
            "var c = document.getElementById('game'); return [c.width, c.height]"), [1440, 1080])
        # Drawn at 1.8 times, not enlarged by the browser: no blended pixel on the board.
        self.assertLessEqual(screen.colors((0, 0, 600, 600)), {BLACK, *FRUIT_COLORS})
        self.assertEqual(screen.count(GREEN, (0, 0, 20, 20)), 36 * 36)
        self.expect_panel(screen)
        self.expect_texts_in_place(screen, self.desktop(screen))

    def test_a_double_density_display_gets_a_picture_of_twice_the_pixels(self):
        self.at_density(2)
        screen = self.start_with_all_fruits_visible()
        self.assertEqual(self.script(
            "var c = document.getElementById('game'); return [c.width, c.height]"), [1600, 1200])
        self.assertEqual((screen.width, screen.height), (1600, 1200))
        self.assertEqual(screen.count(GREEN, (0, 0, 20, 20)), 1600)
        self.assertEqual(screen.count(WHITE, (600, 0, 6, 600)), 12 * 1200)
        # A picture drawn at 800 x 600 and enlarged has every 2 x 2 block of one color; the
        # fruits' edges, drawn at this density, do not.
        column, row = screen.fruits()[0][0]
        x0, y0 = 2 * column * 20, 2 * row * 20
        pixels = screen.pixels
        mixed = [(x, y) for y in range(y0, y0 + 40, 2) for x in range(x0, x0 + 40, 2)
                 if len({pixels[x, y], pixels[x + 1, y], pixels[x, y + 1],
                         pixels[x + 1, y + 1]}) > 1]
        self.assertTrue(mixed, "the fruit is an enlarged 20 x 20 picture")
        self.assertGreater(screen.lit(TEXT_AREAS["instructions"]), 80)


if __name__ == "__main__":
    unittest.main(verbosity=2)
