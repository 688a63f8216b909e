"""The town square, with its three levers. Their plaques give the order: seed, sprout, flower."""

from paint import *

from .buildings import (
    CABBAGE,
    CARROT,
    SEEDLING,
    can_house,
    cottage,
    gourd_house,
    planter,
    skyline,
    stall,
    well,
)
from .props import DRY_WEEDS, PEBBLES, barrel, lamp_post, lantern
from .room import (
    Plan,
    bush,
    cobbles,
    cover,
    earth,
    lit,
    masonry,
    planks,
    raised,
    stand,
    strew,
    thicket,
    worn,
)

PLAN = Plan(
    "map_unsodded_room_1",
    """
    HHHHHHHHHHHHHHHHHHHHHHHH
    HHHHHHHHHHHHHHHHHHHwwHHH
    HHHHHHHHHHHHHHHHHHH..HHH
    HHHHHHHHHHHHHHHHHHH..HHH
    #..S.S.S......W.......C#
    #.............W........#
    #.............^........#
    #.............^........#
    #L............W.....OO.#
    #L....EEE.EEE.WMMM..OO.#
    ##....EEE.EEE.WMMM....##
    ###ww###################
    """,
)
STAGES = {
    1: [".", ".", ".", "....ss...", "...sSss..", "...ssss..", "....ss...", "ddddddddd"],
    2: [".", ".", ".GG...GG.", ".gGG.GGg.", "..ggggg..", "....g....", "....g....", "ddddddddd"],
    3: [
        "...ppp...",
        "..ppypp..",
        "..ppypp..",
        "...ppp...",
        ".G..g..G.",
        "..GggGG..",
        "....g....",
        "ddddddddd",
    ],
}


def plaque(number):
    picture = Picture(17, 16).shade(rect(1, 1, 15, 14, 2), PAPER, shadow=1, light=1)
    stage = grid(
        STAGES[number], s=SEED.dark, S=SEED.light, G=POD.mid, g=POD.dark, p=SCARF, y=SUN, d=SOIL
    )
    picture.paste(stage, 4, 2)
    for index in range(number):
        picture.fill(rect(9 - 1.5 * number + 3 * index, 11, 2, 2), INK)
    return picture.outlined()


def lever():
    picture = Picture(20, 21).shade(rect(2, 10, 16, 10, 1), STONE, shadow=2, light=1)
    picture.fill(rect(2, 9, 16, 4), COBBLE.light).fill(rect(6, 10, 8, 2), INK)
    picture.fill(line([(9, 10), (12, 4)], 2), STEEL.mid).ball(circle(13, 3.8, 2.8), SCARF)
    return picture.dots([(4, 16), (14, 16)], GOLD.mid).outlined()


def north_side(picture):
    size = picture.size
    skyline(picture, 46, 7)
    cover(picture, rect(0, 46, 480, 34), masonry(size, 1, mix(STONE, NIGHT.mid, 0.4)), INK)
    picture.fill(rect(0, 80, 480, 4) - rect(380, 0, 40, 99), translucent(INK, 0.35))
    stand(picture, cottage(52, 1, PLUM), 24, 81)
    stand(picture, gourd_house(), 202, 81)
    stand(picture, can_house(), 266, 81)
    stand(picture, cottage(76, 3, height=72), 343, 81)
    stand(picture, cottage(64, 2, mix(COAT, NIGHT.mid, 0.2), 70), 450, 81)
    raised(
        picture,
        rect(52, 30, 116, 50),
        masonry(size, 2, COBBLE, (14, 6)),
        masonry(size, 3, mix(BRICK, VIOLET.mid, 0.35), (10, 5)),
        44,
    )
    for (x, y), number in zip(PLAN.feet("S"), (3, 1, 2)):
        picture.shade(rect(x - 1, 40, 3, 44), COPPER, INK, 1, 1).paste(plaque(number), x - 8, 60)
        stand(picture, lever(), x, y + 1)
    # The steps up to the training yard.
    sky(picture, (NIGHT.mid, VIOLET.mid, DUSK[-1], ORANGE.mid), (380, 6, 40, 26), 2)
    for step, y in enumerate(range(31, 80, 7)):
        stone = mix(COBBLE, NIGHT.mid, 0.36 - 0.06 * step)
        picture.fill(rect(380, y, 40, 4), stone.light).fill(rect(380, y + 4, 40, 3), stone.dark)
        picture.fill(rect(380, y + 6, 40, 1) | rect(386 + step * 11 % 27, y, 1, 4), SOIL.dark)
    arch = (rect(376, 2, 48, 110, 22) - rect(380, 6, 40, 110, 18)) & rect(0, 0, 480, 80)
    picture.shade(arch, WOOD, INK, 1, 1)
    for index, (x, y) in enumerate(
        spline([(377, 70), (378, 24), (386, 7), (400, 3), (414, 7), (422, 24), (423, 56)], steps=3)
    ):
        picture.centre(bush(5, index), x, y)
        if index % 2:
            picture.paste(grid([".l.", "lmd", ".d."], dml=MAGENTA), x - 2, y - 2)


@sprite()
def spr_room_unsodded_room_1():
    """960 x 480. Warps (140, 460), (180, 460) to the gate; (780, 60), (820, 60) onward.

    Stands 3, 1, 2 at (140, 180), (220, 180), (300, 180), each with its lamp 84 above it. Spikes
    (580, 260) and (580, 300). Plantern (180, 280), from where he can walk east through them.
    """
    size = PLAN.size
    picture = earth(size, 30)
    street = curve(
        [
            (80, 260),
            (80, 170),
            (110, 140),
            (200, 138),
            (300, 140),
            (380, 134),
            (400, 100),
            (400, 60),
        ],
        40,
    )
    paving = worn(
        street | ellipse(110, 112, 72, 34) | ellipse(420, 180, 38, 30) | rect(190, 78, 24, 50), size
    )
    picture.fill(paving, SOIL.dark)
    cobbles(picture, paving, 31, missing=0.03)
    strew(
        picture,
        PLAN.area(".") - paving - paving.moved(0, 4),
        DRY_WEEDS + PEBBLES + [SEEDLING],
        46,
        32,
    )
    north_side(picture)
    coping = planks(size, 5, mix(BRICK, VIOLET.mid, 0.2), width=5, length=10, upright=True)
    raised(
        picture, PLAN.area("W") | rect(280, 200, 20, 40), coping, masonry(size, 6, block=(8, 5)), 13
    )
    thicket(picture, PLAN.area("#") - rect(0, 0, 480, 86), 33, berries=ROSE)
    for y in (90, 160):
        picture.shade(rect(280, y + 12, 20, 8), STONE, INK, 2, 1).shade(
            rect(279, y, 22, 14, 1), COBBLE, INK, 2, 1
        )
        stand(picture, lantern(), 290, y + 9)
    stand(picture, planter(60, 42, 1, [CABBAGE]), 150, 220)
    stand(picture, planter(60, 42, 2, [CARROT, SEEDLING]), 230, 220)
    stand(picture, stall(), 331, 221)
    stand(picture, well(), 420, 201)
    stand(picture, barrel(), 450, 99)
    stand(picture, lamp_post(), 30, 199)
    lamps = [
        (30, 172, 48),
        (202, 70, 40),
        (272, 66, 36),
        (345, 68, 42),
        (455, 66, 36),
        (400, 24, 26),
        (330, 200, 40),
        (110, 84, 60),
        (290, 100, 34),
        (290, 164, 34),
    ]
    return lit(picture, lamps)
