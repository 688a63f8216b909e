"""The training yard: a sand ring, a stand of potted fans, and the roads not yet built."""

from paint import *

from .buildings import SEEDLING, skyline
from .props import (
    DRY_WEEDS,
    FLOWERS,
    PEBBLES,
    barricade,
    clay_pot,
    crate,
    garland,
    signboard,
    turf_roll,
    works_sign,
)
from .room import Plan, cobbles, cover, earth, lit, masonry, planks, stand, strew, thicket, worn

PLAN = Plan(
    "map_unsodded_room_2",
    """
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    TTW..WWWWWWWWWWW
    TTW..WWWWWWWWWWW
    TT.........J...#
    w..............#
    TT............CC
    #.............CC
    #......D.D.....#
    ##.....D.D..RR##
    ###ww###########
    """,
)
CANVAS = (mix(ROSE, VIOLET.mid, 0.2), mix(PAPER, VIOLET.mid, 0.2))
COIN_ARROW = grid(
    [
        "...k.....yyy.",
        "..kk....yYyyo",
        ".kkkkkk.yYoyo",
        "kkkkkkk.yYoyo",
        ".kkkkkk.yyoyo",
        "..kk....yyyyo",
        "...k.....ooo.",
    ],
    k=WOOD.dark,
    y=GOLD.light,
    Y=WHITE,
    o=GOLD.dark,
)


def dummy(coat):
    """A straw zombie, much mended."""
    picture = Picture(24, 38).shade(
        rect(10, 18, 3, 18) | rect(6, 34, 11, 3) | rect(1, 17, 22, 2), WOOD, shadow=1, light=1
    )
    picture.fill(union(line([(11, 22), (x, 30)]) for x in (6, 9, 14, 17)), SUN.mid)
    picture.shade(rect(6, 15, 11, 12, 2) | rect(3, 16, 17, 4), coat, INK, 1, 1).fill(
        rect(12, 21, 3, 3), PAPER.mid
    )
    picture.ball(circle(11.5, 8.5, 6.5), mix(ZOMBIE, SAND, 0.5), INK).fill(
        rect(8, 15, 7, 1), SAND.light
    )
    face = grid(["k.k....", ".k...kk", "k.k..kk", ".......", ".k.k.k.", "..k.k.."], k=INK)
    return picture.paste(face, 8, 6).dots([(10, 1), (12, 1), (14, 2)], SUN.light).outlined()


def target():
    picture = Picture(26, 32).fill(line([(5, 30), (12, 8), (20, 30)], 2), WOOD.light)
    for radius, colour in (
        (11.5, SAND.mid),
        (9.5, SCARF.mid),
        (7, BONE.light),
        (4.5, SCARF.mid),
        (2, SUN.light),
    ):
        picture.fill(circle(13, 13, radius), colour)
    picture.fill(circle(13, 13, 11.5) - circle(12, 12, 11.5), SAND.dark)
    for x, y in ((9, 9), (17, 15), (13, 19)):
        picture.ball(circle(x, y, 1.8), PEA, INK)
    return picture.outlined()


def grandstand(picture):
    cover(picture, rect(110, 46, 140, 48), planks(picture.size, 4, mix(WOOD, NIGHT.mid, 0.45)), INK)
    fans = [SEEDLING, *FLOWERS]
    for row, y in enumerate((60, 76, 92)):
        picture.shade(rect(108, y - 4, 144, 6), WALNUT, INK, 2, 1)
        for index, x in enumerate(range(120 + row % 2 * 9, 246, 18)):
            if (index * 3 + row) % 5:
                pot = clay_pot(10, plant=fans[(index + row * 2) % 5]).dots([(4, 13), (7, 13)], INK)
                stand(picture, pot, x, y, shadow=False)
    picture.shade(rect(106, 24, 3, 76) | rect(251, 24, 3, 76), WOOD, INK, 1, 1)
    garland(picture, (108, 26), (252, 26), 10)


