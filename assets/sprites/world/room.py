"""Paints an overworld room from the same cells that give the game its walls.

A `Plan` is drawn in letters, one to a cell of 40 screen pixels (CELL art pixels):

    # and capitals   solid; the letter only chooses what is painted there
    w                floor with a warp tile at its centre
    ^                floor with a spike tile at its centre
    anything else    floor

The game receives the plan as map_NAME with just four letters: `#`, `w`, `^` and `.`.

Paint in this order: ground (`cover` with a texture), what rises from it (`raised`, `thicket`),
props (`stand`, far to near), then `lit`. Walkers are drawn over the whole picture, so keep anything
tall inside solid cells. Every coordinate here is in art pixels; gate.py is a short example.
"""

import random

import numpy as np
from paint import *
from paint.picture import grown, shifted
from PIL import Image, ImageFilter

CELL = 20
TURF = ramp("#1f3e38", "#27503c", "#306040")
BARE_EARTH = ramp("#4e3a42", "#5e4646", "#6e544a")


def region(mask):
    """A boolean array as a shape."""
    picture = Picture(*mask.shape[::-1])
    picture.pixels[mask] = WHITE
    return picture.shape()


def noise(size, scale, seed, stretch=1):
    """Smooth values from 0 to 1, in lumps `scale` tall and `stretch` times as wide."""
    width, height = size
    lumps = np.random.RandomState(seed).rand(
        int(height / scale) + 2, int(width / scale / stretch) + 2
    )
    return np.array(Image.fromarray(lumps.astype("f")).resize(size, Image.BICUBIC)).clip(0, 1)


def blurred(mask, radius):
    image = Image.fromarray(mask.astype(np.uint8) * 255)
    return np.array(image.filter(ImageFilter.GaussianBlur(radius))) / 255


def banded(values, seam=0.12):
    """Rounds to whole steps, with a strip of checker dither where two steps meet."""
    y, x = np.indices(values.shape)
    return np.round(values + np.where((x + y) % 2, seam, -seam)).astype(int)


def toned(steps, colours):
    return Picture.of(np.array([rgba(c) for c in colours])[steps.clip(0, len(colours) - 1)])


