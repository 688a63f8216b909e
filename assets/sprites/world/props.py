"""Scenery that several rooms share. Each function returns a picture to `stand` somewhere."""

import math
import random

from paint import *

from .room import bush

FLOWERS = [
    grid([".p.", "pyp", ".p.", ".g.", "gg."], p=petals, y=eye, g=HEDGE.mid)
    for petals, eye in (
        (STARLIGHT, SUN.mid),
        (ROSE.mid, ROSE.light),
        (SUN.mid, SEED.mid),
        (PLUM.light, WHITE),
    )
]
PEBBLES = [grid(rows, dml=COBBLE, s=SOIL.dark) for rows in ([".ll.", "lmmd", "ssss"], ["lm", "ss"])]
TOADSTOOL = grid(
    [".mwm.", "wmmmd", "dddwd", "..b..", "..b.."], m=ROSE, d=ROSE.dark, w=BONE.light, b=BONE
)
DRY_WEEDS = [
    grid(rows, m=WITHERED.light, d=WITHERED.mid)
    for rows in (
        ["m...m", ".d.d.", ".d.d.", "..d.."],
        [".mm..", "m..d.", "...d.", ".d.d.", "..dd."],
    )
]


def edged(picture):
    return picture.padded().outlined()


def lantern():
    return edged(
        grid(
            """
        ...I...
        ..IIi..
        IIIiiii
        .iyYyi.
        .iYYYi.
        .iyYyi.
        .ioyoi.
        .IIiii.
        """,
            I=IRON.light,
            i=IRON.dark,
            y=LAMP.mid,
            Y=LAMP.light,
            o=LAMP.dark,
        )
    )


def lamp_post(height=38):
    picture = Picture(11, height)
    picture.shade(
        rect(4, 8, 3, height - 9) | rect(2, height - 5, 7, 4, 1) | rect(3, 13, 5, 2),
        IRON,
        INK,
        1,
        1,
    )
    return picture.paste(lantern(), 1, 0)


