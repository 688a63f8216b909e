"""Inside the fairground tent: prize shelves, a round rug, and the machine."""

from paint import *

from .buildings import SEEDLING
from .props import barrel, clay_pot, crate, edged, garland
from .room import Plan, cover, lit, planks, stand, strew
from .slot_machine import candy, coin

PLAN = Plan(
    "map_unsodded_slot_machine",
    """
    TTTTTTTTTTTTTTTT
    TTTTTTTTTTTTTTTT
    TTTTTTTTTTTTTTTT
    TTTTTTMMMTTTTTTT
    TTPPP.MMM.PPPTTT
    TT....MMM....TTT
    TT...........^.w
    TT...........TTT
    TTB..........TTT
    TTBB.......BBTTT
    TTTTTTTTTTTTTTTT
    TTTTTTTTTTTTTTTT
    """,
)
CANVAS = (mix(BRICK, PLUM.dark, 0.3), mix(PAPER, VIOLET.mid, 0.5))


def canvas(size, gloom=0):
    picture = Picture(*size)
    for index, x in enumerate(range(-4, size[0], 14)):
        cloth = mix(CANVAS[index % 2], INK, gloom)
        picture.fill(rect(x, 0, 14, size[1]), cloth.mid).fill(
            rect(x + 2, 0, 2, size[1]) & dither(), cloth.light
        )
        picture.fill(
            rect(x + 9, 0, 5, size[1]) & dither() | rect(x + 12, 0, 2, size[1]), cloth.dark
        )
    return picture


def prize_shelf(prizes):
    picture = Picture(60, 56).shade(rect(1, 1, 58, 54, 2), WOOD, shadow=2, light=2)
    for row, y in enumerate((5, 23)):
        picture.fill(rect(5, y, 50, 15), SLATE.dark).fill(rect(3, y + 15, 54, 1), WALNUT.light)
        for column in range(3):
            stand(
                picture,
                prizes[(row + column) % len(prizes)],
                14 + 16 * column,
                y + 15,
                shadow=False,
            )
    for x in (6, 31):
        picture.fill(rect(x, 42, 23, 9), WOOD.light, outline=WOOD.dark).fill(
            rect(x + 10, 46, 3, 1), GOLD.light
        )
    return picture.outlined()


def sweet_jar(sweets):
    jar = [
        ".ccccc.",
        "..ggg..",
        ".gw..g.",
        "gw....g",
        "g.lm.lg",
        "glmdlmg",
        "gmdlmdg",
        "glmmdlg",
        ".ggggg.",
    ]
    return grid(jar, dml=sweets, c=COPPER.light, g=GLASS.mid, w=WHITE)


def rug(picture, x, y):
    for rx, colour in (
        (74, GOLD.dark),
        (71, PLUM.dark),
        (62, GOLD.dark),
        (60, BRICK.dark),
        (36, PLUM.dark),
    ):
        picture.fill(ellipse(x, y, rx, rx * 0.5), colour)
    picture.fill(star(x, y, 34, 15, 8).scaled(1, 0.5, (x, y)), GOLD.dark).fill(
        ellipse(x, y, 11, 5.5), BRICK.mid
    )
    for degrees in range(0, 360, 15):
        for radius, rows in ((66.5, ["gg"]), (48, [".r.", "rgr", ".r."])):
            dx, dy = polar(0, 0, radius, degrees)
            picture.centre(grid(rows, g=GOLD.mid, r=BRICK.mid), x + dx, y + dy / 2 + 0.5)


@sprite()
def spr_room_unsodded_slot_machine():
    """640 x 480. Warp (620, 260); one spike tile (540, 260), lowered; the machine (300, 180)."""
    size = PLAN.size
    picture = canvas(size, gloom=0.72)
    floor = rect(40, 80, 220, 120) | rect(260, 120, 60, 20)
    cover(picture, floor, planks(size, 50, mix(WOOD, VIOLET.dark, 0.22)), INK)
    rug(picture, 150, 152)
    picture.fill(rect(280, 122, 40, 17), BRICK.mid, outline=GOLD.dark)
    tickets = [
        grid(rows, p=PAPER.mid, r=ROSE.mid) for rows in (["prpp", "prpp"], ["pp.", "rrp", ".pp"])
    ]
    strew(picture, rect(46, 108, 208, 88) - ellipse(150, 152, 76, 40), tickets, 16, 51)
    cover(picture, rect(40, 14, 220, 66) | rect(261, 88, 59, 32), canvas(size), INK)
    picture.fill(
        rect(40, 76, 220, 9) | rect(261, 116, 59, 7) | rect(40, 14, 220, 16), translucent(INK, 0.35)
    )
    for left, right, y in ((40, 260, 14), (261, 330, 86)):
        for index, x in enumerate(range(left, right, 11)):
            picture.shade(rect(x, y - 4, 11, 13, 4), (PLUM, SUN)[index % 2], INK, 1, 1)
        picture.shade(rect(left, y - 5, right - left, 3), WOOD, INK, 1, 1)
    for start in (40, 113, 186):
        garland(picture, (start, 26), (start + 74, 26), 10, (LAMP, ROSE, ICE), bulbs=True)
    frame = [
        rect(36, 6, 4, 198),
        rect(260, 6, 4, 114),
        rect(260, 140, 4, 64),
        rect(36, 200, 228, 4),
        rect(260, 140, 60, 4),
    ]
    picture.shade(union(frame), WOOD, INK, 1, 1)
    stand(picture, prize_shelf([sweet_jar(ROSE), edged(candy()), sweet_jar(PEA)]), 71, 100)
    stand(
        picture,
        prize_shelf([edged(coin()), sweet_jar(GOLD), clay_pot(8, plant=SEEDLING)]),
        229,
        100,
    )
    drop_shadow(picture, 151, 118, 33, 5)
    for prop, x, y in (
        (crate(), 50, 180),
        (crate(), 51, 199),
        (barrel(), 70, 199),
        (barrel(), 231, 199),
        (crate(), 250, 199),
    ):
        stand(picture, prop, x, y)
    return lit(picture, [(150, 104, 96), (312, 128, 30, COAT.mid)], gloom=0.4)
