"""The Peashooter's watch: a flat roof between two stairs, high over the mere."""

import math
import random

import numpy as np
from paint import *

from .props import barrel, barricade, clay_pot, crate, lantern, works_sign
from .room import Plan, banded, bush, cover, lit, masonry, mottled, noise, region, stand, toned

PLAN = Plan(
    "map_roof",
    """
    ############################
    ############################
    ############################
    ############################
    ############################
    ############################
    ###S....................####
    B..........................B
    B..........................B
    B..........................B
    B..........................B
    ############################
    """,
)
WIDTH, HEIGHT = PLAN.size
MOON_AT = 410, 20
HORIZON = 68
BACK, FRONT = 120, 220  # The edges of the level part.
STAIR_TOP = 120  # From either side.
FLAGS = ramp("#5c5c84", "#8486ac", "#b0b4d0")
PARAPET = ramp("#2e2848", "#4a4468", "#8884b0")
OLD_BRICK = mix(BRICK, NIGHT.mid, 0.55)


def drop(x):
    """How far the stairs have gone down at x: the line over which walkers' shadows fall."""
    inward = np.minimum(x, WIDTH - x)
    return np.clip(20 - (inward // 20 - 1) * 4 - inward % 20 // 4, 0, 20) * (inward < STAIR_TOP)


def course(top, bottom):
    """What lies between two heights of the level part, carried down the stairs."""
    return Shape(lambda x, y: (y >= top + drop(x)) & (y < bottom + drop(x)))


def moon_shadow(picture, prop, x, y):
    """Mirrors a prop down from its foot and away from the moon, just as the walkers' shadows lie."""
    heading = math.degrees(math.atan2(MOON_AT[1] - y, x - MOON_AT[0])) % 360
    shear = math.tan((270 - heading) / 90)
    dark = prop.tinted(BLACK)
    for k in range(prop.height):
        row = dark.cropped(0, prop.height - 1 - k, prop.width, 1)
        picture.paste(row, x - prop.width // 2 - shear * k, y - 1 + k)


def cloud(picture, x, y, reach, seed):
    rng = random.Random(seed)
    lumps = [ellipse(x + reach * t, y, rng.uniform(9, 15), rng.uniform(5, 8) * (1.15 - abs(t)))
             for t in (-0.7, -0.35, 0, 0.3, 0.65)]
    shape = (union(lumps) & rect(0, 0, WIDTH, y + 1)) | ellipse(x, y + 1, reach + 14, 1.8)
    silver = max(0.15, 0.8 - abs(x - MOON_AT[0]) / 260)
    picture.fill(shape, mix(VIOLET.dark, VIOLET.light, 0.18))
    picture.fill(shape - shape.moved(0, 1), mix(VIOLET.mid, STARLIGHT, silver))
    picture.fill(shape - shape.moved(0, -2), NIGHT.mid)


def ridge(top, swell, seed):
    heights = top - noise((WIDTH, 1), 1, seed, stretch=38)[0] * swell
    return region(np.arange(HEIGHT)[:, None] >= heights)


def town(picture, top, colours, seed):
    """A row of gables. Hardly a lamp is left burning."""
    rng, x = random.Random(seed), -6
    while x < WIDTH:
        width, y = rng.randint(13, 22), top + rng.randint(-3, 5)
        if top > 100 or not 372 < x < 432:
            gable = polygon([(x - 2, y), (x + width / 2, y - width * 0.42), (x + width + 2, y)])
            picture.fill(rect(x, y, width, 50) | rect(x + 3, y - 9, 3, 9), colours.dark).fill(gable, colours.mid)
            picture.fill(gable - gable.moved(-1 if x < MOON_AT[0] else 1, 1), colours.light)
            for left in range(x + 3, x + width - 3, 6):
                picture.fill(rect(left, y + 3, 2, 3), LAMP.dark if rng.random() < 0.09 else colours.mid)
        x += width + rng.randint(2, 16)


def view():
    picture = Picture(*PLAN.size)
    sky(picture, (*DUSK[:2], VIOLET.dark, "#4c2850", "#742c48"), (0, 0, WIDTH, HORIZON + 4))
    stars(picture, 150, 3, (0, 0, WIDTH, 48))
    glow(picture, *MOON_AT, 62, STARLIGHT, 0.05, 4)
    for seed, (x, y, reach) in enumerate(((50, 24, 26), (165, 40, 34), (262, 19, 24), (356, 36, 26), (470, 44, 34))):
        cloud(picture, x, y, reach, seed)
    for side in (-1, 1):
        tusk = curve([(300 + side * 21, 70), (300 + side * 22, 56), (300 + side * 16, 44), (300 + side * 6, 37)], 8, 0.6)
        picture.shade(tusk, ramp("#8c7c9c", "#5c4c74", "#43365c"), shadow=1, light=2)
    picture.fill(ridge(HORIZON, 12, 1), NIGHT.light).fill(ridge(HORIZON + 3, 5, 2), NIGHT.mid)

    y, x = np.indices((HEIGHT, WIDTH))
    ripples = noise(PLAN.size, 1, 4, stretch=8)
    path = (1 - abs(x - MOON_AT[0]) / (14 + abs(y - HORIZON) * 0.6)).clip(0, 1) * (1 - (y - HORIZON) / 50)
    tones = (mix(WATER.dark, NIGHT.dark), WATER.dark, WATER.mid, STARLIGHT, MOON.mid)
    cover(picture, rect(0, HORIZON + 4, WIDTH, HEIGHT), toned(banded(ripples * (1.5 + path * 4), 0), tones))
    town(picture, 92, ramp("#221e40", "#2e2850", "#56508a"), 5)
    town(picture, 108, ramp("#171428", "#221c38", "#453e68"), 6)
    return picture


def flagstones():
    picture = masonry(PLAN.size, 7, FLAGS, (26, 13), mix(FLAGS.dark, FLAGS.mid, 0.3))
    rng = random.Random(8)
    for _ in range(46):
        x, y = rng.randrange(WIDTH), rng.randrange(BACK, FRONT)
        crack = [(x, y), (x + 2, y + rng.randint(1, 2)), (x + rng.randint(3, 6), y + rng.randint(1, 4))]
        picture.fill(line(crack), mix(FLAGS.dark, FLAGS.mid, 0.4))

    dial = ellipse(276, 168, 62, 34)
    cover(picture, dial, mottled(PLAN.size, 9, mix(FLAGS, FLAGS.mid, 0.75)), FLAGS.dark)
    picture.fill(dial - dial.moved(0, 1), FLAGS.light)
    picture.fill(ellipse(276, 168, 45, 23.5) - ellipse(276, 168, 44, 22.5), FLAGS.dark)
    for phase in range(12):
        dx, dy = polar(0, 0, 1, phase * 30)
        disc = ellipse(276 + dx * 53.5, 168 + dy * 28.8, 4, 3)
        picture.fill(disc, FLAGS.dark).fill(disc & disc.moved((phase - 3) % 12 * 1.3 - 7.8, 0), FLAGS.light)
    for heading in (45, 135, 225, 315, 0, 90, 180, 270):
        reach = 24 if heading % 90 else 40
        for side, colour in ((45, FLAGS.light), (-45, FLAGS.dark)):
            point = polygon([(0, 0), polar(0, 0, reach, heading), polar(0, 0, 9, heading + side)])
            picture.fill(point.scaled(1, 0.53).moved(276, 168), colour)

    for x in range(356, 400, 12):  # He chalks up the nights.
        for y in (194, 202):
            tally = union(rect(x + i, y, 1, 5) for i in (0, 2, 4, 6)) | line([(x - 1, y + 3), (x + 7, y + 1)])
            picture.fill(tally, mix(FLAGS.light, WHITE, 0.4))
    for x, y in ((166, 196), (412, 150)):
        puddle = ellipse(x, y, 15, 4) | ellipse(x + 9, y + 4, 11, 3)
        picture.fill(puddle, mix(WATER.mid, FLAGS.mid), FLAGS.dark).fill(puddle - puddle.moved(0, 2), STONE.dark)
        picture.fill(rect(x + 2, y + 1, 7, 1) | rect(x + 8, y + 4, 5, 1), STARLIGHT)
    return picture


def stairs(picture):
    for step, left in enumerate(range(0, STAIR_TOP, 12)):
        tones = mix(FLAGS, NIGHT.mid, 0.3 - step * 0.03)
        tread = masonry((12, HEIGHT), step, tones, (13, 31), tones.dark, stagger=0)
        tread = Picture.of(np.roll(tread.pixels, step * 14, 0)).fill(rect(0, 0, 1, HEIGHT), tones.light)
        tread.fill(rect(8, 0, 4, HEIGHT), translucent(INK, 0.25)).fill(rect(10, 0, 2, HEIGHT), PARAPET.mid)
        picture.paste(tread, left, 0).paste(tread.mirrored(), WIDTH - left - 12, 0)
    return picture


def rimmed(prop):
    """In shade, with moonlight along its top and right."""
    body = prop.recoloured({INK: CLEAR}).shape()
    shaded = prop.tinted(NIGHT.mid, 0.3).fill(prop.shape(INK), INK)
    return shaded.fill(body - prop.shape().moved(-2, 2), translucent(STARLIGHT, 0.35))


def chimney(width, height, pots):
    picture = Picture(width + 6, height + 12)
    cover(picture, rect(3, 14, width, height - 2), masonry(picture.size, width, mix(BRICK, NIGHT.mid, 0.3), (8, 4)))
    picture.fill(rect(3, 14, 4, height) | rect(3, 14, width, 3), translucent(INK, 0.3))
    for pot in range(pots):
        x, top = 5 + pot * 9, 2 + pot % 2 * 2
        picture.shade(rect(x, top, 5, 9) | rect(x - 1, top, 7, 2), TERRACOTTA, shadow=1, light=1)
    return picture.shade(rect(1, 10, width + 4, 4), COBBLE, shadow=1, light=1).outlined()


def alarm_bell():
    picture = Picture(34, 66)
    picture.shade(rect(4, 26, 3, 40) | rect(27, 26, 3, 40) | rect(4, 29, 26, 2), WOOD, shadow=1, light=1)
    picture.shade(polygon([(1, 28), (17, 16), (33, 28)]), TERRACOTTA)
    picture.fill(rect(16, 5, 1, 12), IRON.light).shade(petal((7, 7), (27, 3), 5, -1), CACTUS)
    picture.dots([(13, 6), (16, 5), (19, 5)], PEA.light)
    bell = ellipse(17, 39, 5.5, 7) & rect(0, 0, 34, 44) | polygon([(12, 40), (22, 40), (25, 46), (9, 46)])
    picture.fill(curve([(17, 46), (18, 54), (16, 60)]), SAND.mid).shade(bell, GOLD)
    return picture.outlined()


def telescope():
    picture = Picture(30, 34)
    picture.shade(union(line([(13, 15), (x, 33)], 2) for x in (5, 13, 21)), WOOD, shadow=1, light=0)
    picture.shade(line([(4, 18), (24, 6)], 2.6, 6), COPPER).shade(line([(24, 3), (27, 8)], 2.4), GOLD)
    return picture.outlined()


def keepsake(colours):
    """A brother's pot: a bare cane with his scarf tied to it."""
    picture = Picture(20, 34).fill(rect(8, 2, 2, 22), SAND.mid)
    picture.shade(rect(6, 6, 6, 3) | curve([(11, 7), (14, 9), (17, 8)], 2) | line([(10, 8), (12, 14)], 2), colours)
    return picture.outlined().paste(clay_pot(14), 1, 12)


def plinth():
    picture = Picture(22, 17).shade(rect(5, 6, 12, 7) | rect(2, 12, 18, 4, 1), STONE, shadow=2, light=1)
    return picture.fill(ellipse(11, 6, 10, 4), COBBLE.mid).fill(ellipse(11, 5, 9, 3), COBBLE.light).outlined()


def baluster():
    return grid(["mmmml", ".dml.", ".dml.", "..m..", ".dml.", "ddmml", "ddmml", ".dmm.", "..m..", "dmmml"], dml=PARAPET)


def parapet(picture, shadows):
    for x in range(3, WIDTH, 8):
        foot = BACK + int(drop(x))
        stand(picture, baluster(), x, foot - 3, shadow=False)
        moon_shadow(shadows, Picture(9, 15).fill(rect(0, 0, 9, 3) | rect(0, 12, 9, 3) | rect(3, 0, 3, 15), INK), x, foot)
    for top, bottom in ((BACK - 17, BACK - 13), (BACK - 3, BACK)):
        picture.fill(course(top, bottom), PARAPET.mid, SLATE.dark).fill(course(top, top + 1), PARAPET.light)


def front_wall(picture):
    cover(picture, course(FRONT, HEIGHT), masonry(PLAN.size, 10, OLD_BRICK, (10, 5), SLATE.dark))
    picture.fill(course(FRONT, FRONT + 7), translucent(INK, 0.4))
    picture.fill(course(FRONT, FRONT + 3), PARAPET.mid).fill(course(FRONT - 1, FRONT), STARLIGHT)
    for x in range(130, WIDTH - STAIR_TOP, 20):
        picture.shade(rect(x, FRONT + 3, 4, 4), PARAPET, INK, 1, 0)
    ivy(picture, [(150, 232), (160, 236), (143, 239), (338, 235), (349, 230), (357, 238), (424, 236)])


def ivy(picture, spots):
    for seed, (x, y) in enumerate(spots):
        picture.centre(bush(6 + seed % 3, seed, mix(HEDGE, NIGHT.mid, 0.45)), x, y)


@sprite()
def spr_room_roof():
    """1120 x 480, the moon at (820, 40). The front edge is the one over which shadows fall.

    Save point (140, 260). Signs (20, 300) and (1100, 300). The trial's line is x 380: from the spawn
    point (60, 320) the stairs lift Imp to y 285, and the pan then frames him, the watchman and the moon.
    """
    picture, shadows, props = view(), Picture(*PLAN.size), Picture(*PLAN.size)
    floor = course(BACK, FRONT)
    cover(picture, floor, stairs(flagstones()))
    picture.fill(course(BACK - 14, BACK), translucent(NIGHT.dark, 0.75))
    parapet(picture, shadows)
    standing = [
        (chimney(24, 54, 2), 132, 121), (chimney(16, 40, 1), 232, 121), (chimney(26, 48, 3), 446, 121),
        (barrel(), 153, 122), (crate(), 200, 122), (telescope(), 402, 122), (alarm_bell(), 330, 122),
        (keepsake(COAT), 260, 122), (keepsake(PLUM), 278, 122), (keepsake(ROSE), 296, 122),
        (barrel(), 32, 139), (crate(), 49, 139), (crate(), 490, 139), (barrel(), 508, 139), (crate(), 527, 139),
    ]
    for x in (10, WIDTH - 10):
        standing += [(works_sign(), x, 160)] + [(barricade(20), x, y) for y in (181, 201, 221)]
    for prop, x, y in standing:
        moon_shadow(shadows, prop, x, y)
        stand(props, rimmed(prop), x, y, shadow=False)
    picture.fill(shadows.shape() & floor, translucent(INK, 0.42)).paste(props)
    ivy(picture, [(121, 112), (124, 101), (112, 117), (460, 112)])
    stand(picture, plinth(), 70, 145)
    stand(picture, lantern(), 200, 105, shadow=False)
    front_wall(picture)
    lit(picture, [(70, 132, 20), (200, 99, 22)], gloom=0.35)
    return moon(picture, *MOON_AT, 18, mix(MOON, ROSE.light, 0.25))
