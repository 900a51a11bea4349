"""What the tests see of the game in the page: the canvas's pixels in a screenshot, read as
the game's 800 x 600 picture."""

import io

from PIL import Image

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREEN = (0, 255, 0)
FRUIT_COLORS = [(0, 0, 255), (255, 0, 0), (255, 0, 255), (255, 255, 0), GREEN]
MARK_CENTER_X = [666, 706, 746]
# Where the texts lie: the instructions, the hint and the score.
TEXT_AREAS = {"instructions": (626, 40, 170, 120), "hint": (606, 180, 194, 24),
              "score": (696, 500, 60, 40)}


class Screen:
    """A screenshot of the page, and where in it the canvas lies, in device pixels."""

    def __init__(self, png, canvas):
        image = Image.open(io.BytesIO(png)).convert("RGB")
        self.size = image.size
        self.pixels = image.load()
        self.left, self.top, self.width, self.height = canvas

    def pixel(self, x, y):
        """The pixel that shows the game's point (x, y), black outside the screenshot."""
        px = self.left + x * self.width // 800
        py = self.top + y * self.height // 600
        if 0 <= px < self.size[0] and 0 <= py < self.size[1]:
            return self.pixels[px, py]
        return BLACK

    def device_pixels(self, area):
        """The screenshot's pixels that lie wholly inside the game's `area`, as (x, y) pairs."""
        x, y, w, h = area
        x0 = self.left - (-x * self.width // 800)
        x1 = self.left + (x + w) * self.width // 800
        y0 = self.top - (-y * self.height // 600)
        y1 = self.top + (y + h) * self.height // 600
        return [(px, py) for py in range(max(y0, 0), min(y1, self.size[1]))
                for px in range(max(x0, 0), min(x1, self.size[0]))]

    def count(self, color, area):
        return sum(1 for p in self.device_pixels(area) if self.pixels[p] == color)

    def lit(self, area):
        """Pixels at least half bright in every channel: white text and its smoothed edges."""
        return sum(1 for p in self.device_pixels(area) if min(self.pixels[p]) >= 128)

    def lit_box(self, area):
        """The box of the pixels of `area` that `lit` counts, in the game's pixels: left, top,
        right and bottom edges; None if none is lit."""
        lit = [p for p in self.device_pixels(area) if min(self.pixels[p]) >= 128]
        if not lit:
            return None
        xs, ys = [p[0] for p in lit], [p[1] for p in lit]
        sx, sy = self.width / 800, self.height / 600
        return ((min(xs) - self.left) / sx, (min(ys) - self.top) / sy,
                (max(xs) + 1 - self.left) / sx, (max(ys) + 1 - self.top) / sy)

    def colors(self, area):
        return {self.pixels[p] for p in self.device_pixels(area)}

    def is_snake(self, column, row):
        # A square fills its cell's corner; a circle leaves it black.
        return (self.pixel(column * 20 + 10, row * 20 + 10) == GREEN and
                self.pixel(column * 20 + 1, row * 20 + 1) == GREEN)

    def snake(self):
        return [(c, r) for r in range(30) for c in range(30) if self.is_snake(c, r)]

    def fruits(self):
        """The cells that show a fruit of each color, in color index order."""
        cells = [[] for _ in FRUIT_COLORS]
        for row in range(30):
            for column in range(30):
                center = self.pixel(column * 20 + 10, row * 20 + 10)
                if center in FRUIT_COLORS and not self.is_snake(column, row):
                    cells[FRUIT_COLORS.index(center)].append((column, row))
        return cells

    def in_place(self):
        """Whether the picture lies where its box says: the panel's divider, from top to bottom.
        A picture laid out anew may show a moment later than its box."""
        return all(self.pixel(603, y) == WHITE for y in (2, 300, 597))

    def all_fruits_visible(self):
        return all(len(cells) == 1 for cells in self.fruits())

    def marks(self):
        return [self.pixel(x, 310) for x in MARK_CENTER_X]