def unfinished_arch(picture):
    picture.fill(rect(60, 40, 40, 24), NIGHT.dark)
    piers = rect(46, 36, 14, 64) | rect(100, 50, 8, 50) | rect(46, 26, 28, 12) | rect(58, 20, 24, 8)
    cover(picture, piers, masonry(picture.size, 7, COBBLE, (8, 6)), INK)
    poles = [rect(x, 12, 2, 50) for x in (84, 101)] + [
        line([(85, 20), (101, 40)], 1.4),
        rect(76, 40, 30, 2),
        rect(78, 17, 28, 2),
    ]
    picture.shade(union(poles), WALNUT, INK, 1, 0)
    picture.fill(rect(93, 19, 1, 8), PAPER.dark).shade(rect(90, 27, 7, 6, 1), STEEL, INK, 1, 1)
    stand(picture, barricade(40), 80, 62)


def tent_porch(picture):
    """The corner of the fairground tent, with a carpet rolled out of its door."""
    picture.fill(rect(0, 122, 48, 17), BRICK.mid, outline=GOLD.dark).fill(
        rect(46, 122, 4, 17) & dither(), GOLD.mid
    )
    for index, x in enumerate(range(-2, 40, 6)):
        cloth = CANVAS[index % 2]
        picture.shade(rect(x, 86, 6, 34), mix(cloth, NIGHT.mid, 0.25), shadow=1, light=1)
        picture.fill(polygon([(-6, 44), (x, 86), (x + 6, 86)]), cloth.mid).fill(
            circle(x + 3, 86, 3.2), cloth.light
        )
    picture.fill(line([(0, 49), (40, 85), (40, 119), (0, 119)]), INK)
    garland(picture, (-4, 96), (42, 94), 5, (LAMP,), bulbs=True)
    stand(picture, signboard(22, COIN_ARROW), 29, 161)
    stand(picture, crate(), 9, 160)


@sprite()
def spr_room_unsodded_room_2():
    """640 x 480. Warps (140, 460), (180, 460) to the square; (20, 260) to the slot machine.

    The tutorial's line lies at y 180, which only the lane at x 120 to 200 reaches. Jalapeno
    (460, 232). Construction signs (580, 300), (580, 340), and the closing notice (540, 320).
    """
    size = PLAN.size
    picture = earth(size, 40)
    sand = ellipse(196, 142, 72, 34)
    cover(
        picture, worn(sand, size), earth(size, 41, ramp("#806650", "#8e7458", "#9c8260")), SOIL.dark
    )
    chalk = ellipse(196, 142, 62, 27) - ellipse(196, 142, 60.5, 25.8) | rect(196, 116, 1, 53)
    picture.fill(chalk & dither(0.85), PAPER.mid)
    lane = worn(line([(80, 260), (80, 40)], 40) | rect(40, 120, 40, 20), size)
    cobbles(picture.fill(lane, SOIL.dark), lane, 42, missing=0.04)
    cobbles(picture, rect(272, 140, 48, 40), 43, missing=0.5)
    strew(picture, PLAN.area(".") - lane - sand - sand.moved(0, 5), DRY_WEEDS + PEBBLES, 22, 44)
    skyline(picture, 44, 11)
    moon(picture, 286, 14, 8)
    palisade = union(rect(x, 38 + x * 5 % 4, 6, 42, 2) for x in range(0, 320, 6)) - rect(
        60, 0, 40, 99
    )
    cover(
        picture,
        palisade,
        planks(size, 45, mix(WOOD, VIOLET.dark, 0.3), length=200, upright=True),
        INK,
    )
    picture.fill(rect(100, 80, 220, 5), translucent(INK, 0.35))
    grandstand(picture)
    unfinished_arch(picture)
    thicket(picture, PLAN.area("#"), 46, berries=PEPPER)
    stand(picture, target(), 268, 100)
    stand(picture, target().mirrored(), 294, 99)
    tent_porch(picture)
    stand(picture, dummy(COAT), 150, 218)
    stand(picture, dummy(MOSS).mirrored(), 190, 218)
    for x, y in ((252, 212), (268, 219)):
        stand(picture, turf_roll(), x, y)
    for y in (156, 176):
        stand(picture, barricade(30), 310, y)
        stand(picture, works_sign(), 290, y + 4)
    return lit(picture, [(14, 122, 52), (196, 132, 84), (180, 60, 50)])
