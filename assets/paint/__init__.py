"""The drawing toolkit. A picture source starts with `from paint import *`; see docs/assets.md."""

from .declare import Box, Ellipse, Given, Pixels, cell_map, sprite
from .lettering import lettering
from .palette import *
from .picture import Picture, grid
from .scenery import drop_shadow, foliage, glow, moon, sky, stars, tufts
from .shapes import (
    EVERYWHERE,
    Shape,
    blob,
    circle,
    curve,
    dither,
    ellipse,
    line,
    petal,
    polar,
    polygon,
    rect,
    ring,
    spline,
    star,
    union,
)
