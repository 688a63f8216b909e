"""The town gate. The lawn gives out at the brook; beyond it the turf is still in rolls."""

from paint import *

from .buildings import SEEDLING, skyline, window
from .props import (
    DRY_WEEDS,
    FLOWERS,
    PEBBLES,
    TOADSTOOL,
    barrel,
    crate,
    garland,
    lamp_post,
    lantern,
    reeds,
    rock,
    signboard,
    stump,
    tree,
    turf_roll,
)
from .room import (
    Plan,
    bush,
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
    water,
    worn,
)

PLAN = Plan(
    "map_unsodded_city_gate",
    """
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    WWWWWWWwwWWWWWWW
    #CC..........CC#
    #..............#
    #RR.......NN...#
    #RR............#
    #....L....L..RR#
    ##...L....L..RR#
    ##.S..........##
    ##............##
    #PPPPP....PPPPP#
    #PPPPP....PPPPP#
    ##............##
    ##OO..........##
    ##OO.......OO.##
    ##OO.......OO.##
    ##.........OO###
    ###..........###
    ###wwwwwwwwww###
    """,
)
SANDSTONE = mix(SAND, VIOLET.mid, 0.42)
HOME = grid(
    """
    ....r.......hh.hh.....g.g
    ..rrrrr....hHhhhhh...ggGgg
    rrrrrrrrr..hhhhhhh.....G..
    .wwwwwww...hhhhhhh.....G..
    .wywwkkw....hhhhh....ddddd
    .wwwwkkw.....hhh......ddd.
    .wwwwkkw......h.......ddd.
    """,
    r=BRICK.dark,
    w=PAPER.light,
    y=LAMP.dark,
    k=WOOD.dark,
    h=SCARF.mid,
    H=ROSE.light,
    g=LEAF.dark,
    G=POD.dark,
    d=TERRACOTTA.dark,
)


def tower():
    picture = Picture(40, 80)
    shaft = rect(5, 24, 30, 56)
    cover(picture, shaft, masonry(picture.size, 3, SANDSTONE, (8, 5)))
    picture.fill(rect(27, 24, 8, 56) | rect(5, 24, 22, 5), translucent(INK, 0.3))
    cone = polygon([(20, 0), (39, 25), (1, 25)])
    cover(picture, cone, masonry(picture.size, 4, POD, (5, 4)), INK)
    picture.fill(cone & polygon([(20, 0), (40, 26), (28, 26)]), translucent(INK, 0.3))
    window(picture, 15, 32, round_pane=True)
    banner = polygon([(13, 47), (26, 47), (26, 70), (19.5, 65), (13, 70)])
    picture.shade(banner, BRICK, INK, 1, 1).fill(rect(11, 46, 17, 1), GOLD.mid)
    return picture.paste(SEEDLING.recoloured({LEAF: GOLD}), 16, 53).outlined()


def gatehouse(picture):
    size = picture.size
    skyline(picture, 40, 3)
    moon(picture, 268, 13, 8)
    wall = rect(0, 38, 320, 42) | union(rect(x, 32, 10, 7) for x in range(3, 320, 16))
    cover(picture, wall, masonry(size, 5, mix(SANDSTONE, VIOLET.dark, 0.3)), INK)
    picture.fill(wall - wall.moved(0, 1), SANDSTONE.light).fill(
        rect(0, 74, 320, 11), translucent(INK, 0.3)
    )
    cover(picture, rect(126, 20, 68, 60), masonry(size, 6, SANDSTONE, (10, 5)), INK)
    arch = rect(140, 34, 40, 80, 20) & rect(0, 0, 320, 80)
    cover(
        picture,
        rect(135, 29, 50, 90, 25) & rect(0, 0, 320, 80),
        masonry(size, 7, COBBLE, (5, 7), stagger=0),
        INK,
    )
    street = sky(Picture(*size), (NIGHT.mid, VIOLET.mid, DUSK[-1], LAMP.dark), (140, 34, 40, 28), 2)
    street.fill(rect(140, 62, 40, 18), SOIL.light)
    cobbles(street, rect(140, 63, 40, 20), 8, stone=(8, 5))
    street.fill(
        polygon([(140, 40), (149, 48), (149, 62), (140, 72)])
        | polygon([(180, 42), (171, 50), (171, 62), (180, 72)]),
        NIGHT.dark,
    )
    street.fill(rect(144, 53, 2, 4) | rect(174, 54, 2, 4), LAMP.mid)
    cover(picture, arch, street, INK)
    picture.fill(
        arch & (union(rect(x, 30, 1, 15) for x in range(143, 180, 5)) | rect(140, 41, 40, 1)),
        IRON.light,
    )
    for x in (116, 204):
        stand(picture, tower(), x, 81)
    for start, end in (((20, 44), (100, 40)), ((220, 40), (300, 44))):
        garland(picture, start, end, 9)
    for x in (56, 256):
        picture.paste(lantern(), x, 58)


