"""The houses of Unsodded, built from whatever the gardeners left behind."""

import random

from paint import *

from .props import FLOWERS, clay_pot
from .room import cover, masonry, planks

PLASTER = mix(PAPER, VIOLET.mid, 0.42)


def window(picture, x, y, round_pane=False, box=True):
    pane = circle(x + 4.5, y + 4.5, 4.5) if round_pane else rect(x, y, 9, 10)
    picture.fill(pane, LAMP.dark, outline=WOOD.dark).fill(pane & pane.moved(0, -2), LAMP.mid)
    picture.fill(pane & (rect(x + 4, y, 1, 10) | rect(x, y + 4, 9, 1)), WOOD.mid)
    if box and not round_pane:
        picture.shade(rect(x - 2, y + 10, 13, 3), WOOD, shadow=1, light=1)
        for index in range(4):
            picture.paste(
                grid([".p.", "gpg"], p=(ROSE.mid, SUN.light)[index % 2], g=LEAF),
                x - 1 + 3 * index,
                y + 8,
            )
    return picture


def door(picture, x, foot, colours=POD):
    leaf = rect(x - 6, foot - 19, 12, 30, 6) & rect(0, 0, picture.width, foot)
    picture.shade(leaf, colours, outline=WOOD.dark, shadow=1, light=1)
    return picture.fill(
        leaf & (rect(x - 2, 0, 1, foot) | rect(x + 2, 0, 1, foot)), colours.dark
    ).dot(x + 3, foot - 9, GOLD.light)


def cottage(width, seed, roof=BRICK, height=62):
    picture, eaves = Picture(width, height), height - 32
    walls = rect(4, eaves, width - 8, 31)
    picture.shade(walls, PLASTER, shadow=2, light=1)
    picture.fill(union(rect(x, eaves, 2, 31) for x in (4, width - 6)), WOOD.mid)
    cover(picture, rect(4, height - 7, width - 8, 6), masonry(picture.size, seed, STONE, (6, 3)))
    picture.fill(rect(4, eaves, width - 8, 4), translucent(INK, 0.35))
    cover(picture, rect(width - 18, 2, 7, 14), masonry(picture.size, seed, COBBLE, (4, 3)), INK)
    slope = polygon([(10, 8), (width - 10, 8), (width - 1, eaves + 1), (1, eaves + 1)])
    cover(picture, slope, masonry(picture.size, seed, roof, (5, 4)), INK)
    picture.fill(rect(10, 8, width - 20, 2), roof.light).fill(slope - slope.moved(-3, 0), roof.dark)
    door(picture, 16, height - 1, (POD, COAT, ROSE)[seed % 3])
    for x in range(28, width - 14, 17):
        window(picture, x, eaves + 8)
    return picture.outlined()


def gourd_house(colours=mix(ORANGE, VIOLET.mid, 0.25)):
    picture = Picture(60, 58)
    picture.shade(curve([(30, 16), (30, 7), (35, 3)], 7, 4), MOSS, shadow=2, light=1)
    for x, rx in ((13, 12), (47, 12), (21, 12), (39, 12), (30, 11)):
        picture.shade(
            ellipse(x, 36, rx, 23 - abs(x - 30) * 0.22) & rect(0, 0, 60, 57),
            colours,
            mix(colours.dark, INK, 0.4),
            2,
            1,
        )
    picture.shade(petal((29, 13), (12, 12), 7, 2), LEAF, INK, 1, 1)
    door(picture, 30, 57, WOOD)
    return window(window(picture, 10, 28, True), 41, 28, True).outlined()


def can_house():
    """A watering can; the smoke goes out by the spout."""
    picture, tin = Picture(76, 62), mix(GLASS, VIOLET.mid, 0.4)
    picture.shade(ring(58, 34, 16, 4), tin, shadow=1, light=1)
    picture.shade(
        line([(24, 48), (8, 20)], 8, 5) | ellipse(7, 17, 6, 3).rotated(28, (7, 17)),
        tin,
        shadow=2,
        light=1,
    )
    picture.shade(rect(21, 16, 40, 45, 2), tin, INK, 6, 3)
    picture.shade(
        ellipse(41, 17, 21, 10) & rect(0, 0, 76, 18) | rect(38, 4, 6, 4), COPPER, INK, 2, 1
    )
    for y in (22, 55):
        picture.fill(rect(21, y, 40, 2), tin.dark).dots(
            [(x, y) for x in range(24, 60, 5)], STEEL.light
        )
    door(picture, 33, 61, ROSE)
    return window(window(picture, 45, 40, True), 36, 27, True).outlined()