def signboard(width=20, picture_on_it=None):
    """A board on posts; with no picture given it bears a few lines of scrawl."""
    picture = Picture(width, 22)
    for x in (4, width - 7) if width > 24 else (width // 2 - 1,):
        picture.shade(rect(x, 1, 3, 20), WOOD, shadow=1, light=1)
    picture.shade(rect(1, 3, width - 2, 13, 1), WALNUT, outline=WOOD.dark, shadow=1, light=1)
    if picture_on_it:
        return picture.centre(picture_on_it, width / 2, 9.5).outlined()
    for y, end in ((6, 5), (9, 4), (12, 9)):
        picture.fill(rect(4, y, width - 4 - end, 1) - rect(5 + y % 5 * 2, y, 1, 1), WOOD.dark)
    return picture.outlined()


def works_sign():
    """The yellow diamond with a spade on it that marks every unfinished road."""
    picture = Picture(21, 24).shade(rect(9, 12, 3, 11) | rect(6, 21, 9, 2), IRON, shadow=1, light=1)
    picture.shade(polygon([(10.5, 0.5), (20, 10), (10.5, 19.5), (1, 10)]), SUN, shadow=1, light=1)
    spade = grid(
        [".kkk.", ".k.k.", "..k..", "..k..", "..k..", "kkkkk", "kkkkk", "kkkkk", ".kkk.", "..k.."],
        k=INK,
    )
    return picture.paste(spade, 8, 5).outlined()


def barricade(width=38):
    picture = Picture(width, 20)
    for x in (4, width - 7):
        picture.shade(rect(x, 1, 3, 18), WOOD, shadow=1, light=1)
    for y in (3, 10):
        bar = rect(1, y, width - 2, 4)
        picture.fill(bar, BONE.mid, outline=INK)
        picture.fill(
            bar & union(line([(x, y + 4), (x + 5, y - 1)], 3) for x in range(-2, width, 8)),
            ORANGE.mid,
        )
    return picture.outlined()


def rock(width, height, seed, colours=STONE):
    rng = random.Random(seed)
    outline = [
        (
            width / 2 + math.cos(a) * (width / 2 - 1) * rng.uniform(0.85, 1),
            min(
                height - 1, height * 0.62 + math.sin(a) * (height * 0.62 - 1) * rng.uniform(0.85, 1)
            ),
        )
        for a in (math.tau * i / 9 for i in range(9))
    ]
    picture = Picture(width, height).shade(polygon(outline), colours)
    picture.fill(
        line(
            [(width * 0.6, height * 0.3), (width * 0.5, height * 0.5), (width * 0.6, height * 0.7)]
        ),
        colours.dark,
    )
    return picture.fill(
        picture.shape() & ellipse(width * 0.25, height, width * 0.3, 4), MOSS.mid
    ).outlined()


def stump():
    """Bog oak, dark enough to set off the save point that floats over it."""
    picture, bark = Picture(24, 15), mix(WOOD, NIGHT.dark, 0.5)
    picture.shade(rect(3, 5, 18, 6) | ellipse(12, 11, 11, 3), bark, shadow=2, light=1)
    picture.fill(union(rect(x, 8, 1, 5) for x in (6, 10, 15)), INK)
    picture.fill(ellipse(12, 5, 9, 4), bark.light).fill(ellipse(12, 5, 7.5, 3), SLATE.dark)
    return picture.fill(ellipse(5, 12, 4, 2), HEDGE.dark).outlined()


def tree(radius, seed, colours=HEDGE):
    side = radius * 2 + 12
    picture, x = Picture(side, side + radius // 2), side / 2
    foot = picture.height - 1
    trunk = polygon(
        [
            (x - 3, radius),
            (x + 3, radius),
            (x + 4, foot - 4),
            (x + 8, foot),
            (x - 8, foot),
            (x - 4, foot - 4),
        ]
    )
    picture.shade(trunk, WOOD, INK, 2, 1).fill(line([(x, foot - 9), (x - 1, foot - 2)]), WOOD.dark)
    for index, (dx, dy) in enumerate(
        ((-0.5, 0.3), (0.5, 0.3), (0, 0.4), (-0.3, -0.25), (0.35, -0.2), (0, -0.05))
    ):
        tones = mix(colours, THICKET.dark, 0.3 if index < 3 else 0)
        picture.centre(
            bush(int(radius * 0.7), seed + index, tones), x + dx * radius, radius + 2 + dy * radius
        )
    return picture


def barrel():
    picture = Picture(16, 20).shade(rect(1, 3, 14, 16, 4), WOOD, shadow=3, light=2)
    picture.fill(rect(5, 5, 1, 14) | rect(9, 5, 1, 14), WOOD.dark)
    picture.fill(picture.shape() & (rect(0, 8, 16, 1) | rect(0, 15, 16, 1)), IRON.light)
    return (
        picture.fill(ellipse(8, 4, 6, 3), WOOD.light)
        .fill(ellipse(8, 4, 4.6, 1.8), WATER.mid)
        .outlined()
    )


def crate():
    picture = Picture(18, 19).fill(rect(1, 1, 16, 17), WOOD.mid).fill(rect(1, 1, 16, 4), WALNUT.mid)
    picture.fill(rect(3, 7, 12, 9), WOOD.dark).fill(line([(3, 15), (14, 7)], 2.4), WOOD.light)
    return picture.fill(rect(1, 5, 16, 1) | rect(1, 5, 1, 13), WOOD.light).outlined()


def clay_pot(width=12, colours=TERRACOTTA, broken=False, plant=None):
    height = width + 7
    picture, top = Picture(width + 2, height), 9
    belly = polygon(
        [(2, top), (width, top), (width - width / 9, height - 1), (2 + width / 9, height - 1)]
    )
    picture.shade(belly, colours, shadow=2, light=1).fill(
        belly & rect(0, top + 3, 99, 1), colours.dark
    )
    picture.shade(rect(1, top - 2, width, 5, 1), colours, shadow=1, light=1).fill(
        rect(3, top - 1, width - 4, 1), SOIL.dark
    )
    if broken:
        picture.erase(
            polygon([(width * 0.45, top - 3), (width * 0.9, top - 3), (width * 0.7, top + 2)])
        )
        picture.fill(
            line([(width * 0.65, top + 2), (width * 0.5, top + 6), (width * 0.6, top + 8)]), INK
        )
    picture = picture.outlined()
    return (
        picture.paste(plant, picture.width // 2 - plant.width // 2, top - plant.height)
        if plant
        else picture
    )


def reeds():
    return grid(
        [
            "..b.....",
            "..b...b.",
            "..b...b.",
            "g.G...b.",
            "g.G...G.",
            ".gG.g.G.",
            ".gG.g.Gg",
            ".gGg.Gg.",
            "..Gg.Gg.",
        ],
        b=SEED.mid,
        G=HEDGE.light,
        g=HEDGE.mid,
    )


def turf_roll():
    """A roll of lawn that nobody has got round to laying."""
    picture = Picture(22, 12).shade(rect(4, 1, 17, 10, 3), HEDGE, shadow=2, light=2)
    picture.dots([(12, 4), (16, 5), (14, 7), (18, 3)], LEAF.light).fill(circle(6, 6, 5), SOIL.light)
    return picture.fill(ring(6, 6, 5, 1) | ring(6, 6, 2.8, 1), HEDGE.mid).outlined()


def picket_fence(width, colours=mix(BONE, VIOLET.mid, 0.45)):
    picture = Picture(width, 18).shade(
        rect(0, 6, width, 2) | rect(0, 12, width, 2), mix(colours, INK, 0.3)
    )
    for x in range(1, width - 2, 5):
        top = 1 + x * 7 % 3
        picture.shade(
            polygon([(x, top + 2), (x + 1.5, top - 1), (x + 3, top + 2), (x + 3, 17), (x, 17)]),
            colours,
            shadow=1,
            light=1,
        )
    return picture.outlined(SLATE.dark)


def garland(picture, start, end, sag, colours=(ROSE, SUN, COAT, LEAF), bulbs=False):
    """Draws a hanging string of pennants, or of little lights."""
    count = max(3, int(abs(end[0] - start[0]) // 8))
    points = [
        (
            start[0] + (end[0] - start[0]) * i / count,
            start[1] + (end[1] - start[1]) * i / count + sag * math.sin(math.pi * i / count),
        )
        for i in range(count + 1)
    ]
    picture.fill(line(points), INK)
    rows = [".m.", "mlm", "mlm", ".m."] if bulbs else ["llmmd", "lmmmd", ".mmd.", ".mmd.", "..d.."]
    for index, (x, y) in enumerate(points[1:-1]):
        picture.paste(grid(rows, dml=colours[index % len(colours)]), x - 2, y + 1)
    return picture
