"""The old potting yard, where nothing has grown since the Flower Pot was left on the shelf."""

import math
import random

from paint import *

from .buildings import planter
from .props import DRY_WEEDS, FLOWERS, PEBBLES, TOADSTOOL, barrel, clay_pot, edged
from .room import (
    TURF,
    Plan,
    cobbles,
    cover,
    earth,
    lawn,
    lit,
    masonry,
    planks,
    stand,
    strew,
    thicket,
    worn,
)

PLAN = Plan(
    "map_flower_pot_meeting",
    """
    ###wwwwwwwwww###
    ###..........###
    #GGGG......BBBB#
    #GGGG......BBBB#
    #GGGG........P##
    ##P..........P##
    ##P...........##
    ##P..........P##
    ##...........P##
    ##............##
    ##EEE......EEE##
    ##EEE......EEE##
    ##............##
    ##EEE......EEE##
    ##EEE......EEE##
    ##............##
    ###..........###
    ###wwwwwwwwww###
    """,
)
OLD_CLAY = mix(TERRACOTTA, VIOLET.mid, 0.2)
BLIGHT = ramp("#33343a", "#41423c", "#504e40")
SHARDS = [
    grid(rows, dml=OLD_CLAY) for rows in (["lm.", "mmd"], [".l..", "lmmd", "dd.."], ["llm", ".d."])
]
WILTED = [
    grid(rows, m=WITHERED.light, d=WITHERED.mid, p=ROSE.dark)
    for rows in (
        [".mmm..", "m...m.", "p...d.", "pp..d.", "...md.", "....d.", "....d."],
        ["..mm.", ".d..m", ".d..p", "md...", ".d.m.", ".dd.."],
    )
]


def ruined_glasshouse():
    picture, rng = Picture(82, 66), random.Random(4)
    frame, glass = mix(BONE, VIOLET.mid, 0.55), mix(GLASS, NIGHT.mid, 0.5)
    shell = polygon([(2, 65), (2, 26), (41, 3), (80, 26), (80, 65)])
    picture.fill(shell, SLATE.dark)
    for x in range(2, 80, 13):
        for y in range(2, 54, 13):
            pane = rect(x, y, 13, 13) & shell
            if rng.random() < 0.3:
                pane = pane - polygon(
                    [
                        (x, y),
                        (x + 13, y),
                        (x + 11, y + rng.randint(3, 8)),
                        (x + 7, y + 5),
                        (x + 4, y + 12),
                        (x, y + 6),
                    ]
                )
            picture.fill(pane, rng.choice(glass[:2]))
            picture.fill(
                pane
                & (line([(x + 3, y + 7), (x + 7, y + 3)]) | line([(x + 5, y + 9), (x + 7, y + 7)])),
                glass.light,
            )
    bars = union(
        [rect(x, 0, 1, 66) for x in range(2, 80, 13)] + [rect(0, y, 82, 1) for y in (15, 28, 41)]
    )
    picture.fill(bars & shell, frame.mid)
    cover(
        picture, rect(2, 54, 78, 11), masonry(picture.size, 1, mix(BRICK, VIOLET.dark, 0.4), (8, 4))
    )
    picture.fill(rect(32, 34, 18, 31), INK, outline=frame.light).dots(
        [(38, 48), (43, 48)], LAMP.dark
    )
    picture.shade(
        line([(2, 53), (2, 26), (40, 3), (79, 26), (79, 53)], 3), frame, shadow=1, light=1
    )
    for points in ([(6, 64), (9, 48), (4, 36), (14, 22), (24, 16)], [(74, 64), (68, 50), (73, 38)]):
        picture.fill(curve(points), WITHERED.dark)
        for x, y in spline(points, steps=4):
            picture.paste(grid(["lm", "md"], dml=MOSS), x + rng.randint(-3, 2), y)
    return picture.outlined()


