"""How a source declares its sprites, their masks and its cell maps.

Frames are drawn in art pixels. Origins and masks are given in screen pixels, as the game sees them.
"""

import inspect
import math
import textwrap
from collections import defaultdict
from dataclasses import dataclass
from typing import Any, Callable

import numpy as np
from PIL import Image

from .picture import Picture, shrunk
from .shapes import Shape, ellipse

MAX_SHEET_SIDE = 4096
SPRITES = defaultdict(list)  # By the name of the declaring module.
CELL_MAPS = defaultdict(list)
_ANCHORS = {
    "top_left": (0, 0),
    "top": (0.5, 0),
    "left": (0, 0.5),
    "centre": (0.5, 0.5),
    "right": (1, 0.5),
    "bottom_left": (0, 1),
    "bottom": (0.5, 1),
}


@dataclass(frozen=True)
class Box:
    """A rectangular mask; right and bottom are exclusive."""

    left: int
    top: int
    right: int
    bottom: int


@dataclass(frozen=True)
class Pixels:
    """The drawn pixels less `inset` all round: of each frame, or of all frames together."""

    inset: int = 0
    per_frame: bool = False

    def solids(self, drawn):
        masks = drawn if self.per_frame else [np.logical_or.reduce(drawn)]
        for _ in range(self.inset):
            masks = [shrunk(mask) for mask in masks]
        return masks


@dataclass(frozen=True)
class Ellipse:
    """The ellipse that fits `box` (by default the drawn pixels' bounds), less `inset` all round."""

    inset: float = 0
    box: Any = None

    def solids(self, drawn):
        left, top, right, bottom = self.box or _bounds(drawn)
        rx, ry = (right - left) / 2, (bottom - top) / 2
        shape = ellipse(left + rx, top + ry, rx - self.inset, ry - self.inset)
        return [shape.raster(*drawn[0].shape[::-1])]


class Given:
    """One mask, or one for each frame: shapes in screen pixels, or pictures stretched to fit."""

    def __init__(self, *masks):
        self.masks = masks

    def solids(self, drawn):
        size = drawn[0].shape[::-1]
        return [m.raster(*size) if isinstance(m, Shape) else _solid(m, size) for m in self.masks]


def _solid(picture, size):
    return np.array(picture.image.resize(size, Image.NEAREST))[..., 3] > 0


def _bounds(masks):
    ys, xs = np.nonzero(np.logical_or.reduce(masks))
    if not len(xs):
        return 0, 0, *masks[0].shape[::-1]
    return int(xs.min()), int(ys.min()), int(xs.max()) + 1, int(ys.max()) + 1


@dataclass
class Baked:
    """A drawn sprite. Everything but `frames` is in screen pixels."""

    frames: list
    columns: int
    size: tuple
    origin: tuple
    box: tuple
    masks: list

    def sheet(self):
        return self._tiled([frame.image for frame in self.frames])

    def mask_sheet(self):
        tiles = [np.dstack([mask.astype(np.uint8) * 255] * 4) for mask in self.masks]
        return self._tiled([Image.fromarray(tile) for tile in tiles])

    def _tiled(self, tiles):
        width, height = tiles[0].size
        columns = min(self.columns, len(tiles))
        sheet = Image.new("RGBA", (width * columns, height * math.ceil(len(tiles) / columns)))
        for index, tile in enumerate(tiles):
            sheet.paste(tile, (index % columns * width, index // columns * height))
        return sheet


@dataclass
class Sprite:
    name: str
    draw: Callable
    origin: Any
    mask: Any
    pixel: int

    def bake(self):
        frames = self.draw()
        frames = [frames] if isinstance(frames, (Picture, Image.Image)) else list(frames)
        frames = [frame if isinstance(frame, Picture) else Picture.of(frame) for frame in frames]
        sizes = {frame.size for frame in frames}
        self._require(len(sizes) == 1, f"needs frames of one size, not {sorted(sizes)}")
        width, height = frames[0].size
        size = width * self.pixel, height * self.pixel

        columns = min(len(frames), MAX_SHEET_SIDE // width)
        fits = columns and math.ceil(len(frames) / columns) * height <= MAX_SHEET_SIDE
        self._require(fits, f"does not fit a sheet of {MAX_SHEET_SIDE} pixels a side")

        origin = self.origin
        if isinstance(origin, str):
            origin = [share * side for share, side in zip(_ANCHORS[origin], size)]
        return Baked(frames, columns, size, tuple(map(float, origin)), *self._mask(frames, size))

    def _mask(self, frames, size):
        if isinstance(self.mask, Box):
            return tuple(map(int, vars(self.mask).values())), []
        drawn = [_solid(frame, size) for frame in frames]
        if self.mask is None:
            return _bounds(drawn), []
        masks = self.mask.solids(drawn)
        self._require(len(masks) in (1, len(frames)), "needs one mask, or one for each frame")
        self._require(any(mask.any() for mask in masks), "has an empty mask")
        return _bounds(masks), masks

    def _require(self, condition, complaint):
        if not condition:
            raise ValueError(f"{self.name} {complaint}")


def _declaring_module():
    """The module whose top level is running, so that a shared helper can declare on its behalf."""
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]


def sprite(origin="top_left", mask=None, pixel=2, name=None):
    """Declares the decorated function, which returns a picture or a list of them, as a sprite.

    origin: (x, y), or top_left, top, left, centre, right, bottom_left or bottom.
    mask: Box, Pixels, Ellipse or Given; by default the bounds of what is drawn.
    pixel: screen pixels to an art pixel.
    name: by default the function's.
    """

    def declare(draw):
        declared = Sprite(name or draw.__name__, draw, origin, mask, pixel)
        SPRITES[_declaring_module()].append(declared)
        return draw

    return declare


def cell_map(name, text):
    """Exports a room's cells to the game, a newline after each row, and returns the rows."""
    rows = textwrap.dedent(text).strip("\n").splitlines() if isinstance(text, str) else list(text)
    if len(set(map(len, rows))) != 1:
        raise ValueError(f"{name} needs rows of one length")
    CELL_MAPS[_declaring_module()].append((name, "".join(f"{row}\n" for row in rows)))
    return rows
