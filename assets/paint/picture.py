"""A picture at art resolution.

Verbs (fill, shade, paste...) draw on the picture and return it, so that calls chain. Participles
(outlined, flipped, recoloured...) leave it alone and return a new one.
"""

import math
import textwrap

import numpy as np
from PIL import Image

from .palette import CLEAR, INK, Ramp, rgba
from .shapes import Shape


def shifted(mask, dx, dy):
    """A boolean array moved right and down; what comes in from outside is False."""
    height, width = mask.shape
    pad = max(abs(dx), abs(dy))
    return np.pad(mask, pad)[pad - dy : pad - dy + height, pad - dx : pad - dx + width]


def grown(mask, corners=False):
    mask_x = mask | shifted(mask, 1, 0) | shifted(mask, -1, 0)
    source = mask_x if corners else mask
    return mask_x | shifted(source, 0, 1) | shifted(source, 0, -1)


def shrunk(mask):
    for_all = [shifted(mask, dx, dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
    return np.logical_and.reduce([mask, *for_all])


class Picture:
    def __init__(self, width, height, colour=CLEAR):
        self.pixels = np.empty((height, width, 4), np.uint8)  # [y, x] -> RGBA
        self.pixels[:] = rgba(colour)

    @classmethod
    def of(cls, source):
        """A copy of a Pillow image or of an RGBA array."""
        picture = cls(0, 0)
        is_image = isinstance(source, Image.Image)
        picture.pixels = np.array(source.convert("RGBA") if is_image else source, np.uint8)
        return picture

    @property
    def width(self):
        return self.pixels.shape[1]

    @property
    def height(self):
        return self.pixels.shape[0]

    @property
    def size(self):
        return self.width, self.height

    @property
    def image(self):
        return Image.fromarray(self.pixels.copy(), "RGBA")

    @property
    def solid(self):
        """Which pixels are drawn, as a boolean array."""
        return self.pixels[..., 3] > 0

    def shape(self, colour=None):
        """What is drawn now (or drawn in one colour), as a shape to clip with."""
        drawn = self.solid if colour is None else (self.pixels == rgba(colour)).all(axis=2)
        padded = np.pad(drawn, 1)

        def index(values, size):
            return np.clip(np.floor(values).astype(int) + 1, 0, size + 1)

        return Shape(lambda x, y: padded[index(y, self.height), index(x, self.width)])

    def _paint(self, mask, colour):
        colour = rgba(colour)
        if colour[3] in (0, 255):
            self.pixels[mask] = colour
        else:
            layer = Picture(*self.size)
            layer.pixels[mask] = colour
            self.paste(layer)
        return self

    def fill(self, shape, colour, outline=None):
        """A flat colour. A translucent one blends, and CLEAR erases."""
        mask = shape.raster(*self.size)
        if outline is not None:
            self._paint(grown(mask) & ~mask, outline)
        return self._paint(mask, colour)

    def erase(self, shape):
        return self.fill(shape, CLEAR)

    def shade(self, shape, ramp, outline=None, shadow=None, light=None):
        """Three tones, lit from the upper left.

        `shadow` and `light` are the depths of the dark and bright edges in pixels; by default they
        follow the shape's thickness.
        """
        mask = shape.raster(*self.size)
        if not mask.any():
            return self
        thickness = mask.sum() / max(mask.any(axis=0).sum(), mask.any(axis=1).sum())
        shadow = max(1, round(thickness * 0.17)) if shadow is None else shadow
        light = max(1, round(thickness * 0.12)) if light is None else light
        # The shape is sampled beyond the picture, so that a cut edge is not lit as a real one.
        self.fill(shape, ramp.mid, outline)
        self._paint(mask & ~shape.moved(light, light).raster(*self.size), ramp.light)
        return self._paint(mask & ~shape.moved(-shadow, -shadow).raster(*self.size), ramp.dark)

    def ball(self, shape, ramp, outline=None):
        """Three tones as on a sphere: a round highlight and a crescent of shadow."""
        ys, xs = np.nonzero(shape.raster(*self.size))
        if not len(xs):
            return self
        left, top, width, height = xs.min(), ys.min(), np.ptp(xs) + 1, np.ptp(ys) + 1
        highlight = shape.scaled(0.45, 0.45, (left + width * 0.25, top + height * 0.22))
        self.fill(shape, ramp.dark, outline)
        self.fill(shape & shape.moved(-max(1, width * 0.1), -max(1, height * 0.13)), ramp.mid)
        return self.fill(shape & highlight, ramp.light)

    def dot(self, x, y, colour):
        x, y = math.floor(x), math.floor(y)
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y, x] = rgba(colour)
        return self

    def dots(self, points, colour):
        for x, y in points:
            self.dot(x, y, colour)
        return self

    def paste(self, other, x=0, y=0):
        """Draws another picture over this one, its top-left corner at (x, y)."""
        x, y = math.floor(x), math.floor(y)
        left, top = max(0, x), max(0, y)
        right, bottom = min(self.width, x + other.width), min(self.height, y + other.height)
        if left < right and top < bottom:
            under = self.pixels[top:bottom, left:right]
            over = other.pixels[top - y : bottom - y, left - x : right - x]
            under[:] = Image.alpha_composite(Image.fromarray(under), Image.fromarray(over))
        return self

    def centre(self, other, x=None, y=None):
        """Draws another picture centred on (x, y), by default on this one's middle."""
        x, y = self.width / 2 if x is None else x, self.height / 2 if y is None else y
        return self.paste(other, x - other.width / 2, y - other.height / 2)

    def copy(self):
        return Picture.of(self.pixels)

    def outlined(self, colour=INK, corners=False):
        """With a one-pixel outline. The size is kept, so leave a margin or use `padded` first."""
        return self.copy()._paint(grown(self.solid, corners) & ~self.solid, colour)

    def padded(self, margin=1):
        return self.cropped(-margin, -margin, self.width + 2 * margin, self.height + 2 * margin)

    def cropped(self, left, top, width, height):
        return Picture(width, height).paste(self, -left, -top)

    def trimmed(self):
        image = self.image
        return Picture.of(image.crop(image.getchannel("A").getbbox()))

    def moved(self, dx, dy):
        return Picture(*self.size).paste(self, dx, dy)

    def mirrored(self):
        """Left for right."""
        return Picture.of(self.pixels[:, ::-1])

    def flipped(self):
        """Upside down."""
        return Picture.of(self.pixels[::-1])

    def rotated(self, degrees, about=None, expand=False):
        """Turned anticlockwise. The size is kept unless `expand` is set."""
        return Picture.of(self.image.rotate(degrees, Image.NEAREST, expand, about))

    def scaled(self, sx, sy=None):
        size = round(self.width * sx), round(self.height * (sx if sy is None else sy))
        return Picture.of(self.image.resize([max(1, side) for side in size], Image.NEAREST))

    def recoloured(self, changes):
        """`changes` maps colours to colours and ramps to ramps."""
        result = self.copy()
        for old, new in changes.items():
            tones = new if isinstance(new, Ramp) else (new, new, new)
            for before, after in zip(old, tones) if isinstance(old, Ramp) else [(old, new)]:
                result.pixels[(self.pixels == rgba(before)).all(axis=2)] = rgba(after)
        return result

    def tinted(self, colour, amount=1):
        """Every colour moved toward one; an amount of 1 gives a silhouette."""
        result = self.copy()
        own = self.pixels[..., :3].astype(float)
        result.pixels[..., :3] = np.round(own + (rgba(colour)[:3] - own) * amount)
        return result

    def faded(self, opacity):
        result = self.copy()
        result.pixels[..., 3] = np.round(self.pixels[..., 3] * float(opacity))
        return result


def grid(text, legend=None, **letters):
    """A picture from rows of letters; "." and " " are clear.

    grid("#o#", {"#": INK}, o=WHITE). A key of three letters takes a ramp, dark to light: dml=LEAF.
    """
    colours = {".": CLEAR, " ": CLEAR}
    for key, colour in {**(legend or {}), **letters}.items():
        colours.update(zip(key, colour) if len(key) == 3 else [(key, colour)])
    rows = textwrap.dedent(text).strip("\n").splitlines() if isinstance(text, str) else text
    picture = Picture(max(map(len, rows)), len(rows))
    for y, row in enumerate(rows):
        for x, letter in enumerate(row):
            picture.dot(x, y, colours[letter])
    return picture
