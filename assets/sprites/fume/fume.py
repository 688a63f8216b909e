"""Fume: a shaggy ink-cap with a dripping brim, and the grove where he waits."""

import random

from paint import *

from ..core.landscape import dead_tree, mist, ridge, treeline
from ..peashooter.peashooter import inked

CAP = ramp("#8c7ca8", "#d4cce0", "#f8f4f4")
DRIP = ramp("#1f1a30", "#4a3880", "#9c8cdc")
X = 25.5
FACES = (
    """
    .................
    .................
    .pppp.......pppp.
    ..pppp.....pppp..
    .................
    .................
    .................
    ......#####......
    """,
    """
    pp.............pp
    pwwpp.......ppwwp
    .pwwwwp...pwwwwp.
    ..pppp.....pppp..
    .................
    .................
    ......#####......
    .....#######.....
    ....##.....##....
    """,
    """
    pwp...........pwp
    pwwwpp.....ppwwwp
    pwwwwwwp.pwwwwwwp
    .pwwwwp...pwwwwp.
    ..pppp.....pppp..
    ......#####......
    .....##ppp##.....
    .....#pwwwp#.....
    .....##ppp##.....
    ......#####......
    """,
)


def smoke(picture, puffs, opacity):
    cloud = union(circle(*puff) for puff in puffs)
    picture.paste(
        Picture(*picture.size).shade(cloud, mix(SPORE, PLUM, 0.5), shadow=1, light=1).faded(opacity)
    )


def robe(body):
    """The stalk, split and frayed like an old coat, its ring worn as a collar."""
    cloth = mix(CAP, SPORE.dark, 0.35)
    skirt = polygon([(17, 33), (34, 33), (37, 44), (41, 54), (10, 54), (14, 44)])
    body.shade(skirt, cloth, shadow=4, light=1)
    for top, foot in ((20, 16), (24, 23), (28, 30), (31, 35)):
        body.fill(line([(top, 40), (foot, 54)]) & skirt, cloth.dark)
    stain = union(ellipse(x, 54, 2.4, rise) for x, rise in ((12, 5), (17, 3), (22, 6), (27, 3), (32, 7), (37, 4)))
    body.fill(skirt & stain.moved(0, -2) & dither(), DRIP.mid).fill(skirt & stain, DRIP.mid)
    collar = polygon([(15, 32), (36, 32), (39, 39), (35, 37), (32, 41), (29, 38), (X, 42), (22, 38),
                      (19, 41), (16, 37), (12, 39)])
    body.shade(collar, CAP, INK, 1, 1)


def cap(body, drips):
    """A bell of upturned scales that melts to ink at the brim."""
    bell = blob([(X, 1), (31, 2.5), (35, 9), (39, 16), (47, 22), (38, 22.5), (X, 20.5), (13, 22.5), (4, 22),
                 (12, 16), (16, 9), (20, 2.5)])
    body.shade(bell, CAP, INK, shadow=3, light=1)
    for y, reach, count in ((14, 12, 6), (10, 9, 5), (6, 6, 4)):
        for index in range(count):
            across = 2 * index / (count - 1) - 1
            x = X + across * reach
            scale = petal((x - across, y - 2), (x + across * 4, y + 3.5 - abs(across) * 2), 3.4)
            body.fill(scale.moved(0, 1), CAP.dark).fill(scale, CAP.light if across < 0.6 else CAP.mid)
    body.shade(bell & blob([(18, 4), (X, -1), (33, 4), (29, 4.6), (X, 3.8), (22, 5)]), WITHERED)
    ink = bell - bell.moved(0, -3)
    body.fill((bell - bell.moved(0, -4)) & dither(), DRIP.light).fill(ink, DRIP.mid)
    for x, length in ((5, 9), (9, 4), (13, 7), (36, 5), (40, 11), (44, 6)):
        end = 21 + length + drips
        body.fill(rect(x, 21, 2, end - 21) | circle(x + 1, end, 1.7), DRIP.mid)
        body.fill(rect(x, 23, 1, end - 23), DRIP.light)


def fume(face):
    body = Picture(51, 56)
    robe(body)
    head = rect(15, 16, 21, 19, 6)
    body.shade(head, mix(CAP, SPORE.dark, 0.3), INK, 2, 1)
    body.fill(head & rect(0, 0, 51, 28) & dither(), DRIP.mid).fill(head & rect(0, 0, 51, 27), DRIP.dark)
    cap(body, face)
    body.paste(grid(FACES[face], {"#": INK}, p=PLUM.light, w=WHITE), 17, 22)
    picture = Picture(51, 56)
    wisp = [(9, 46, 5), (5, 41, 4), (4, 35, 3), (3, 15, 2.4), (6, 11, 3), (9, 7, 2), (8, 3, 1.4)]
    smoke(picture, wisp + [(51 - x, y - 1, radius) for x, y, radius in wisp], 0.55 + face * 0.15)
    picture.paste(inked(body))
    smoke(picture, [(3, 53, 3), (8, 53, 4), (13, 55, 3), (38, 55, 3), (43, 53, 4), (48, 53, 3)], 0.9)
    return picture


