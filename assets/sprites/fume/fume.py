"""Fume: a shaggy ink-cap with a dripping brim, and the grove where he waits."""

import random

from paint import *

from ..core.landscape import dead_tree, mist, ridge, treeline

CAP = ramp("#8c7ca8", "#d4cce0", "#f8f4f4")
DRIP = ramp("#1f1a30", "#4a3880", "#9c8cdc")
X = 25.5
FACES = (
    """
    ...................
    ...................
    .ssssss.....ssssss.
    s######s...s######s
    .s####s.....s####s.
    ..s#ss.......ss#s..
    ...#...........#...
    ...s...........#...
    ...............s...
    ...................
    ......#######......
    .......sssss.......
    """,
    """
    ##...............##
    .####.........####.
    s#######s.s#######s
    s#pwwp##s.s##pwwp#s
    .s#pp##s...s##pp#s.
    ..s#ss.......ss#s..
    ...#...........#...
    ...#...........#...
    ...s...........#...
    ...............s...
    .......#####.......
    ......#sssss#......
    .....#.......#.....
    """,
    """
    ###.............###
    s#####.......#####s
    #pwwp###s.s###pwwp#
    #wwwwwp#s.s#pwwwww#
    s#pwwp#s...s#pwwp#s
    .s####s.....s####s.
    ..##...........##..
    ..#.....###.....#..
    ..#....#####....#..
    ..#...##ppp##...s..
    ..s...##pwp##......
    ......##ppp##......
    .......#####.......
    """,
)


def smoke(picture, puffs, opacity):
    cloud = union(circle(*puff) for puff in puffs)
    picture.paste(
        Picture(*picture.size).shade(cloud, mix(SPORE, PLUM, 0.5), shadow=1, light=1).faded(opacity)
    )


def fume(face):
    body = Picture(51, 56)
    stalk = blob([(21, 34), (30, 34), (30, 45), (34, 53), (26, 55), (18, 53), (21.5, 45)])
    body.shade(stalk, CAP, shadow=3).fill(stalk & rect(0, 38, 51, 4), CAP.dark)
    body.fill(
        polygon([(20, 44), (31, 45), (33, 49), (29, 47), (27, 50), (24, 47), (21, 49), (18, 48)]),
        SPORE.mid,
    )
    cap = blob(
        [
            (X, 1),
            (33, 4),
            (38, 16),
            (40, 30),
            (44, 38),
            (X, 39),
            (7, 38),
            (11, 30),
            (13, 16),
            (18, 4),
        ]
    )
    body.shade(cap, CAP, shadow=4, light=2)
    for y, spots in (
        (7, (19, 25, 31)),
        (11, (16, 22, 28, 34)),
        (15, (14, 19, 31, 36)),
        (24, (12, 38)),
        (30, (11, 15, 35, 39)),
    ):
        for x in spots:
            body.paste(
                grid(
                    ["lll.", "dlld", ".dd."], l=CAP.light, d=WITHERED.light if y < 13 else CAP.dark
                ),
                x - 1,
                y - 1,
            )
    for y, reach in ((12, 12), (20, 14), (28, 15)):
        for side in (-1, 1):
            body.shade(
                petal((X + side * (reach - 2), y), (X + side * (reach + 4), y + 2), 2.6, side), CAP
            )
    body.shade(cap & blob([(17, 4), (X, -1), (34, 4), (29, 5), (X, 4), (22, 6)]), WITHERED)
    ink = union(
        [
            rect(0, 36, 51, 6),
            *(
                ellipse(x, 37, 2, rise)
                for x, rise in (
                    (9, 5),
                    (13, 3),
                    (17, 4),
                    (22, 2),
                    (29, 2),
                    (34, 4),
                    (38, 6),
                    (42, 3),
                )
            ),
        ]
    )
    body.fill(cap & ink.moved(0, -2) & dither(), CAP.dark).shade(cap & ink, DRIP, shadow=1, light=1)
    for x, length in ((8, 8), (14, 4), (34, 3), (40, 9)):
        length += face
        body.fill(rect(x, 37, 2, length) | circle(x + 1, 37 + length, 2), DRIP.mid)
        body.fill(rect(x, 38, 1, length), DRIP.light)
    body.paste(grid(FACES[face], {"#": INK}, s=CAP.dark, p=PLUM.light, w=WHITE), 16, 19)
    picture = Picture(51, 56)
    wisp = [(7, 30, 4), (4, 25, 3.5), (4, 20, 3), (6, 16, 2.4), (8, 13, 1.8), (7, 8, 1.4)]
    smoke(picture, wisp + [(51 - x, y - 4, radius) for x, y, radius in wisp], 0.55 + face * 0.15)
    smoke(
        picture, [(4, 53, 3), (9, 52, 4), (15, 53, 3), (36, 53, 3), (42, 52, 4), (47, 53, 3)], 0.7
    )
    return picture.paste(body.outlined())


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


def grove(width, height):
    colours = (DUSK[0], DUSK[1], VIOLET.dark, PLUM.dark, rgba("#68408c"))
    picture = sky(Picture(width, height), colours, (0, 0, width, height - 18))
    rng = random.Random(4)
    treeline(picture, height - 26, VIOLET.dark, 2, 9)
    for x in range(8, width, 46):
        dead_tree(
            picture,
            x,
            height - 16,
            rng.randrange(60, 104),
            NIGHT.mid if x % 92 == 8 else NIGHT.dark,
            x,
        )
    mist(picture, height - 40, 22, 1)
    picture.fill(ridge(height - 17, 2, 2), SLATE.dark)
    for x in range(4, width, 17):
        size, foot = rng.uniform(3, 7), height - rng.randrange(9, 15)
        picture.fill(rect(x - 1, foot - size * 2, 2, size * 2), STONE.dark)
        picture.shade(
            ellipse(x, foot - size, size * 0.7, size * 2) & rect(0, 0, width, foot - size),
            STONE,
            INK,
        )
        picture.dot(x + rng.randrange(-9, 9), rng.randrange(20, height - 30), PLUM.light)
    return picture


@sprite()
def spr_fume_grove():
    """The battle's scenery, 640 x 252, placed at (0, 0) behind him; it ends above the narration."""
    picture = grove(320, 126)
    for step in range(3):
        picture.erase(rect(0, 120 + step * 2, 320, 6) & dither((step + 1) / 4))
    return picture
