"""The garden's entrance: a locked gate, a lily pond, and the hole that Imp climbed out of."""

from paint import *

from .props import FLOWERS, TOADSTOOL, edged, lantern, reeds, rock, stump, tree
from .room import (
    Plan,
    bush,
    cobbles,
    cover,
    earth,
    lawn,
    lit,
    masonry,
    raised,
    stand,
    strew,
    thicket,
    water,
    worn,
)

PLAN = Plan(
    "map_gate",
    """
    ###wwwwwwwwww###
    ###..........###
    ##............##
    ##....T..T..OO##
    #PPP..T..T..OO##
    #PPPP.......OO##
    #PPPP..........#
    #PPP...........#
    ##...S.....GG..#
    ##.........GG.##
    ###..........###
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    """,
)


def tusk():
    """One of the pair that gave the mere its name."""
    picture = Picture(24, 44)
    ivory = curve([(9, 38), (7, 26), (10, 13), (19, 2)], 12, 1) & rect(0, 0, 24, 40)
    picture.shade(ivory, mix(BONE, VIOLET.light, 0.2), shadow=3, light=2)
    picture.fill(ivory & (line([(0, 27), (14, 29)]) | line([(0, 31), (14, 33)])), BONE.dark)
    picture.fill(curve([(3, 38), (10, 33), (12, 26), (5, 21), (7, 17)]) & ivory, HEDGE.mid)
    picture.dots([(11, 30), (12, 31), (8, 22), (8, 21), (6, 35), (5, 35)], LEAF.light)
    return picture.shade(rect(1, 37, 18, 6, 2), STONE, outline=INK, shadow=2).outlined()


def open_grave():
    picture = Picture(42, 42)
    stone = rect(9, 1, 16, 20, 6) | rect(9, 10, 16, 11)
    picture.shade(stone.rotated(-7, (17, 20)), mix(STONE, STARLIGHT, 0.15), INK, 2, 1)
    picture.fill(rect(14, 8, 8, 1) | rect(14, 11, 6, 1) | rect(13, 14, 8, 1), STONE.dark)
    picture.shade(
        blob([(2, 24), (14, 18), (32, 19), (40, 30), (34, 39), (16, 41), (3, 36)]), SOIL, SOIL.dark
    )
    picture.fill(rect(8, 23, 19, 13, 4), SOIL.dark).fill(rect(9, 27, 17, 9, 4), INK)
    picture.dots([(5, 27), (30, 24), (33, 31), (29, 37), (36, 28), (12, 38), (18, 21)], SAND.dark)
    return picture.paste(
        edged(grid([".vU..", ".vU..", "vUUUU", "uuuuu"], uUv=WOOD)), 30, 27
    )  # His other shoe.


def iron_gate():
    picture = Picture(64, 58)
    bars = [rect(x, 12 - round(9 * (1 - abs(x - 31) / 30) ** 0.6), 2, 58) for x in range(1, 64, 6)]
    picture.shade(union(bars) | rect(0, 20, 64, 2) | rect(0, 48, 64, 2), IRON, INK, 1, 0)
    for bar in bars:
        picture.fill(rect(bar.bounds[0], bar.bounds[1], 1, 58), IRON.light)
        picture.paste(grid([".l.", "lmd", ".m."], dml=GOLD), bar.bounds[0] - 0.5, bar.bounds[1] - 2)
    for x in (11, 23, 41, 53):
        picture.fill(ring(x, 42, 4, 1), IRON.light)
    picture.fill(
        curve([(18, 25), (25, 30), (32, 31), (39, 30), (46, 25)], 2) & dither(0.75), STEEL.mid
    )
    padlock = grid([".sss.", ".s.s.", "llmmm", "lmkmd", "lmkmd", "mdddd"], dml=GOLD, s=STEEL, k=INK)
    return picture.paste(edged(padlock), 29, 29)


def pillar():
    picture = Picture(20, 68)
    cover(
        picture,
        rect(2, 12, 16, 56),
        masonry(picture.size, 4, mix(STONE, STARLIGHT, 0.12), (10, 8)),
        INK,
    )
    picture.fill(rect(14, 12, 4, 56), translucent(INK, 0.25))
    return picture.shade(rect(1, 10, 18, 5), COBBLE, INK, 1, 1).paste(lantern(), 5, 1)


def pond(picture):
    water(picture, PLAN.area("P", soften=6, seed=2), seed=3)
    for x, y in ((48, 104), (76, 118), (42, 136), (60, 128)):
        picture.shade(
            ellipse(x, y, 5, 3) - polygon([(x, y), (x + 6, y - 3), (x + 6, y + 1)]),
            HEDGE,
            WATER.dark,
            1,
            1,
        )
    picture.paste(grid(["l.l.l", "mlylm", ".mmm."], l=WHITE, m=ROSE.light, y=SUN), 73, 114)
    for y, half in ((108, 3), (110, 5), (112, 4), (114, 2)):
        picture.fill(rect(62 - half, y, 2 * half, 1), MOON.mid)
    for x, y in ((72, 88), (79, 93), (94, 134), (70, 158), (62, 160)):
        stand(picture, reeds(), x, y, shadow=False)
    stand(picture, rock(15, 11, 3), 91, 108)


@sprite()
def spr_room_gate():
    """640 x 560. Warps along y 20, x 140 to 500. Save point (220, 340).

    The closed gate's sign: (320, 460), 16 wide. The spawn point (320, 400) is on the path.
    """
    size = PLAN.size
    picture = lawn(size, 1)
    path = worn(
        curve([(160, -20), (158, 70), (163, 130), (159, 190), (160, 300)], 38)
        | ellipse(160, 216, 42, 24),
        size,
    )
    cover(picture, path, earth(size, 2), edge=GRASS.dark)
    cobbles(picture, path & path.moved(4, 0) & path.moved(-4, 0), 3)
    strew(
        picture,
        PLAN.area(".") - path - path.moved(3, 3) - path.moved(-3, 3),
        FLOWERS + FLOWERS + [TOADSTOOL],
        60,
        5,
    )
    pond(picture)
    thicket(picture, PLAN.area("#"), 6, berries=ROSE)
    stand(picture, tree(21, 7), 261, 117)
    stand(picture, bush(9, 1), 248, 122, shadow=False)
    stand(picture, rock(14, 10, 5), 273, 120)
    stand(picture, tusk(), 132, 100)
    stand(picture, tusk().mirrored(), 188, 100)
    stand(picture, stump(), 110, 184)
    stand(picture, open_grave(), 240, 201, shadow=False)
    wall = PLAN.area("W") - rect(128, 0, 64, 280) - rect(0, 274, 320, 6)
    raised(picture, wall, masonry(size, 8, COBBLE, (16, 10)), masonry(size, 9), 44)
    picture.fill(rect(128, 220, 64, 60), translucent(NIGHT.dark, 0.55)).paste(iron_gate(), 128, 219)
    thicket(
        picture,
        rect(0, 262, 100, 18) | rect(224, 266, 96, 14) | rect(30, 236, 22, 30),
        10,
        berries=PLUM,
    )
    for x in (120, 200):
        stand(picture, pillar(), x, 278, shadow=False)
    return lit(picture, [(120, 216, 44), (200, 216, 44), (110, 172, 30), (62, 112, 34, COLD.dark)])
