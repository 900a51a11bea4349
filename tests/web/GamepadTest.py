"""The page played with a gamepad of the standard mapping: its D-pad and its left stick hold the
arrows as keys do, in the engines whose browser gives the page a pad that the test drives."""

import unittest

from browser import eventually
from PageTest import Page

# The standard mapping's D-pad buttons, and its left stick's axes.
BUTTONS = {"Up": 12, "Down": 13, "Left": 14, "Right": 15}
ACROSS, DOWN = 0, 1


class Pads(Page):
    pads = True

    def setUp(self):
        super().setUp()
        self.open()
        self.index = self.browser.pad("add")
        self.addCleanup(self.browser.pad, "remove", self.index)

    def button(self, way, pressed, seen=False):
        """Presses or lets go of a D-pad button; with `seen`, waits until the page holds its
        arrow (its on-screen button shows so), as the test service's events come to the page in
        their own time."""
        self.browser.pad("button", self.index, BUTTONS[way], pressed)
        if seen:
            self.assertTrue(eventually(lambda: self.arrow_held(way) == pressed, 10),
                            f"the page does not hold {way} from the pad")

    def axis(self, axis, value):
        self.browser.pad("axis", self.index, axis, value)

    def standing(self):
        """A standing snake with its row 0 or column 0 free; gives whether the row is."""
        row = self.line_is_free(self.look(), True)
        self.start_where(lambda s: self.line_is_free(s, row))
        return row

    def expect_going(self, row, what):
        self.assertTrue(eventually(lambda: self.head_on_line(self.look(), row) >= 1), what)

    def test_a_d_pad_tap_shorter_than_a_frame_turns_a_standing_snake(self):
        row = self.standing()
        way = "Right" if row else "Down"
        # Let go as soon as the page shows the press, within the game's frame of 100 ms but on
        # a loaded machine. The engine passes a pad's state on to the page in its own time: a
        # press let go sooner may never reach the page (WebKitGTK loses one of 50 ms even idle).
        self.button(way, True, seen=True)
        self.button(way, False)
        self.expect_going(row, f"a tap of the D-pad's {way} did not set the snake off")

    def test_the_stick_turns_the_snake_and_within_its_dead_zone_does_not(self):
        row = self.standing()
        axis = ACROSS if row else DOWN
        self.axis(axis, 0.3)
        screen = self.look()
        self.assertTrue(self.stands_still(screen), "a stick a third of the way steered")
        self.axis(axis, 0.9)
        self.expect_going(row, "the stick moved most of the way did not set the snake off")
        self.axis(axis, 0)

    def test_a_pad_that_goes_away_lets_go_of_its_arrow(self):
        screen = self.start_where(lambda s: True)
        self.button("Down", True)
        # Down takes the snake to the wall or a fruit; the game starts again with Down held.
        screen = self.reset(screen)
        self.browser.pad("remove", self.index)
        # The page has let go once its on-screen Down no longer shows held: the test service
        # tells the page in its own time, and the page polls on its next animation frame.
        self.assertTrue(eventually(lambda: not self.arrow_held("Down"), 10),
                        "the pad's Down is still held once it is gone")
        screen = self.standing_at_the_start()
        self.assertTrue(self.stands_still(screen), f"the pad's Down steers once it is gone: "
                        f"{self.board(screen)} then {self.board(self.look())}")
        self.index = self.browser.pad("add")

    def test_a_pad_held_while_the_page_is_hidden_lets_go_and_holds_again_once_shown(self):
        screen = self.start_where(lambda s: True)
        self.button("Down", True, seen=True)
        screen = self.reset(screen)
        # The page lets go on its visibilitychange, which may come after the script starts.
        held = self.browser.while_hidden("""
            var down = document.querySelector('[data-key=ArrowDown]'), end = Date.now() + 10000;
            return new Promise(function(done) {
              (function poll() {
                if (!down.classList.contains('held') || Date.now() > end) {
                  done([document.hidden, down.classList.contains('held')]);
                } else {
                  setTimeout(poll, 20);
                }
              })();
            });""")
        self.assertEqual(held, [True, False], "the hidden page still holds the pad's Down")
        # Still held once the page shows again: the pad's state steers at once.
        self.assertTrue(eventually(lambda: self.arrow_held("Down"), 10),
                        "the shown page does not hold the pad's Down again")
        self.button("Down", False, seen=True)

    def test_a_pad_and_a_key_held_together_follow_the_rule_of_two_arrows(self):
        # Of two arrows held, the later tested wins: Right over Down, whichever holds which. The
        # snake sets off Right, then Down is held too: it must stay on its row.
        for right, down in (("key", "pad"), ("pad", "key")):
            with self.subTest(right=right, down=down):
                # A standing snake: the one before goes on to a wall.
                self.reset_by_the_wall(self.look())
                self.start_where(lambda s: self.line_is_free(s, True))
                self.hold(right, "Right")
                self.expect_going(True, f"Right on the {right} did not set the snake off")
                self.hold(down, "Down")
                self.frames_go_by(3)
                self.assertGreaterEqual(self.head_on_line(self.look(), True), 1,
                                        f"Down on the {down} won over Right on the {right}")
                self.let_go(down, "Down")
                self.let_go(right, "Right")

    def hold(self, by, way):
        if by == "pad":
            self.button(way, True, seen=True)
        else:
            self.browser.keys(("down", way))
        self.addCleanup(self.let_go, by, way)

    def let_go(self, by, way):
        if by == "pad":
            self.button(way, False)
        else:
            self.browser.keys(("up", way))

if __name__ == "__main__":
    unittest.main(verbosity=2)