@sprite(origin=(51, 112))
def spr_fume_battle():
    """102 x 112, standing on his origin, so that his mouth is 53 above it.

    Frames: 0 eyes shut, 1 grim, 2 glaring and drawing breath. Strips start at y - 112.
    """
    return [fume(face) for face in range(3)]


@sprite(origin="top")
def spr_fume_background():
    """The lower edge of the purple haze, 8 x 96: it fades downward and is stretched 100 wide."""
    picture = Picture(4, 48)
    for band in range(8):
        picture.fill(rect(0, band * 6, 4, 6), translucent((122, 0, 204), 1 - band / 8))
    return picture


def giant_cap(picture, x, foot, height, tones):
    """One of his forebears, tall as a tree and long gone to ink."""
    top, brim, half = foot - height, foot - height * 0.5, height * 0.21
    picture.shade(line([(x, foot), (x, brim - 4)], half * 0.55, half * 0.4), tones, shadow=2, light=1)
    bell = blob([(x, top), (x + half * 0.6, top + height * 0.12), (x + half * 0.8, brim - height * 0.12),
                 (x + half * 1.15, brim), (x, brim + 1), (x - half * 1.15, brim),
                 (x - half * 0.8, brim - height * 0.12), (x - half * 0.6, top + height * 0.12)])
    rng = random.Random(x)
    picture.shade(bell, tones, shadow=round(half / 4), light=1)
    for y in range(round(top) + 6, round(brim) - 4, 6):
        for left in range(round(x - half) + y % 4, round(x + half), 7):
            picture.fill(line([(left, y), (left + 2, y + 2), (left + 4, y)]) & bell, tones.light)
    for left in range(round(x - half), round(x + half), 4):
        end = brim + rng.uniform(2, height / 6)
        picture.fill(rect(left, brim - 2, 1, end - brim + 2) | circle(left + 0.5, end, 1.3), tones.dark)


def grove(width, height, clearing):
    """The spores glow above x `clearing`."""
    colours = (DUSK[0], DUSK[1], VIOLET.dark, PLUM.dark, rgba("#68408c"))
    picture = sky(Picture(width, height), colours, (0, 0, width, height - 18))
    rng = random.Random(4)
    glow(picture, clearing, height - 34, width / 3, PLUM.light, 0.08, 5)
    treeline(picture, height - 26, VIOLET.dark, 2, 9)
    for share, size in ((0.08, 0.8), (0.24, 0.7), (0.76, 0.75), (0.93, 0.8)):
        dead_tree(picture, width * share, height - 16, height * size, NIGHT.mid, round(share * 100))
    far, near = ramp("#2b2350", "#3c2c64", "#503878"), ramp("#140f1e", "#241d40", "#3c3260")
    for share, size, tones in ((0.19, 0.56, far), (0.62, 0.36, far), (0.71, 0.46, far), (0.82, 0.62, far),
                               (0.06, 0.86, near), (0.95, 0.8, near)):
        giant_cap(picture, round(width * share), height - 14, height * size, tones)
    mist(picture, height - 36, 18, 1)
    picture.fill(ridge(height - 17, 2, 2), SLATE.dark)
    picture.fill(ellipse(clearing, height - 11, width / 4, 4) & dither(), VIOLET.dark)
    for x in range(4, width, 13):
        size, foot = rng.uniform(2, 5), height - rng.randrange(9, 15)
        if abs(x - clearing) > width / 5:
            picture.fill(rect(x - 1, foot - size * 2, 2, size * 2), STONE.dark)
            young = ellipse(x, foot - size, size * 0.7, size * 2) & rect(0, 0, width, foot - size)
            picture.shade(young, STONE, INK)
        picture.dot(x + rng.randrange(-9, 9), rng.randrange(20, height - 30), PLUM.light)
    return picture


@sprite()
def spr_fume_grove():
    """The battle's scenery, 640 x 252, placed at (0, 0) behind him; it ends above the narration."""
    picture = grove(320, 126, 132)
    for step in range(3):
        picture.erase(rect(0, 120 + step * 2, 320, 6) & dither((step + 1) / 4))
    return picture