def brook(picture):
    water(
        picture,
        worn(
            curve([(-20, 258), (60, 262), (160, 259), (260, 261), (340, 257)], 36),
            picture.size,
            5,
            2,
        ),
        9,
    )
    picture.fill(rect(120, 280, 83, 4), translucent(INK, 0.4))
    cover(picture, rect(118, 236, 84, 46), planks(picture.size, 10, width=5, length=200), INK)
    for x in (115, 200):
        picture.shade(rect(x + 1, 232, 3, 44), WALNUT, INK, 1, 1)
        for y in (228, 250, 272):
            picture.shade(rect(x, y, 5, 11, 1), WOOD, INK, 1, 2)
    for x, y in ((52, 247), (60, 249), (96, 282), (232, 281), (240, 283), (268, 247)):
        stand(picture, reeds(), x, y, shadow=False)
    stand(picture, rock(16, 10, 2), 78, 268, shadow=False)


@sprite()
def spr_room_unsodded_city_gate():
    """640 x 840. Warps (300, 140) and (340, 140) into town, and along y 820, x 140 to 500.

    Save point (140, 420); welcome sign (440, 260), 2.05 wide. Plantern waits at (320, 660), and
    his path runs straight north over the bridge to (320, 160).
    """
    size = PLAN.size
    picture = earth(size, 20)
    grass = worn(
        rect(-20, 232, 360, 220) | ellipse(20, 205, 75, 40) | ellipse(300, 215, 60, 26), size, 8, 1
    )
    cover(picture, grass, lawn(size, 21), SOIL.dark)
    # Strips unrolled from the rolls lie flat on the earth, to be walked over: no outline, no shadow.
    for x, y, length in ((50, 128, 62), (50, 148, 44), (226, 168, 50), (242, 188, 34)):
        cover(picture, rect(x, y, length, 11), lawn(size, x + y, mix(GRASS, LEAF, 0.25)))
    road = worn(
        curve([(160, 60), (160, 240), (156, 330), (160, 440)], 40) | ellipse(160, 86, 52, 26), size
    )
    cover(picture, road & rect(0, 270, 320, 150), earth(size, 22), GRASS.dark)
    cobbles(picture, road & road.moved(3, 0) & road.moved(-3, 0), 23)
    verge = PLAN.area(".w") - road - road.moved(4, 3) - road.moved(-4, 3)
    strew(picture, verge & rect(0, 290, 320, 130), FLOWERS * 2 + [TOADSTOOL], 40, 24)
    strew(picture, verge - grass, DRY_WEEDS + PEBBLES + [SEEDLING], 24, 25)
    brook(picture)
    gatehouse(picture)
    thicket(picture, PLAN.area("#"), 26, berries=SUN)
    for prop, x, y in (
        (crate(), 30, 98),
        (barrel(), 49, 99),
        (barrel(), 270, 98),
        (crate(), 289, 99),
    ):
        stand(picture, prop, x, y)
    for x, y in (
        (32, 131),
        (46, 140),
        (30, 150),
        (46, 160),
        (288, 170),
        (273, 180),
        (289, 190),
        (273, 200),
    ):
        stand(picture, turf_roll(), x, y)
    stand(picture, signboard(40, HOME), 220, 140)
    for x in (110, 210):
        stand(picture, lamp_post(), x, 199)
    stand(picture, stump(), 70, 224)
    for x, y, seed in ((60, 356, 1), (240, 376, 9)):
        stand(picture, tree(21, seed), x, y)
        stand(picture, bush(9, seed), x - 12, y + 6, shadow=False)
        stand(picture, rock(14, 10, seed), x + 13, y + 3)
    lamps = [
        (110, 172, 46),
        (210, 172, 46),
        (160, 72, 46),
        (60, 64, 32),
        (260, 64, 32),
        (70, 212, 28),
    ]
    return lit(picture, lamps)
