"""The page on phones and tablets: the browser takes their viewports and touches, and the cases
steer the snake with swipes and with the on-screen arrows."""

import unittest

from browser import eventually
from PageTest import Page
from screen import BLACK, FRUIT_COLORS, TEXT_AREAS, WHITE

PHONE = (390, 844, 3)
# The phone that the steering cases play on: its screenshots are a quarter as large.
SMALL_PHONE = (390, 844, 1.5)
ARROWS = {"Up": "ArrowUp", "Down": "ArrowDown", "Left": "ArrowLeft", "Right": "ArrowRight"}
# The page's fingers, for a failure's message.
FINGERS = "return JSON.stringify(vorango.fingers)"
# A touch event made by the page's own script, of one finger at a point: what a compositor's
# touches may never send, such as a cancel, or a lift away from the last point.
SCRIPTED_TOUCH = """
  var type = arguments[0], x = arguments[1], y = arguments[2];
  var target = document.elementFromPoint(x, y) || document.body;
  var touch;
  try {
    touch = new Touch({identifier: 7, target: target, clientX: x, clientY: y});
  } catch (error) {
    if (!document.createTouch) return false;
    touch = document.createTouch(window, target, 7, x, y, x, y);
  }
  // WebKit's init takes TouchLists, the others' arrays.
  var list = function(touches) {
    return document.createTouchList ? document.createTouchList.apply(document, touches) : touches;
  };
  var down = list(type === 'touchstart' ? [touch] : []);
  target.dispatchEvent(new TouchEvent(type, {bubbles: true, cancelable: true, touches: down,
                                             targetTouches: down, changedTouches: list([touch])}));
  return true;"""


