"""The bowling hall in the old nut mill: a tiled lobby, five lanes, and a wall of chutes."""

import random

from paint import *

from .buildings import SEEDLING
from .props import barricade, clay_pot, garland, lantern, stump, works_sign
from .puzzles import wall_nut
from .room import Plan, cover, lit, masonry, noise, planks, raised, region, stand

PLAN = Plan(
    "map_unsodded_wall_nut_bowling",
    """
    ################################################
    ################################################
    ################################################
    ################################################
    #,,,S,B#........^..................^...^......##
    C,,,,,,^........^..................^...^......##
    C,,,,,,^........^..................^...^......##
    #,,,,,,#........^..................^...^......##
    #,,,,,,#........^..................^...^^^^^..##
    #BBB,,B#........^..................^..........##
    ########........^.........^........^..........##
    ########........^.........^........^..........##
    ########........^.........^........^..........##
    ########..................^......^.^..........##
    ########..................^......^............##
    ########..................^......^............##
    ########..................^......^............##
    ########..................^......^............##
    ########..................^......^............##
    ################################################
    ################################################
    """,
)
BOARDS = ramp("#382a3c", "#523c44", "#604848")
SOOTY_BRICK = mix(BRICK, VIOLET.dark, 0.5)
PIN = (
    grid(
        [
            "..lm..",
            ".lllm.",
            ".lllm.",
            "..rr..",
            "..lm..",
            ".rrrr.",
            ".lllm.",
            "llllmd",
            "llllmd",
            "lllmmd",
            ".lmmd.",
            ".mmdd.",
        ],
        dml=BONE,
        r=SCARF,
    )
    .padded()
    .outlined()
)


def gear(radius, colours, turn=0):
    side = 2 * radius + 8
    middle = side / 2
    teeth = union(
        rect(middle - 2, 1, 4, side - 2).rotated(turn + degrees, (middle, middle))
        for degrees in range(0, 180, 30)
    )
    holes = union(
        circle(*polar(middle, middle, radius * 0.55, turn + d), radius * 0.2)
        for d in range(0, 360, 72)
    )
    picture = Picture(side, side).shade(
        (teeth | circle(middle, middle, radius)) - holes, colours, shadow=1, light=1
    )
    return picture.ball(circle(middle, middle, 3), STEEL, INK).outlined()


def night_window(seed):
    picture = stars(sky(Picture(30, 40), seam=2), 7, seed, (0, 0, 30, 22))
    arch = rect(2, 2, 26, 60, 13) & rect(0, 0, 30, 36)
    picture.fill(rect(14, 0, 2, 40) | rect(0, 16, 30, 1) | rect(0, 26, 30, 1), INK)
    picture.erase(EVERYWHERE - arch)
    return picture.outlined(COBBLE.mid).shade(rect(0, 36, 30, 3), COBBLE, INK, 1, 1).outlined()


def scoreboard():
    picture = (
        Picture(48, 30)
        .shade(rect(1, 1, 46, 28), WOOD, shadow=1, light=1)
        .fill(rect(4, 4, 40, 22), GRASS.dark)
    )
    picture.fill(rect(23, 5, 1, 20), BONE.dark).paste(SEEDLING, 10, 6)
    picture.paste(grid([".lll.", "lklkl", "lllll", ".lkl."], l=ZOMBIE.light, k=INK), 31, 6)
    for x in (6, 15):
        picture.fill(
            union(rect(x + 2 * i, 15, 1, 7) for i in range(4)) | line([(x - 1, 20), (x + 7, 16)]),
            BONE.light,
        )
    return picture.fill(
        ellipse(33.5, 18.5, 3, 4) - ellipse(33.5, 18.5, 2, 3), BONE.light
    ).outlined()