def skyline(picture, horizon, seed):
    """The dusk sky and the far roofs of the town, down to `horizon`."""
    rng = random.Random(seed)
    sky(picture, area=(0, 0, picture.width, horizon), seam=2)
    stars(picture, picture.width // 9, seed, (0, 0, picture.width, horizon // 2))
    for x in range(-6, picture.width, 27):
        top, width = horizon - rng.randint(7, 15), rng.randint(14, 21)
        roof = polygon(
            [(x - 2, top), (x + width / 2, top - rng.randint(6, 11)), (x + width + 2, top)]
        )
        picture.fill(rect(x, top, width, horizon - top) | roof, NIGHT.dark)
        picture.fill(rect(x + rng.randint(3, width - 5), top + 2, 2, 3), LAMP.dark)
    return picture


def well():
    picture = Picture(40, 44)
    cover(
        picture,
        rect(4, 29, 32, 9) | ellipse(20, 37, 16, 6),
        masonry(picture.size, 2, COBBLE, (7, 4)),
    )
    picture.fill(ellipse(20, 29, 16, 6), COBBLE.light).fill(ellipse(20, 29, 12, 3.6), INK)
    picture.fill(ellipse(20, 29, 12, 3.6) & ellipse(20, 33, 10, 3), WATER.mid)
    picture.shade(rect(5, 10, 3, 19) | rect(32, 10, 3, 19) | rect(5, 15, 30, 2), WOOD, INK, 1, 1)
    picture.fill(rect(20, 17, 1, 4), PAPER.dark).shade(rect(17, 21, 7, 5, 1), STEEL, INK, 1, 1)
    cover(
        picture,
        polygon([(7, 1), (33, 1), (39, 12), (1, 12)]),
        masonry(picture.size, 5, POD, (5, 4)),
        INK,
    )
    return picture.outlined()


def stall():
    picture = Picture(62, 44)
    picture.fill(rect(6, 10, 50, 20), SLATE.dark).shade(
        rect(4, 8, 3, 35) | rect(55, 8, 3, 35), WOOD, shadow=1, light=1
    )
    for index, x in enumerate(range(9, 50, 11)):
        picture.paste(clay_pot(8, plant=FLOWERS[index]), x, 15)
    cover(picture, rect(4, 31, 54, 12), planks(picture.size, 1, width=4), INK)
    picture.fill(rect(3, 30, 56, 2), WALNUT.light)
    for index, x in enumerate(range(1, 60, 6)):
        cloth = (mix(ROSE, VIOLET.mid, 0.15), PAPER)[index % 2]
        picture.fill(rect(x, 1, 6, 9), cloth.mid).fill(rect(x, 1, 6, 2), cloth.light)
        picture.fill(rect(x, 10, 6, 2) | circle(x + 3, 12, 3) & rect(x, 10, 6, 6), cloth.dark)
    return picture.outlined()


def planter(width, height, seed, crop):
    """A raised bed with rows of one of the `crop` pictures in it."""
    picture, rng = Picture(width, height), random.Random(seed)
    picture.fill(rect(1, 3, width - 2, height - 8), WOOD.light).fill(
        rect(3, 5, width - 6, height - 12), SOIL.dark
    )
    cover(
        picture, rect(1, height - 6, width - 2, 5), planks(picture.size, seed, width=3, length=23)
    )
    picture = picture.outlined()
    for y in range(12, height - 7, 9):
        picture.fill(rect(4, y - 3, width - 8, 4, 2), SOIL.mid)
        for x in range(9, width - 6, 10):
            plant = rng.choice(crop)
            picture.paste(plant, x - plant.width // 2 + rng.randint(-1, 1), y - plant.height)
    return picture


SEEDLING = grid(["ll...ml", "lmm.mmd", ".mmdmd.", "...d...", "...d..."], dml=LEAF)
CABBAGE = grid(["..lll..", ".lmlmm.", "lmlmdmd", "mmmdmmd", ".ddddd."], dml=CACTUS)
CARROT = grid(
    ["l.l.m", ".lmm.", "..m..", ".ooO.", ".oOO."],
    l=LEAF.light,
    m=LEAF.mid,
    o=ORANGE.light,
    O=ORANGE.mid,
)