class Touch(Page):
    touch = True

    def setUp(self):
        super().setUp()
        self.browser.viewport(*SMALL_PHONE, mobile=True)
        # A case that fails with a finger down leaves none down for the next.
        self.addCleanup(self.browser.release)

    def open(self, url=None):
        """Opens the page and taps the picture, which shows the arrows where the browser has
        told the page of no coarse pointer."""
        stats = super().open(url)
        self.touch("start", self.point(300, 300))
        self.touch("end")
        self.assertTrue(eventually(lambda: self.rect("#arrows")[2] > 0), "no arrows after a tap")
        return stats

    def touch(self, kind, *points):
        self.browser.touch(kind, *points)

    def point(self, x, y):
        """Where the game's point (x, y) lies in the viewport, in CSS px."""
        left, top, width, height = self.rect("#game")
        return left + x * width / 800, top + y * height / 600

    def arrow(self, key):
        left, top, width, height = self.rect(f"[data-key={ARROWS[key]}]")
        return left + width / 2, top + height / 2

    def swipe(self, dx, dy, moves=1):
        x, y = self.point(300, 300)
        self.touch("start", (x, y))
        for i in range(1, moves + 1):
            self.touch("move", (x + dx * i / moves, y + dy * i / moves))
        self.touch("end")

    def press(self, key):
        """A finger's tap of an on-screen arrow."""
        self.touch("start", self.arrow(key))
        self.touch("end")

    def back_to_the_start(self):
        """Left, into the wall."""
        before = self.look()
        self.tap("Left")
        self.reset(before)

    def sets_off(self, screen):
        """The same event, and the board changes from `screen` within a bound: a screenshot may
        show a frame from before the page's counter."""
        self.browser.keys(("down", "Shift"), ("up", "Shift"))
        return bool(eventually(lambda: self.board(self.look()) != self.board(screen)))

    def expect_going(self, row):
        """The one-cell snake is on its way along row 0 or column 0."""
        self.assertTrue(eventually(lambda: self.head_on_line(self.look(), row) >= 1),
                        "the snake does not go " + ("right" if row else "down"))

    @staticmethod
    def rows_are_free(screen, last):
        """No fruit on rows 0 to `last`."""
        return all(cell[1] > last for cells in screen.fruits() for cell in cells)

    @staticmethod
    def has_turned_off(screen, row):
        """The snake that set off along row 0 (or column 0) has left it and gone two cells the
        other way. It may have grown since, on a fruit further on, and still be seen so."""
        snake = screen.snake()
        across = 1 if row else 0
        return bool(snake) and min(c[across] for c in snake) >= 1 and \
            max(c[across] for c in snake) >= 2

    def set_going(self, key):
        """Holds an arrow, which sets the snake off along row 0 or column 0, and waits two of
        the page's frames: the snake is on its way, far from the wall, however slow the
        screenshots."""
        self.touch("start", self.arrow(key))
        self.frames_go_by(2)

    def expect_steered(self, way, screen):
        """The standing snake of `screen` sets off Down or Right, and is sent back; from (0, 0),
        Up and Left meet the wall at once."""
        if way in ("Down", "Right"):
            self.expect_going(way == "Right")
            self.back_to_the_start()
        else:
            self.reset(screen)

    # Layout.

    def test_the_arrows_lie_below_an_upright_picture_beside_a_lying_one_and_the_game_goes_on(self):
        opened = False
        for width, height, scale in (PHONE, (844, 390, 3), (1024, 768, 2), (768, 1024, 2)):
            with self.subTest(viewport=f"{width}x{height}"):
                # An engine whose density is fixed skips the others.
                self.browser.viewport(width, height, scale, mobile=True)
                if not opened:
                    self.open()
                    self.script("window.unreloaded = true")
                    opened = True
                canvas = self.laid_out(width, height, scale)
                arrows = self.rect("#arrows")
                self.assertGreater(arrows[2], 0, "no arrows on a touch screen")
                if height > width:
                    self.assertGreaterEqual(arrows[1], canvas[1] + canvas[3])
                else:
                    self.assertGreaterEqual(arrows[0], canvas[0] + canvas[2])
                for box in (canvas, arrows):
                    self.assertGreaterEqual(min(box[0], box[1]), 0)
                    self.assertLessEqual(box[0] + box[2], width)
                    self.assertLessEqual(box[1] + box[3], height)
                # The largest 4:3 beside the arrows, in whole device pixels (a step of 3 at a
                # density of 3, so that they are whole layout units too).
                room = self.rect("#screen")
                self.assertAlmostEqual(canvas[2] * scale,
                                       min(room[2], room[3] * 4 / 3) * scale, delta=scale)
                self.assertAlmostEqual(canvas[3] * 4 / 3, canvas[2], delta=1)
                for key in ARROWS:
                    button = self.rect(f"[data-key={ARROWS[key]}]")
                    self.assertGreaterEqual(min(button[2], button[3]), 48, key)
                # The picture drawn again at its new size, which a screenshot may show a
                # moment after the page has laid it out; and placed on whole device pixels,
                # which may move it by one after the box that `look` reads, and show the frame
                # around it on the board's edge meanwhile.
                def drawn(screen):
                    return (screen.pixel(603, 300) == WHITE and
                            screen.colors((0, 0, 600, 600)) <= {BLACK, *FRUIT_COLORS} and screen)
                screen = eventually(lambda: drawn(self.look()), 10)
                self.assertIsNotNone(screen, "the picture was not drawn again at its size")
                self.assertLessEqual(screen.colors((0, 0, 600, 600)), {BLACK, *FRUIT_COLORS})
                self.assertEqual(screen.pixel(603, 300), WHITE)
                self.assertGreater(screen.lit(TEXT_AREAS["instructions"]), 20)
                # The walls, beside the arrows too.
                self.assertGreaterEqual(self.expect_walls(screen, scale), 1)
                self.assertTrue(self.script("return window.unreloaded === true"))
                self.assertEqual(self.script("return [scrollX, scrollY]"), [0, 0])
        if not opened:
            self.skipTest("no viewport of the case at this engine's density")
        self.assertFalse(self.stats()["ended"])
        frames = self.stats()["frames"]
        self.frames_go_by()
        self.assertGreater(self.stats()["frames"], frames)

    def test_the_arrows_are_buttons_named_in_portuguese(self):
        self.open()
        names = self.script("return [...document.querySelectorAll('#arrows button')]"
                            ".map(b => [b.dataset.key, b.getAttribute('aria-label')])")
        self.assertEqual(dict(names), {"ArrowUp": "Para cima", "ArrowDown": "Para baixo",
                                       "ArrowLeft": "Para a esquerda",
                                       "ArrowRight": "Para a direita"})

    def test_a_desktop_shows_no_arrows_until_it_is_touched(self):
        self.browser.viewport(1024, 768)
        Page.open(self)
        self.assertEqual(self.rect("#arrows")[2], 0)
        self.assertEqual(self.rect("#game")[2], 1024)
        self.browser.viewport(1024, 768, mobile=True)
        self.touch("start", self.point(300, 300))
        self.touch("end")
        self.assertTrue(eventually(lambda: self.rect("#arrows")[2] > 0), "no arrows after a touch")
        self.assertTrue(eventually(lambda: self.rect("#game")[2] < 1024))

    # Swipes.

    def test_a_swipe_steers_the_snake_its_way(self):
        self.open()
        for way, (dx, dy), moves in (("Down", (0, 60), 1), ("Right", (60, 0), 1),
                                     ("Down", (4, 30), 3), ("Up", (0, -60), 1),
                                     ("Left", (-60, 0), 1)):
            with self.subTest(way=way, moves=moves):
                row = way == "Right"
                screen = self.start_where(lambda s: self.line_is_free(s, row))
                self.swipe(dx, dy, moves)
                self.expect_steered(way, screen)

    def test_a_finger_that_turns_makes_another_tap(self):
        self.open()
        # Column 0 free, and rows 0 to 8 where it turns right: it meets no fruit at once.
        self.start_where(lambda s: self.line_is_free(s, False) and self.rows_are_free(s, 8))
        x, y = self.point(300, 300)
        self.touch("start", (x, y))
        self.touch("move", (x, y + 40))
        # Two frames down, far from the wall, whatever the pace of the screenshots.
        self.frames_go_by(2)
        self.touch("move", (x + 40, y + 40))
        self.touch("end")
        self.assertTrue(eventually(lambda: self.has_turned_off(self.look(), False)),
                        "the snake did not turn right")

    def test_a_short_move_or_two_fingers_steer_nothing(self):
        self.open()
        self.start_where(lambda s: True)
        # Two screenshots that agree: the one the case starts from is not a frame behind.
        screen = self.settled_look()
        self.swipe(0, 10)
        self.frames_go_by()
        self.assertEqual(self.board(self.look()), self.board(screen), "a short move steered")
        x, y = self.point(300, 300)
        self.touch("start", (x - 30, y), (x + 30, y))
        for step in range(1, 5):
            self.touch("move", (x - 30 - 20 * step, y), (x + 30 + 20 * step, y))
        self.touch("end")
        self.frames_go_by()
        # WebKit's cases record the page's last touch events.
        self.assertEqual(self.board(self.look()), self.board(screen),
                         f"two fingers steered: {self.script('return window.vorangoTouches')}")

    # The arrows.

    def test_each_arrow_steers_the_snake_its_way(self):
        self.open()
        for key in ("Down", "Right", "Up", "Left"):
            with self.subTest(key):
                row = key == "Right"
                screen = self.start_where(lambda s: self.line_is_free(s, row))
                self.press(key)
                self.expect_steered(key, screen)

    def test_a_finger_held_on_an_arrow_holds_its_key_until_it_lets_go(self):
        self.open()
        screen = self.start_where(lambda s: True)
        self.touch("start", self.arrow("Down"))
        # Down held takes the snake to the wall, or to a fruit: the game starts again with Down
        # still held, and the next event reads it.
        screen = self.reset(screen)
        self.assertTrue(self.sets_off(screen), "the held arrow was not read")
        # Cancel last: a driver that cannot send it skips no other.
        for release in ("end", "hidden page", "cancel"):
            with self.subTest(release=release):
                screen = self.reset(screen)
                if release == "hidden page":
                    self.browser.hide_and_show()
                    self.assertTrue(self.stands_still(screen), "the arrow is still held")
                    self.touch("end")
                else:
                    self.touch(release)
                    self.assertTrue(self.stands_still(screen), "the arrow is still held")
                self.touch("start", self.arrow("Down"))
                self.assertTrue(self.sets_off(screen), "the arrow was not held again")
        self.touch("end")

    def test_a_scripted_cancel_lets_go_and_a_scripted_lift_away_from_the_start_swipes(self):
        # Real touches cannot send these here: KWin's cancel reaches WebKitGTK as a touchend, a
        # Wayland lift carries no point, and Chromium's cancel is the pointer's.
        self.open()
        scripted = lambda kind, point: self.script(SCRIPTED_TOUCH, kind, *point)
        with self.subTest("cancel"):
            screen = self.start_where(lambda s: True)
            if not scripted("touchstart", self.arrow("Down")):
                self.skipTest(f"{self.browser.engine} makes no Touch from a script")
            self.reset(screen)
            scripted("touchcancel", self.arrow("Down"))
            self.assertFalse(self.arrow_held("Down"),
                             f"the cancelled arrow is still held: {self.script(FINGERS)}")
            # An event before the cancel may have read Down again, as the page's focus does on
            # a loaded machine: the snake then goes on into the wall first.
            screen = self.standing_at_the_start()
            self.assertTrue(self.stands_still(screen), f"the cancelled arrow still steers: "
                            f"{self.board(screen)} then {self.board(self.look())}")
        with self.subTest("lift away"):
            screen = self.start_where(lambda s: self.line_is_free(s, True))
            x, y = self.point(300, 300)
            scripted("touchstart", (x, y))
            scripted("touchend", (x + 60, y))
            self.expect_going(True)

    def test_two_arrows_held_resolve_as_two_held_keys(self):
        self.open()
        # The first arrow sets the snake going; with the second held too, the winner goes on.
        for first, second, winner in (("Right", "Down", "Right"), ("Down", "Up", "Down"),
                                      ("Right", "Left", "Left")):
            with self.subTest(held=f"{first} and {second}"):
                screen = self.start_where(lambda s: self.line_is_free(s, True) and
                                          self.line_is_free(s, False))
                self.set_going(first)
                self.touch("start", self.arrow(first), self.arrow(second))
                if winner == "Left":
                    self.reset(screen)
                else:
                    # On along the first arrow's line to its fourth cell: had the second won,
                    # the snake would have left the line at once.
                    self.assertTrue(eventually(lambda: self.head_on_line(
                        self.look(), winner == "Right") >= 4), f"{winner} did not win")
                self.touch("end")
                self.back_to_the_start()

    def test_a_finger_that_slides_onto_another_arrow_lets_the_first_go_and_holds_the_second(self):
        self.open()
        # Rows 0 to 8 free: whatever column the snake turns down, it meets no fruit at once.
        self.start_where(lambda s: self.rows_are_free(s, 8))
        self.set_going("Right")
        # Right held beats Down: the snake turns only if Right has been let go.
        self.touch("move", self.arrow("Down"))
        self.assertTrue(eventually(lambda: self.has_turned_off(self.look(), True)),
                        "the snake did not turn down")
        self.touch("end")

    def test_an_arrow_held_by_a_key_and_a_finger_is_held_until_both_let_go(self):
        self.open()
        for first in ("key", "finger"):
            with self.subTest(let_go_first=first):
                screen = self.start_where(lambda s: True)
                self.browser.keys(("down", "Down"))
                self.touch("start", self.arrow("Down"))
                if first == "key":
                    self.browser.keys(("up", "Down"))
                else:
                    self.touch("end")
                screen = self.reset(screen)
                self.assertTrue(self.sets_off(screen), f"Down let go with the {first}")
                screen = self.reset(screen)
                if first == "key":
                    self.touch("end")
                else:
                    self.browser.keys(("up", "Down"))
                self.assertTrue(self.stands_still(screen), "Down is still held")

    # Touches that steer nothing.

    def test_a_double_tap_a_pinch_and_a_long_press_never_zoom_scroll_select_or_open_a_menu(self):
        self.open()
        self.script("window.menus = [];"
                    "addEventListener('contextmenu', e => menus.push(e.defaultPrevented));")
        x, y = self.point(300, 300)

        def pinch():
            self.touch("start", (x - 20, y - 20), (x + 20, y + 20))
            for step in range(1, 6):
                self.touch("move", (x - 20 - 15 * step, y - 20 - 15 * step),
                           (x + 20 + 15 * step, y + 20 + 15 * step))
            self.touch("end")
        for _ in range(2):
            self.touch("start", (x, y))
            self.touch("end")
        pinch()
        for where in ((x, y), self.point(700, 100), self.arrow("Up")):
            self.touch("start", where)
            self.frames_go_by(8)
            self.touch("end")
            # A long press opens the menu that a right click does.
            self.browser.mouse(*where, button=2)
        # Once a right click has come, WebKitGTK 2.52 gives touches pointers too.
        pinch()
        self.frames_go_by()
        self.assertEqual(self.script("return Object.keys(vorango.fingers)"), [],
                         "a finger is still down")
        # The panel where the page has laid it out: a zoom that the page is not told of would
        # show the picture larger.
        self.expect_panel(self.look())
        self.assertEqual(self.script(
            "var v = visualViewport;"
            "return [v.scale, v.offsetLeft, v.offsetTop, v.pageLeft, v.pageTop, scrollX, scrollY]"),
            [1, 0, 0, 0, 0, 0, 0])
        self.assertEqual(self.script("return getSelection().toString()"), "")
        menus = self.script("return menus")
        self.assertTrue(menus)
        self.assertTrue(all(menus), "a menu was let open")


if __name__ == "__main__":
    unittest.main(verbosity=2)
