"""The nine slides of the opening tale."""

import random

from paint import *

from ..flower_pot.flower_pot import flower_pot, spr_flower_pot_overworld
from ..world.imp import spr_imp_overworld
from . import folk
from .landscape import *

WIDTH, HEIGHT, TALL = 256, 120, 208
DROUGHT = tuple(map(rgba, ("#53244a", "#8a3448", "#c85a40", "#ec9448")))
MARSH = (*DUSK[:3], rgba("#2c3c5c"), rgba("#3c6068"))


def night(horizon, seed, colours=DUSK, height=HEIGHT):
    picture = sky(Picture(WIDTH, height, colours[-1]), colours, (0, 0, WIDTH, horizon))
    return stars(picture, horizon // 2, seed, (0, 0, WIDTH, horizon * 3 // 5))


def shared_garden():
    picture = night(56, 1)
    moon(picture, 226, 20, 10)
    picture.fill(ridge(48, 4, 1), VIOLET.dark)
    treeline(picture, 56, THICKET.mid, 2, 6)
    picture.fill(ridge(61, 1, 2), HEDGE.dark).fill(ridge(66, 1.4, 3, 6), SOIL.mid)
    picture.fill(ridge(74, 2, 4, 14) & dither(), SOIL.dark).fill(ridge(80, 2, 5, 14), SOIL.dark)
    rng = random.Random(3)
    for _ in range(46):
        picture.shade(
            ellipse(rng.randrange(WIDTH), rng.randrange(70, 118), rng.uniform(1.5, 3), 1.6), FENCE
        )
    for x, y, quilt in ((48, 98, ROSE), (128, 101, MOSS), (208, 97, PLUM)):
        for side in (-1, 1):
            root = [
                (x, 63),
                (x + side * 8, 74),
                (x + side * 30, y - 14),
                (x + side * 35, y + 4),
                (x + side * 22, y + 14),
            ]
            picture.fill(curve(root, 2.6, 1), SAND.dark)
            picture.fill(curve([root[1], (x + side * 22, 72), (x + side * 36, 77)]), SAND.dark)
        burrow = rect(x - 29, y - 16, 58, 28, 12)
        picture.fill(burrow, SOIL.mid, INK).fill(burrow & circle(x + 12, y - 10, 20), SOIL.light)
        picture.shade(rect(x - 26, y + 2, 20, 8, 4), PAPER, INK)
        sleeper = folk.Sketch(20, 18, 1)
        folk.buried_head(sleeper, 10, 9, "asleep")
        picture.paste(sleeper.picture, x - 26, y - 11)
        cover = blob(
            [(x - 8, y + 10), (x - 7, y - 1), (x + 8, y + 1), (x + 21, y), (x + 24, y + 10)]
        )
        picture.shade(cover, quilt, INK)
        for stripe in range(-2, 22, 6):
            picture.fill(cover & rect(x + stripe, y - 4, 1, 16), quilt.dark)
        husk_lantern(picture, x + 12, y - 16, 3)
    blossoms(picture, 26, 4, (0, 54, WIDTH, 6))
    for figure, x in (
        (folk.bloom(), 48),
        (folk.toadstool(), 86),
        (folk.pea_pod(), 128),
        (folk.toadstool(cap=PLUM), 164),
        (folk.prickly_pear(), 202),
    ):
        stand(picture, figure, x, 65, shadow=False)
    return picture


def evening_watering():
    picture = night(76, 2)
    picture.fill(ridge(62, 5, 6), VIOLET.dark)
    for x, width in ((30, 14), (150, 11), (226, 15)):
        cottage(picture, x, 70, width)
    treeline(picture, 76, THICKET.mid, 7)
    picture.fill(ridge(82, 1, 8), GRASS.mid).fill(
        ellipse(128, 104, 116, 17) & dither(), GRASS.light
    )
    picture.fill(ellipse(128, 104, 98, 13), GRASS.light)
    tufts(picture, 50, 2, (0, 84, WIDTH, 34))
    blossoms(picture, 30, 5, (0, 82, WIDTH, 32))
    for swag in ([(-2, 8), (60, 26), (128, 10)], [(128, 10), (196, 26), (258, 8)]):
        ivy(picture, swag, 3, size=4)
        for x, y in spline(swag)[3:-1:5]:
            husk_lantern(picture, round(x), round(y) + 2)
    stand(picture, folk.buried(hat="straw", hands=((6, 31), (30, 22)), scale=1.3), 46, 108)
    picture.paste(folk.watering_can(1.2).rotated(-22, expand=True), 59, 66)
    picture.dots(
        [(91 + i * 2 + j * 3 - i * i // 9, 79 + i * 2 - j) for i in range(5) for j in range(3)],
        COLD.light,
    )
    stand(picture, folk.toadstool(), 104, 111)
    stand(picture, folk.bloom(scale=1.25), 146, 108)
    stand(
        picture, folk.buried(coat=ROSE, hat="shawl", hands=((2, 22), (30, 17)), scale=1.2), 184, 109
    )
    stand(picture, folk.pea_pod(scale=1.15), 222, 106)
    fireflies(picture, 18, 3, (0, 34, WIDTH, 50))
    return picture


def quarrel():
    picture = sky(Picture(WIDTH, HEIGHT), DROUGHT, (0, 0, WIDTH, 84))
    sunburst(picture, 128, 44, translucent(LAMP.mid, 0.09), 14)
    glow(picture, 128, 44, 44, strength=0.13).fill(circle(128, 44, 20), LAMP.mid).fill(
        circle(128, 44, 17), LAMP.light
    )
    picture.fill(ridge(72, 4, 9), BRICK.dark)
    for x, height in ((18, 62), (240, 66), (196, 36)):
        dead_tree(picture, x, 84, height, WOOD.dark, x)
    picture.fill(ridge(82, 1, 3), SAND.dark).fill(ridge(88, 1, 4) & dither(), SAND.mid).fill(
        ridge(93, 1, 4), SAND.mid
    )
    rng = random.Random(5)
    for x in range(0, WIDTH, 17):
        y = rng.randrange(88, 112)
        picture.fill(line([(x + i * 5, y + rng.randrange(-3, 4)) for i in range(5)]), SOIL.light)
        picture.fill(line([(x + 10, y), (x + 7, y + 5), (x + 11, y + 9)]), SOIL.light)
    picture.fill(
        polygon([(128, 86), (123, 97), (128, 103), (118, 120), (136, 120), (134, 104), (128, 96)]),
        SOIL.dark,
    )
    stand(picture, folk.prickly_pear("cross", 1.1), 26, 104)
    stand(picture, folk.pea_pod("cross", 1.1), 58, 101)
    stand(picture, folk.buried("cross", ROSE, ((3, 16), (28, 30)), "shawl", 1.1), 202, 102)
    stand(picture, folk.buried("cross", IRON, ((4, 30), (29, 13)), scale=1.1), 232, 108)
    picture.shade(curve([(94, 90), (106, 84), (116, 80)], 3), LEAF, INK)
    stand(picture, folk.bloom("cross", scale=1.3).rotated(9, expand=True), 88, 112)
    stand(
        picture,
        folk.buried("cross", hands=((1, 23), (28, 15)), hat="straw", scale=1.35).rotated(
            -7, expand=True
        ),
        164,
        112,
    )
    picture.paste(folk.watering_can(1.35), 112, 71)
    picture.shade(circle(131, 97, 2) | polygon([(129, 97), (131, 92), (133, 97)]), COLD, INK)
    return picture


def the_wall():
    picture = night(84, 4, MARSH)
    inside = polygon([(0, 0), (122, 0), (100, HEIGHT), (0, HEIGHT)])
    picture.fill(ridge(72, 3, 2), NIGHT.dark).fill(ridge(86, 2, 5), THICKET.mid)
    dead_tree(picture, 236, 86, 56, INK, 4)
    picture.fill(ellipse(226, 93, 44, 4), WATER.dark)
    picture.paste(night(84, 9).erase(EVERYWHERE - inside))
    picture.fill(inside & ridge(70, 4, 3), VIOLET.dark).fill(inside & ridge(86, 1, 3), GRASS.mid)
    foliage(picture, 10, 82, 17, 1)
    blossoms(picture, 16, 2, (0, 90, 90, 24))
    tufts(picture, 46, 3, (0, 90, WIDTH, 28))
    courses = union(
        rect(84 + step * 6, 16 + (3 - step) * 12, 54 - step * 6, 120) for step in range(4)
    )
    picture.fill(courses, SLATE.mid, INK)
    masonry(picture, courses, 2)
    picture.fill(courses & rect(126, 0, 14, HEIGHT), translucent(INK, 0.45))
    for x in range(104, 138, 6):
        picture.fill(polygon([(x - 2, 16), (x, 8), (x + 2, 16)]), IRON.light, INK)
    ivy(picture, [(90, 118), (98, 96), (92, 78), (104, 60)], 2)
    stand(picture, folk.bloom("cross"), 28, 110)
    stand(picture, folk.prickly_pear("cross", 1.1), 64, 113)
    picture.shade(rect(72, 77, 13, 7), COBBLE, INK)
    picture.shade(rect(72, 51, 22, 3), WOOD, INK).shade(line([(76, 54), (84, 63)], 2), WOOD, INK)
    stand(picture, folk.toadstool("sad", scale=0.9), 84, 52, shadow=False)
    for figure, x, ground, haze in (
        (folk.buried("sad", IRON, scale=0.6), 226, 91, 0.65),
        (folk.buried("sad", ROSE, hat="shawl", scale=0.85), 200, 100, 0.35),
        (folk.buried("sad", hat="straw", hands=((1, 19), (26, 33)), scale=1.2), 162, 113, 0.1),
    ):
        stand(picture, figure.tinted(MARSH[3], haze), x, ground)
    reeds(picture, 244, 120, 30, 2)
    mist(picture, 84, 22, 3, opacity=0.07)
    return picture


def empty_pot():
    picture = night(96, 5)
    moon(picture, 172, 22, 12)
    treeline(picture, 78, NIGHT.dark, 3, 9)
    for x in range(-14, WIDTH, 40):
        picture.shade(rect(x, -2, 3, 96), IRON, INK)
        picture.fill(
            line([(x + 9, 36), (x + 20, 22)]) | line([(x + 12, 38), (x + 18, 30)]),
            translucent(GLASS.light, 0.25),
        )
    picture.shade(rect(-2, 44, WIDTH + 4, 2), IRON, INK)
    ivy(picture, [(0, 4), (30, 14), (62, 6), (96, 10)], 1)
    ivy(picture, [(200, 2), (228, 14), (250, 8), (252, 40)], 2)
    picture.fill(rect(0, 96, WIDTH, 24), SLATE.dark).shade(rect(-2, 94, WIDTH + 4, 11), WOOD, INK)
    for x in range(8, WIDTH, 37):
        picture.fill(rect(x, 98 + x % 3, 17, 1), WOOD.dark)
    for x, petals in ((26, MAGENTA), (68, SUN), (192, ROSE), (232, COAT)):
        neighbour = Picture(40, 70)
        stand(neighbour, folk.bloom("asleep", petals), 20, 58, shadow=False)
        neighbour.shade(polygon([(9, 54), (31, 54), (28, 69), (12, 69)]), TERRACOTTA, INK)
        neighbour.shade(rect(7, 52, 26, 5), TERRACOTTA, INK)
        picture.paste(neighbour.tinted(NIGHT.dark, 0.45), x - 20, 26)
    for spread in (0, 9):
        picture.fill(
            polygon(
                [
                    (160 + spread / 2, 24),
                    (184 - spread / 2, 26),
                    (160 - spread, 97),
                    (76 + spread, 97),
                ]
            ),
            translucent(MOON.mid, 0.1),
        )
    stand(picture, flower_pot("sulk"), 126, 98)
    return picture


def tusk_rock(picture, x, ground, height, side):
    arc = [
        (x, ground),
        (x - side * height * 0.12, ground - height * 0.45),
        (x + side * height * 0.3, ground - height),
    ]
    rock = curve(arc, height / 4.2, 1) & rect(0, 0, picture.width, ground)
    picture.shade(rock, mix(BONE, VIOLET.mid, 0.35), NIGHT.dark, shadow=3, light=1)
    for level in (0.15, 0.27, 0.42):
        picture.fill(
            rock & rect(x - 20 - side * 18, round(ground - height * level), 36, 1), STONE.light
        )
    foliage(picture, x, ground - 1, height / 6, round(x), GRASS)


def mere(width, height, shore):
    """The lake and its two tusks of rock, mirrored in the water."""
    picture = sky(Picture(width, height), DUSK, (0, 0, width, shore))
    middle = width // 2
    stars(picture, width // 4, 6, (0, 0, width, shore * 2 // 3))
    glow(picture, middle, shore - 42, 30, MOON.mid, 0.06)
    moon(picture, middle, shore - 42, 13)
    cloud(picture, 22, shore - 48, 44, VIOLET.mid, DUSK[4])
    cloud(picture, width - 76, shore - 58, 40, VIOLET.dark, VIOLET.mid)
    picture.fill(ridge(shore - 13, 4, 11), VIOLET.dark).fill(
        ellipse(width - 26, shore, 62, 24), NIGHT.mid
    )
    for dx, rise, size in ((58, 19, 8), (42, 23, 10), (24, 24, 8)):
        cottage(picture, width - dx, shore - rise, size)
    masonry(picture, rect(width - 76, shore - 16, 80, 12), 1, mix(STONE, NIGHT.mid), (6, 3))
    treeline(picture, shore - 1, THICKET.dark, 5, 4)
    dead_tree(picture, 26, shore, 36, THICKET.dark, 2)
    for side in (-1, 1):
        tusk_rock(picture, middle - side * 36, shore + 1, 62, side)
    above = picture.cropped(0, 0, width, shore).flipped().scaled(1, 0.62).tinted(WATER.dark, 0.55)
    picture.fill(rect(0, shore, width, height), mix(DUSK[0], WATER.dark, 0.55))
    for row in range(above.height):
        picture.paste(above.cropped(0, row, width, 1), (0, 1, 0, -1, 2, -1)[row % 6], shore + row)
    mist(picture, shore - 3, 9, 2)
    return picture


def tuskmere():
    picture = mere(WIDTH, HEIGHT, 78)
    for x, y in ((62, 108), (74, 113), (186, 104), (200, 111)):
        picture.shade(
            ellipse(x, y, 6, 2) - polygon([(x, y), (x + 7, y - 2), (x + 7, y + 1)]), HEDGE
        )
    for x in (10, 24, 40, 222, 240):
        reeds(picture, x, 121, 34, x, INK, INK)
    fireflies(picture, 9, 8, (0, 80, WIDTH, 30))
    return picture


def graveyard(height, horizon, moon_at):
    picture = night(horizon, 7, MARSH, height)
    glow(picture, *moon_at[:2], moon_at[2] * 1.7, MOON.mid, 0.06)
    moon(picture, *moon_at)
    picture.fill(ridge(horizon - 8, 4, 3), NIGHT.dark)
    dead_tree(picture, 22, horizon + 4, horizon, INK, 8, 80)
    dead_tree(picture, 238, horizon + 4, horizon * 0.7, INK, 3, 100)
    picture.fill(ridge(horizon + 2, 2, 4), THICKET.mid)
    for x, width, tilt in ((46, 10, 8), (68, 7, -10), (182, 8, 6), (208, 11, -7)):
        headstone(picture, x, horizon + 8, width, tilt, mix(STONE, NIGHT.mid, 0.4))
    mist(picture, horizon, 12, 5)
    picture.fill(ridge(horizon + 20, 2, 9), GRASS.mid)
    return tufts(
        picture, (height - horizon) * 3 // 2, 4, (0, horizon + 22, WIDTH, height - horizon - 22)
    )


def mound(picture, x, y, radius, seed):
    rng = random.Random(seed)
    picture.shade(ellipse(x, y + 2, radius, radius / 4), SOIL, INK)
    for _ in range(radius // 2):
        clod = x + rng.uniform(-0.9, 0.9) * radius, y + rng.uniform(-0.2, 0.2) * radius
        picture.ball(circle(*clod, rng.uniform(1.5, 2 + radius / 16)), SOIL, SOIL.dark)


def stirring():
    picture = graveyard(HEIGHT, 72, (140, 56, 32))
    headstone(picture, 92, 104, 30, 6)
    ivy(picture, [(78, 104), (78, 86), (84, 68)], 5, size=4)
    stand(picture, folk.reaching_hand(2.3), 140, 102, shadow=False)
    mound(picture, 138, 103, 30, 1)
    for x, y in ((114, 88), (164, 84), (170, 93), (120, 79), (158, 92)):
        picture.ball(circle(x, y, 1.8), SOIL, INK)
    for x in (12, 232, 248):
        reeds(picture, x, 121, 32, x, INK, INK)
    return picture


def waking():
    picture = graveyard(TALL, 124, (132, 72, 50))
    headstone(picture, 66, 172, 42, 9)
    ivy(picture, [(46, 172), (44, 146), (54, 122)], 5)
    picture.fill(ellipse(132, 174, 44, 9), INK)
    picture.paste(folk.yawning_imp(), 76, 78)
    mound(picture, 132, 180, 50, 2)
    for x in (8, 22, 226, 244):
        reeds(picture, x, TALL + 1, 52, x, INK, INK)
    fireflies(picture, 16, 2, (0, 90, WIDTH, 90))
    return picture


def garden_gate(width, height, ground):
    """The wall from outside, and the path that leads to its gate."""
    picture = sky(Picture(width, height), DUSK, (0, 0, width, ground - 14))
    middle = width // 2
    stars(picture, width // 3, 12, (0, 0, width, ground // 2))
    moon(picture, 50, 28, 13)
    cloud(picture, width - 88, 26, 46, VIOLET.dark, VIOLET.mid)
    for x in (14, 52, width - 64, width - 18):
        foliage(picture, x, ground - 52, 26, x, GRASS)
    picture.fill(ridge(ground - 22, 3, 1), VIOLET.dark)
    cottage(picture, middle - 13, ground - 18, 14)
    cottage(picture, middle + 16, ground - 20, 10)
    picture.fill(rect(0, ground - 14, width, height), GRASS.mid)
    glow(picture, middle, ground - 18, 34, strength=0.12)
    wall = rect(0, ground - 48, width, 48) - rect(middle - 30, 0, 60, height)
    masonry(picture, wall, 3)
    picture.shade(
        rect(-2, ground - 51, width + 4, 4) - rect(middle - 30, 0, 60, height), COBBLE, INK
    )
    picture.fill(rect(0, ground, width, 5) - rect(middle - 30, 0, 60, height), THICKET.dark)
    path = polygon(
        [(middle - 26, ground), (middle + 26, ground), (middle + 58, height), (middle - 58, height)]
    )
    tufts(picture, width // 3, 5, (0, ground + 6, width, height - ground - 6))
    blossoms(picture, width // 9, 6, (0, ground + 8, width, height - ground - 14))
    picture.fill(path, SOIL.mid, SOIL.dark)
    rng, y, size = random.Random(4), ground + 2, 3.0
    while y < height:
        for column in range(-5, 5):
            x = middle + (column + 0.5 * (round(y) % 2)) * size * 2.7
            if rng.random() < 0.8:
                picture.shade(rect(x, round(y), size * 2.2, round(size), 1.5) & path, COBBLE)
        y, size = y + size + 2, size * 1.09
    picture.fill(path.scaled(0.8, 1, (middle, 0)), translucent(LAMP.mid, 0.1))
    gate(picture, middle, ground, 60, 66)
    for x in (middle - 74, middle + 88):
        ivy(
            picture,
            [(x, ground), (x + 6, ground - 18), (x - 3, ground - 34), (x + 8, ground - 50)],
            x,
        )
    for x, y, radius in (
        (8, ground, 19),
        (36, ground + 2, 13),
        (width - 14, ground, 20),
        (0, height - 8, 26),
        (width, height - 6, 28),
    ):
        foliage(picture, x, y, radius, x + y)
    fireflies(picture, 14, 6, (0, ground - 40, width, 90))
    return picture


def at_the_gate():
    picture = garden_gate(WIDTH, TALL, 126)
    stand(picture, spr_flower_pot_overworld().tinted(NIGHT.dark, 0.25), 194, 78, shadow=False)
    picture.fill(
        polygon([(122, 167), (134, 167), (140, 196), (116, 196)]) | circle(128, 200, 16),
        translucent(INK, 0.35),
    )
    stand(picture, spr_imp_overworld()[4], 128, 169)
    return picture


@sprite()
def spr_tale():
    """640 x 480, placed at (0, 0). Slides 0 to 6 end at y 260, above their text.

    0: Once, the plants above and the buried below shared one garden, root and quilt together.
    1: Each dusk the buried rose to water the beds, and the plants lit lanterns for them.
    2: Then came a summer without rain, and they quarrelled over the last can of water.
    3: The plants built a wall, and the buried were sent out to sleep in the marsh.
    4: One pot was left empty, for the gardener who had promised it a seed was outside.
    5: (The year and the place.) Tuskmere: the lake, its two tusks of rock, the far walled town.
    6: Nothing in the marsh was ever to wake again, but one night a small hand broke the earth.
    7: (No text.) Imp sits up in the grave and yawns.
    8: (No text.) Imp stands before the garden gate; the pot watches from the wall.
    """
    scenes = (
        shared_garden,
        evening_watering,
        quarrel,
        the_wall,
        empty_pot,
        tuskmere,
        stirring,
        waking,
        at_the_gate,
    )
    return [Picture(320, 240).paste(feathered(scene()), 32, 10) for scene in scenes]
