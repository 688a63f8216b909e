"""The recurring pieces of the garden. Each draws on the picture it is given.

An `area` is (left, top, width, height) and defaults to the whole picture.
"""

import random

from .palette import DUSK, GRASS, HEDGE, INK, LAMP, MOON, STARLIGHT, THICKET, VIOLET, WHITE
from .palette import translucent
from .picture import grid
from .shapes import circle, dither, ellipse, polar, rect


def _scatter(picture, area, count, rng):
    left, top, width, height = area or (0, 0, *picture.size)
    return [(left + rng.randrange(width), top + rng.randrange(height)) for _ in range(count)]


def sky(picture, colours=DUSK, area=None, seam=4):
    """Equal bands from top to bottom, joined by `seam` rows of checker dither."""
    left, top, width, height = area or (0, 0, *picture.size)
    for index, colour in enumerate(colours):
        start = round(height * index / len(colours))
        picture.fill(rect(left, top + start, width, height - start), colour)
        if index:
            picture.fill(rect(left, top + start - seam, width, seam) & dither(), colour)
    return picture


def stars(picture, count, seed, area=None):
    rng = random.Random(seed)
    for x, y in _scatter(picture, area, count, rng):
        if rng.random() < 0.08:
            picture.dots([(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], VIOLET.light)
            picture.dot(x, y, WHITE)
        else:
            picture.dot(x, y, rng.choice([STARLIGHT, VIOLET.light, VIOLET.light]))
    return picture


def moon(picture, x, y, radius, ramp=MOON):
    disc = circle(x, y, radius)
    picture.fill(disc, ramp.mid).fill(disc - disc.moved(-1, -1), ramp.dark)
    for dx, dy, size in ((-0.3, -0.25, 0.2), (0.35, 0.3, 0.27), (-0.25, 0.5, 0.12)):
        picture.fill(circle(x + dx * radius, y + dy * radius, size * radius), ramp.dark)
    return picture


def glow(picture, x, y, radius, colour=LAMP.mid, strength=0.1, rings=3):
    """Lamplight: translucent discs that add up toward the middle."""
    for step in range(rings, 0, -1):
        picture.fill(circle(x, y, radius * step / rings), translucent(colour, strength))
    return picture


def foliage(picture, x, y, radius, seed, ramp=HEDGE, under=THICKET.dark):
    """A bush or a tree's crown: clumps of circles, dark to light."""
    rng = random.Random(seed)
    layers = ((under, 1.0, -0.08), (ramp.dark, 0.85, 0.05), (ramp.mid, 0.58, 0.2),
              (ramp.light, 0.3, 0.36))
    for colour, size, lift in layers:
        cx, cy, reach = x - radius * lift * 0.7, y - radius * lift, radius * size
        picture.fill(circle(cx, cy, reach * 0.6), colour)
        for degrees in range(0, 360, 45):
            spot = polar(cx, cy, reach * rng.uniform(0.45, 0.65), degrees + rng.uniform(-18, 18))
            picture.fill(circle(*spot, reach * rng.uniform(0.3, 0.45)), colour)
    return picture


def tufts(picture, count, seed, area=None, colours=(GRASS.dark, HEDGE.mid), on=None):
    """Scattered blades of grass, kept to the shape `on` if one is given."""
    rng = random.Random(seed)
    patterns = (["..#..", "#.#.#", "#.#.#"], ["#..", "#.#", "#.#"], ["#...#", ".#.#.", ".#.#."])
    allowed = on.raster(*picture.size) if on else None
    for x, y in _scatter(picture, area, count, rng):
        tuft = grid(rng.choice(patterns), {"#": rng.choice(colours)})
        if allowed is None or allowed[max(0, y) : y + 3, max(0, x) : x + 5].all():
            picture.paste(tuft, x, y)
    return picture


def drop_shadow(picture, x, y, rx, ry=None, opacity=0.45):
    """The shadow of something standing at (x, y). Draw it first."""
    return picture.fill(ellipse(x, y, rx, ry or max(1.5, rx / 3)), translucent(INK, opacity))