def lanes(picture):
    cover(picture, rect(160, 80, 760, 300), planks(picture.size, 60, BOARDS, width=5, length=90))
    scuffs = region(noise(picture.size, 1, 66, stretch=5) > 0.8)
    for index, top in enumerate(range(80, 380, 60)):
        picture.fill(rect(160, top - 3, 760, 6), SLATE.mid, outline=WOOD.light).fill(
            rect(160, top - 3, 760, 2), SLATE.dark
        )
        paint = mix((ROSE, COAT, LEAF, PLUM, SUN)[index].mid, BOARDS.mid, 0.4)
        for x in (280, 500, 720):
            for step in range(-2, 3):
                tip = x + abs(step) * 10, top + 30.5 + step * 10
                picture.fill(
                    polygon([tip, (tip[0] + 10, tip[1] - 3), (tip[0] + 10, tip[1] + 3)]), paint
                )
        picture.fill(rect(880, top + 3, 3, 55), paint)
        for row in range(4):  # The spots where the pins are set.
            for spot in range(row + 1):
                picture.fill(circle(214 - row * 11, top + 30 + (spot - row / 2) * 12, 2), paint)
        for x in (410, 650):  # Each lane has its own flower, stencilled on and half worn away.
            bloom = union(
                petal((x, top + 30), polar(x, top + 30, 19, d), 9)
                for d in range(90, 450, 360 // (4 + index) + 1)
            )
            picture.fill(bloom - circle(x, top + 30, 5) - scuffs | circle(x, top + 30, 3), paint)


def lobby(picture):
    tiles = (mix(CACTUS, NIGHT.mid, 0.5), mix(BONE, VIOLET.mid, 0.6))
    for x in range(0, 160, 10):
        for y in range(80, 200, 10):
            tile = tiles[(x + y) // 10 % 2]
            picture.shade(rect(x, y, 10, 10), mix(tile, tile.mid, 0.55), shadow=1, light=1)


def nut_rack():
    picture = Picture(60, 26)
    for x in (0, 17, 34):
        picture.paste(wall_nut(), x, 0)
    return picture.shade(rect(1, 20, 58, 5), WOOD, INK, 1, 1)


def machine_pit(picture):
    """Below the lobby the mill's works take the spent nuts round again."""
    rng, pit = random.Random(3), rect(8, 216, 142, 196)
    works = masonry(picture.size, 61, mix(SLATE, INK, 0.2))
    for x in (20, 128):
        works.shade(rect(x, 210, 7, 210), mix(COPPER, INK, 0.3), INK, 2, 1)
    for x, y, radius, metal in (
        (54, 244, 22, COPPER),
        (95, 262, 17, IRON),
        (66, 294, 20, GOLD),
        (108, 314, 21, COPPER),
        (40, 328, 16, IRON),
    ):
        works.centre(gear(radius, mix(metal, NIGHT.dark, 0.3), x), x, y)
    for y in range(356, 420, 13):
        for x in range(10 + y % 2 * 9, 150, 19):
            thing = wall_nut() if rng.random() < 0.7 else PIN.padded(5)
            works.centre(
                thing.rotated(rng.choice((0, 90, 180, 270))).tinted(NIGHT.dark, 0.35),
                x,
                y + rng.randint(-3, 3),
            )
    cover(picture, pit, works, INK)
    picture.fill(pit - pit.moved(3, 6), translucent(INK, 0.5))


def chutes(picture):
    picture.shade(rect(946, 20, 12, 380), COPPER, INK, 3, 2)
    for y in range(88, 372, 30):
        picture.shade(rect(928, y + 3, 20, 18), COPPER, INK, 4, 3).shade(
            rect(921, y, 10, 24, 3), GOLD, INK, 2, 1
        )
        picture.fill(ellipse(924.5, y + 12, 3, 9), INK).dots(
            [(938, y + 6), (938, y + 12), (938, y + 18)], GOLD.light
        )


def north_wall(picture):
    """Returns its lamps."""
    picture.shade(rect(0, 14, 950, 5), COPPER, INK, 1, 1)
    cover(
        picture,
        rect(0, 64, 920, 16),
        planks(picture.size, 65, mix(POD, NIGHT.mid, 0.35), length=200, upright=True),
        INK,
    )
    picture.fill(rect(0, 63, 920, 2), WALNUT.mid)
    posts = range(150, 920, 110)
    for index, x in enumerate(posts):
        picture.shade(rect(x - 4, 8, 8, 72), WOOD, INK, 2, 1).paste(lantern(), x - 4, 40)
        if index % 2:
            picture.centre(gear(14, COPPER), x + 42, 40).centre(gear(10, IRON, 15), x + 69, 44)
            garland(picture, (x + 4, 20), (x + 106, 20), 6)
        elif index < 6:
            picture.paste(night_window(x), x + 18, 21).paste(night_window(x + 1), x + 62, 21)
    picture.paste(scoreboard(), 26, 27)
    for x in (96, 106, 116):
        picture.paste(PIN, x, 38)
    picture.shade(rect(92, 52, 36, 3), WOOD, INK, 1, 1)
    picture.fill(rect(850, 34, 60, 70, 16) & rect(0, 0, 960, 80), INK, outline=COBBLE.mid)
    stand(picture, barricade(56), 880, 72, shadow=False)
    for x in (870, 890):
        stand(picture, works_sign(), x, 81, shadow=False)
    return [(x, 62, 62) for x in posts]


@sprite()
def spr_room_unsodded_wall_nut_bowling():
    """1920 x 840. Save point (180, 180). Construction signs (20, 220), (20, 260), (1740, 140)
    and (1780, 140). The trigger's line lies at x 380, and every spike tile starts lowered.

    All six keys can be reached with every spike raised, but the one gap in the third row of spikes
    is the cell of the key that lowers them all.
    """
    size = PLAN.size
    picture = Picture(*size)
    lanes(picture)
    lobby(picture)
    walls, cap = PLAN.area("#"), masonry(size, 62, mix(STONE, SLATE, 0.5), (20, 10))
    raised(picture, walls, cap, masonry(size, 63, SOOTY_BRICK, (10, 5)), 14)
    cover(picture, rect(0, 8, 920, 72), masonry(size, 64, SOOTY_BRICK, (10, 5)), INK)
    lamps = north_wall(picture)
    machine_pit(picture)
    chutes(picture)
    stand(picture, stump(), 90, 104)
    stand(picture, clay_pot(14, plant=SEEDLING), 130, 99)
    stand(picture, nut_rack(), 50, 201)
    for dx, dy in ((-4, -6), (4, -6), (0, 0)):
        stand(picture, PIN, 130 + dx, 199 + dy)
    picture.fill(rect(0, 100, 20, 40), translucent(INK, 0.6))
    for y in (120, 140):
        stand(picture, barricade(30), 3, y - 2, shadow=False)
        stand(picture, works_sign(), 10, y)
    pools = [(x, y, 90) for x in (300, 540, 780) for y in (180, 310)]
    return lit(picture, lamps + pools + [(90, 94, 50)], gloom=0.35)