def potting_bench():
    """Three prize pots in flower, and one clean ring where a fourth used to stand."""
    picture = Picture(80, 48)
    cover(
        picture,
        rect(4, 2, 72, 26),
        planks(picture.size, 3, mix(WOOD, NIGHT.mid, 0.4), upright=True),
    )
    picture.shade(
        rect(5, 28, 4, 19) | rect(71, 28, 4, 19) | rect(5, 41, 70, 2), WOOD, shadow=1, light=1
    )
    picture.shade(rect(1, 24, 78, 9), WOOD, INK, 2, 1)
    picture.fill(ellipse(45, 28, 6, 2.4), WALNUT.light)
    for index, x in enumerate((5, 21, 59)):
        picture.paste(clay_pot(12, plant=FLOWERS[index]), x, 11)
        picture.paste(grid(["r.r", ".R.", "r.r"], r=COAT.light, R=WHITE), x + 6, 23)
    picture.paste(
        edged(grid([".w.", ".w.", ".s.", "sss", "sss", ".s."], w=WOOD.light, s=STEEL.mid)), 38, 5
    )
    picture.paste(
        edged(grid([".w.", ".w.", "sss", "s.s", "s.s"], w=WOOD.light, s=STEEL.mid)), 47, 5
    )
    return (
        picture.shade(rect(14, 35, 20, 7, 3), PAPER, INK, 2, 1)
        .fill(rect(21, 36, 5, 4), MOSS.mid)
        .outlined()
    )


def round_patio(picture, x, y):
    rng, brick = random.Random(2), mix(BRICK, STONE, 0.55)
    picture.fill(ellipse(x, y, 63, 46), SOIL.dark)
    for radius in range(58, 10, -8):
        count = round(radius * math.tau / 13)
        course = ellipse(x, y, radius + 4, (radius + 4) * 0.73) - ellipse(
            x, y, radius - 3, (radius - 2.6) * 0.73
        )
        for index in range(count):
            start, end = ((index + share) * 360 / count + radius * 3 for share in (0, 0.9))
            wedge = polygon([(x, y), polar(x, y, 99, start), polar(x, y, 99, end)]).scaled(
                1, 0.73, (x, y)
            )
            if rng.random() > radius / 500:
                picture.shade(
                    course & wedge,
                    mix(mix(brick, brick.mid, 0.4), STONE, rng.random() * 0.6),
                    shadow=1,
                    light=1,
                )
    picture.shade(ellipse(x, y, 14, 10), mix(STONE, STARLIGHT, 0.15), shadow=1, light=1)


@sprite()
def spr_room_flower_pot_meeting():
    """640 x 720. Warps along y 20 (to the town) and y 700 (to the gate), x 140 to 500.

    The Flower Pot stands at (320, 260), in the moonlight; the meeting's line lies at y 340.
    """
    size, rng = PLAN.size, random.Random(1)
    picture = lawn(size, 11)
    cover(
        picture,
        worn(ellipse(160, 150, 150, 128), size, 14, 3),
        lawn(size, 12, mix(TURF, BLIGHT, 0.5)),
    )
    blight = worn(ellipse(160, 135, 108, 88), size, 12, 4)
    cover(picture, blight, earth(size, 13, BLIGHT))
    path = worn(
        curve([(160, -20), (161, 60), (160, 130), (157, 230), (161, 300), (160, 380)], 34), size
    )
    cover(picture, path, earth(size, 14), edge=SOIL.dark)
    cobbles(
        picture,
        path & path.moved(4, 0) & path.moved(-4, 0) - ellipse(160, 128, 66, 50),
        15,
        missing=0.3,
    )
    round_patio(picture, 160, 128)
    open_ground = PLAN.area(".w") - path - ellipse(160, 130, 68, 52)
    strew(picture, open_ground & blight, DRY_WEEDS + SHARDS + PEBBLES, 60, 16)
    strew(picture, open_ground - ellipse(160, 150, 150, 140), FLOWERS + [TOADSTOOL], 16, 17)
    thicket(picture, PLAN.area("#"), 18, mix(HEDGE, VIOLET.dark, 0.42), berries=PLUM)
    stand(picture, ruined_glasshouse(), 60, 100)
    stand(picture, potting_bench(), 260, 80)
    stand(picture, barrel(), 272, 97)
    for x, y in PLAN.feet("P")[1:]:
        outward = -1 if x < 160 else 1
        stand(picture, clay_pot(12, OLD_CLAY).flipped().trimmed(), x + 13 * outward, y - 5)
        pot = clay_pot(
            rng.choice((14, 16, 18)), OLD_CLAY, rng.random() < 0.6, rng.choice(WILTED + [None])
        )
        stand(picture, pot, x + rng.randint(-2, 2), y)
    for index, (x, y) in enumerate(((70, 240), (250, 240), (70, 300), (250, 300))):
        stand(picture, planter(60, 42, index, WILTED + (FLOWERS[:1] if y > 250 else [])), x, y)
    return lit(picture, [(160, 126, 70, COAT.mid)], gloom=0.5)