class Plan:
    def __init__(self, name, text):
        self.rows = text.split()
        self.size = len(self.rows[0]) * CELL, len(self.rows) * CELL
        cell_map(name, ["".join(map(self._exported, row)) for row in self.rows])

    @staticmethod
    def _exported(letter):
        return "#" if letter == "#" or letter.isupper() else letter if letter in "w^" else "."

    def cells(self, letters):
        """The top-left corner of every cell with one of these letters."""
        return [
            (x * CELL, y * CELL)
            for y, row in enumerate(self.rows)
            for x, letter in enumerate(row)
            if letter in letters
        ]

    def feet(self, letters):
        """Where a prop stands in each such cell: the middle of its lower edge."""
        return [(x + CELL // 2, y + CELL - 1) for x, y in self.cells(letters)]

    def mask(self, letters):
        cells = np.array([[letter in letters for letter in row] for row in self.rows])
        return cells.repeat(CELL, 0).repeat(CELL, 1)

    def area(self, letters, soften=0, seed=0):
        """Those cells as a shape; `soften` rounds its corners and roughens its edge."""
        mask = self.mask(letters)
        return worn(region(mask), self.size, soften, seed) if soften else region(mask)


def worn(shape, size, soften=4, seed=0):
    """The shape with rounded corners and an uneven edge."""
    return region(blurred(shape.raster(*size), soften) + (noise(size, 5, seed) - 0.5) * 0.35 > 0.5)


# Textures: each returns a picture of the given size, to be cut to shape by `cover`.


def mottled(size, seed, colours):
    values = noise(size, 14, seed, stretch=2) * 0.8 + noise(size, 3, seed + 1, stretch=2) * 0.2
    return toned(banded(1 + (values - 0.5) * 2.6), colours)


def lawn(size, seed, colours=TURF):
    picture = mottled(size, seed, colours)
    count = size[0] * size[1] // 330
    blades = (
        mix(colours.dark, INK, 0.2),
        mix(colours.light, LEAF.mid, 0.15),
        mix(colours.light, LEAF.mid, 0.35),
    )
    return tufts(picture, count, seed, colours=blades)


def earth(size, seed, colours=BARE_EARTH):
    picture, rng = mottled(size, seed, colours), random.Random(seed)
    legend = dict(d=mix(colours.dark, INK, 0.2), l=mix(colours.light, SAND.light, 0.2))
    marks = [
        grid(rows, **legend)
        for rows in (["l", "d"], ["ll", "dd"], ["ddd"], ["dd..", "..dd"], [".ll.", "llld", ".dd."])
    ]
    for _ in range(size[0] * size[1] // 260):
        picture.paste(rng.choice(marks), rng.randrange(size[0]), rng.randrange(size[1]))
    return picture


def _bevelled(pieces, seed, colours, mortar):
    """Numbered pieces laid side by side: each has its own tone, a lit top and a shaded foot."""
    joint = (pieces != np.roll(pieces, -1, 0)) | (pieces != np.roll(pieces, -1, 1))
    joint |= shifted(joint, 1, 0) & shifted(joint, 0, 1)
    tones = (
        mix(colours.mid, colours.dark, 0.35),
        colours.mid,
        colours.mid,
        mix(colours.mid, colours.light, 0.3),
    )
    picture = toned(np.random.RandomState(seed).randint(0, 4, 997)[pieces % 997], tones)
    picture.pixels[shifted(joint, 0, -1)] = mix(colours.mid, colours.dark, 0.6)
    picture.pixels[shifted(joint, 0, 1)] = mix(colours.mid, colours.light, 0.7)
    picture.pixels[joint] = mortar or colours.dark
    return picture


def masonry(size, seed, colours=STONE, block=(12, 6), mortar=None, stagger=0.5):
    """Bricks, flagstones or, with long blocks, planks."""
    y, x = np.indices(size[::-1])
    course = y // block[1]
    pieces = course * 131 + (x + (course * block[0] * stagger).astype(int)) // block[0]
    return _bevelled(pieces, seed, colours, mortar)


def planks(size, seed, colours=WOOD, width=6, length=54, upright=False):
    if upright:
        return Picture.of(planks(size[::-1], seed, colours, width, length).pixels.swapaxes(0, 1))
    picture = masonry(size, seed, colours, (length, width), stagger=0.37)
    grain = noise(size, 1, seed, stretch=9) > 0.86
    return picture.fill(region(grain), translucent(colours.dark, 0.35))


def cobbles(picture, shape, seed, colours=COBBLE, stone=(10, 7), missing=0.08):
    """Lays whole rounded stones wherever their middles fall inside the shape."""
    rng, inside = random.Random(seed), shape.raster(*picture.size)
    for y in range(0, picture.height, stone[1]):
        x = -rng.randrange(stone[0])
        while x < picture.width:
            width = stone[0] + rng.randint(-3, 2)
            middle = min(y + stone[1] // 2, picture.height - 1), min(
                max(x + width // 2, 0), picture.width - 1
            )
            if inside[middle] and rng.random() > missing:
                tones = mix(colours, colours.dark, rng.choice((0, 0.15, 0.3, 0.45)))
                top = rect(0, 0, width - 1, stone[1] - 2, 2)
                cobble = (
                    Picture(width, stone[1]).fill(top.moved(0, 1), SOIL.dark).fill(top, tones.mid)
                )
                picture.paste(
                    cobble.fill(rect(1, 0, width - 4, 1), tones.light), x, y + (rng.random() < 0.25)
                )
            x += width
    return picture


def cover(picture, shape, texture, edge=None):
    """Shows the texture inside the shape, with an optional line round it."""
    mask = shape.raster(*picture.size)
    if edge:
        picture.pixels[grown(mask)] = rgba(edge)
    picture.pixels[mask] = texture.pixels[mask]
    return picture


def water(picture, shape, seed, bank=SOIL):
    """A pool sunk into the ground: its far bank shows as a low cliff."""
    mask = shape.raster(*picture.size)
    picture.fill(region(grown(grown(mask))), bank.mid, outline=bank.dark)
    cover(
        picture,
        shape,
        toned(
            banded(2.4 - blurred(mask, 6) * 2), (WATER.dark, mix(WATER.dark, WATER.mid), WATER.mid)
        ),
    )
    picture.fill(
        shape & region(noise(picture.size, 1, seed, stretch=7) > 0.93),
        mix(WATER.mid, WATER.light, 0.6),
    )
    picture.fill(shape - shape.moved(0, 5), WATER.light)
    return picture.fill(shape - shape.moved(0, 4), bank.dark)


def cast_shadow(picture, shape, dx=3, dy=5):
    return picture.fill(shape.moved(dx, dy) - shape, translucent(INK, 0.35))


def raised(picture, shape, top, face, height):
    """A wall: the lowest `height` rows of the shape show the texture `face`, the rest `top`."""
    mask = shape.raster(*picture.size)
    below = np.pad(mask, ((0, height), (0, 0)), "edge")
    cap = np.logical_and.reduce([below[drop : drop + len(mask)] for drop in range(height + 1)])
    front = region(mask & ~cap)
    cast_shadow(picture, shape)
    cover(picture, shape, face, edge=SLATE.dark)
    picture.fill(front - shape.moved(0, -4), translucent(INK, 0.2))
    picture.fill(front & region(shifted(cap, 0, 3)), translucent(INK, 0.35))
    return cover(picture, region(cap), top, edge=SLATE.dark)


def bush(radius, seed, colours=HEDGE):
    side = 2 * radius + 4
    picture, rng = foliage(
        Picture(side, side), side / 2, side / 2, radius, seed, colours
    ), random.Random(seed)
    tones = [THICKET.dark, *colours]
    before = picture.pixels.copy()
    for _ in range(radius * radius // 3):  # Single leaves catch the light, or lose it.
        x, y = rng.randrange(1, side - 2), rng.randrange(1, side - 2)
        if tuple(before[y, x]) in colours:
            tone = tones[min(3, tones.index(tuple(before[y, x])) + rng.choice((1, 1, -1)))]
            picture.dots([(x, y), (x + 1, y), (x + 1, y + 1)][: rng.randint(2, 3)], tone)
    return picture


def thicket(picture, shape, seed, colours=HEDGE, berries=None):
    """Fills the shape with bushes that sink into darkness away from its edge."""
    rng, mask = random.Random(seed), shape.raster(*picture.size)
    depth, core = blurred(mask, 14), blurred(mask, 3.5)
    leaves = Picture(*picture.size).fill(region(core > 0.85), THICKET.dark)
    for row, top in enumerate(range(0, picture.height + 9, 9)):
        for left in range(row % 2 * 6, picture.width + 12, 12):
            x, y = left + rng.randint(-2, 2), top + rng.randint(-2, 2)
            at = min(max(y, 0), picture.height - 1), min(max(x, 0), picture.width - 1)
            if core[at] > 0.72:
                gloom = (
                    round(np.clip((depth[at] - 0.6) * 1.5 + rng.uniform(0, 0.15), 0, 0.7) * 6) / 6
                )
                clump = bush(
                    rng.randint(9, 12), rng.randrange(9999), mix(colours, THICKET.dark, gloom)
                )
                if berries and gloom < 0.3 and rng.random() < 0.4:
                    for _ in range(3):
                        clump.paste(
                            grid(["lm", "md"], dml=berries), rng.randint(5, 15), rng.randint(5, 14)
                        )
                leaves.centre(clump, x, y)
    return cast_shadow(picture, leaves.shape(), 2, 4).paste(leaves)


def stand(picture, prop, x, y, shadow=True):
    """Stands a prop with the middle of its foot at (x, y)."""
    if shadow:
        width = prop.width + 4
        picture.centre(
            drop_shadow(Picture(width, 8), width / 2, 4, width / 2 - 1, min(4, width / 5), 0.35),
            x + 1,
            y - 1,
        )
    return picture.paste(prop, x - prop.width // 2, y - prop.height)


def strew(picture, shape, props, count, seed):
    """Scatters small flat things over the shape, in loose drifts."""
    rng = random.Random(seed)
    ys, xs = np.nonzero(shape.raster(*picture.size) & (noise(picture.size, 18, seed) > 0.5))
    for index in sorted(rng.sample(range(len(xs)), min(count, len(xs)))):
        stand(picture, rng.choice(props), xs[index], ys[index], shadow=False)
    return picture


def lit(picture, lamps=(), gloom=0.3):
    """Darkens the edges; each lamp (x, y, radius[, colour]) makes a pool of light."""
    y, x = np.indices(picture.size[::-1])
    inward = np.minimum(np.minimum(x, picture.width - x) / 70, 1) * np.minimum(
        np.minimum(y, picture.height - y) / 50 + 0.4, 1
    )
    dark, warmth = 1 - inward, np.zeros((*x.shape, 3))
    for cx, cy, radius, *colour in lamps:
        nearness = (1 - np.hypot(x - cx, (y - cy) * 1.2) / radius).clip(0, 1)
        dark = dark - nearness * 1.5
        warmth += (
            banded(nearness * 3.2)[..., None]
            / 3
            * np.array((colour or [ORANGE.light])[0][:3])
            / 255
        )
    colours = picture.pixels[..., :3].astype(float)
    colours += (NIGHT.dark[:3] - colours) * (banded(dark.clip(0, 1) * 3) / 3 * gloom)[..., None]
    colours += warmth.clip(0, 1.2) * (colours * 0.38 + 20)
    picture.pixels[..., :3] = colours.clip(0, 255)
    return picture
