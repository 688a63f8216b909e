"""The scenes behind the opponents. They stay dim and clear in the middle, where bullets fly."""

import math
import random

from paint import *

WIDTH, HEIGHT = 300, 100
FAR_LEAVES = Ramp(THICKET.mid, GRASS.mid, GRASS.light)


def below(y):
    return rect(0, y, WIDTH, HEIGHT)


def night(seed, colours=DUSK, horizon=66):
    picture = sky(Picture(WIDTH, HEIGHT, colours[-1]), colours, (0, 0, WIDTH, horizon))
    return stars(picture, 45, seed, (0, 0, WIDTH, horizon * 3 // 5))


def hills(picture, y, swell, phase, colour):
    crest = [(x, y + swell * math.sin(x / 23 + phase) * math.cos(x / 61)) for x in range(0, 304, 4)]
    picture.fill(polygon([*crest, (WIDTH, HEIGHT), (0, HEIGHT)]), colour)


def hedgerow(picture, y, seed, colour=THICKET.mid):
    rng = random.Random(seed)
    for x in range(0, WIDTH + 6, 6):
        picture.fill(circle(x, y + rng.uniform(-1, 2), rng.uniform(4, 7)), colour)
    picture.fill(below(y), colour)


def lawn(picture, y, seed):
    picture.fill(below(y), GRASS.mid).fill(rect(0, y, WIDTH, 3) & dither(), GRASS.dark)
    picture.fill(ellipse(150, 90, 52, 8) & dither(), GRASS.light)
    tufts(picture, 55, seed, (0, y + 2, WIDTH, HEIGHT - y - 4), (GRASS.dark, GRASS.light))


def bushes(picture, *places):
    for x, y, radius in places:
        foliage(picture, x, y, radius, x, FAR_LEAVES)


def cottage(picture, x, y, width, colour=NIGHT.dark):
    roof = polygon([(x - 3, y), (x + width / 2, y - width * 0.45), (x + width + 3, y)])
    picture.fill(roof | rect(x, y, width, 30) | rect(x + width - 5, y - 8, 3, 8), colour)
    picture.fill(rect(x + 4, y + 4, 3, 4), SUN.mid).dot(x + 4, y + 4, LAMP.mid)


def flower_pot(picture, x, y, width, degrees=0):
    """An empty pot standing on (x, y)."""
    clay, half = mix(TERRACOTTA, NIGHT.dark, 0.5), width / 2
    body = polygon([(x - half, y - width), (x + half, y - width), (x + half * 0.7, y), (x - half * 0.7, y)])
    rim = rect(x - half - 1, y - width - 1, width + 2, 3)
    for part in (body, rim):
        picture.shade(part.rotated(degrees, (x, y - half)), clay, THICKET.dark)


def greenhouse(picture, x, y):
    """Derelict, with one pane still glowing. (x, y) is the left end of its eaves."""
    house = polygon([(x, y + 40), (x, y), (x + 36, y - 20), (x + 72, y), (x + 72, y + 40)])
    picture.fill(house, mix(GLASS.dark, NIGHT.mid, 0.6), FENCE.mid)
    picture.fill(house & union(line([(x + i, y + 40), (x + i + 50, y - 20)], 3) for i in (-14, 14)) & dither(), GLASS.dark)
    picture.fill(rect(x + 45, y + 1, 9, 12), mix(PEA.mid, NIGHT.mid, 0.45))
    for left, top in ((9, 0), (54, 13), (27, -13)):
        hole = polygon([(0, 0), (9, 0), (9, 9), (6, 6), (4, 13), (2, 7), (0, 9)])
        picture.fill(house & hole.moved(x + left, y + top), NIGHT.dark)
    bars = [rect(x + i, 0, 1, HEIGHT) for i in range(9, 72, 9)]
    bars += [rect(x, y + j, 72, 1) for j in (0, 13, 26)]
    picture.fill(house & union(bars), FENCE.mid)


def potting_yard():
    picture = night(1, (*DUSK[:3], VIOLET.dark, VIOLET.mid))
    picture.fill(circle(248, 20, 10) - circle(243, 17, 9), MOON.mid)
    hills(picture, 60, 6, 1, NIGHT.mid)
    hedgerow(picture, 68, 1, THICKET.dark)
    greenhouse(picture, 18, 40)
    boughs = ([(286, 80), (283, 50), (288, 26), (283, 6)], [(283, 52), (270, 40), (264, 30)],
              [(287, 34), (296, 24), (299, 12)], [(272, 42), (260, 43), (254, 39)])
    for bough, width in zip(boughs, (9, 4, 3, 2)):
        picture.fill(curve(bough, width, 1), INK)
    lawn(picture, 76, 1)
    wood = mix(WOOD, NIGHT.dark, 0.5)
    for plank in (rect(217, 68, 3, 16), rect(262, 68, 3, 16), rect(213, 66, 56, 3)):
        picture.shade(plank, wood, THICKET.dark)
    pots = ((222, 65, 8), (236, 65, 10), (258, 65, 7), (240, 85, 10, 100), (92, 84, 11), (78, 88, 8, -80))
    for pot in pots:
        flower_pot(picture, *pot)
    bushes(picture, (8, 86, 19), (36, 93, 14), (290, 92, 17))
    return picture


def straw_target(picture, x, y):
    wood = mix(WOOD, NIGHT.dark, 0.35)
    drop_shadow(picture, x, y + 20, 12)
    for side in (-1, 1):
        picture.shade(line([(x, y), (x + 8 * side, y + 19)], 2), wood)
    for radius, colours in ((11, SAND), (8, PEPPER), (5, SAND), (2.5, PEPPER)):
        picture.shade(circle(x, y, radius), mix(colours, NIGHT.dark, 0.4), shadow=1, light=1)


def training_ground():
    picture = night(2, (*DUSK[1:], mix(DUSK[-1], ORANGE.mid, 0.4)), 62)
    hills(picture, 56, 7, 3, VIOLET.dark)
    hedgerow(picture, 66, 2)
    lawn(picture, 72, 2)
    picture.fill(ellipse(150, 91, 84, 13), SOIL.dark).fill(ellipse(150, 91, 80, 11), SOIL.mid)
    picture.fill(ellipse(150, 91, 66, 8) - ellipse(150, 91, 64, 7), COBBLE.mid)
    cord = spline([(14, 12), (80, 20), (150, 10), (220, 20), (286, 12)], steps=6)
    picture.fill(line(cord), FENCE.light)
    for index, (x, y) in enumerate(cord[2:-1]):
        cloth = mix((PEPPER, SUN, LEAF)[index % 3], NIGHT.dark, 0.4)
        picture.shade(polygon([(x - 3, y + 1), (x + 4, y + 1), (x + 0.5, y + 9)]), cloth)
    for x in (13, 285):
        picture.shade(rect(x, 9, 3, 72), mix(WOOD, NIGHT.dark, 0.35))
    straw_target(picture, 44, 62)
    straw_target(picture, 256, 62)
    bushes(picture, (6, 92, 16), (294, 92, 16))
    return picture


def front_lawn():
    picture = moon(night(3), 244, 21, 11)
    hills(picture, 56, 7, 0, VIOLET.dark)
    for x, y, width in ((18, 51, 19), (52, 54, 15), (264, 52, 19)):
        cottage(picture, x, y, width)
    hedgerow(picture, 67, 3)
    picture.fill(rect(0, 72, WIDTH, 2), FENCE.dark)
    for x in range(2, WIDTH, 9):
        picture.shade(polygon([(x, 81), (x, 68), (x + 2, 65), (x + 4, 68), (x + 4, 81)]), FENCE)
    lawn(picture, 80, 3)
    bushes(picture, (8, 88, 16), (34, 90, 15), (54, 95, 10), (268, 91, 14), (292, 88, 16))
    for x, y in ((74, 88), (92, 93), (208, 92), (231, 86), (244, 93)):
        picture.paste(grid([".m.", "mlm", ".m.", ".s.", ".s."], dml=mix(SUN, GRASS.mid, 0.3), s=HEDGE.dark), x, y - 3)
    return picture


def willow(picture, x, lean):
    rng = random.Random(x)
    picture.fill(curve([(x, 76), (x + 3 * lean, 44), (x + 14 * lean, 12)], 10, 4), THICKET.dark)
    for _ in range(34):
        reach = rng.uniform(-10, 56)
        left, length = x + reach * lean, rng.uniform(0.5, 1) * (58 - 0.7 * abs(reach))
        strand = curve([(left, 0), (left + 2 * lean, length / 2), (left + lean, length)], 3, 1)
        picture.fill(strand, rng.choice(THICKET))


def fog_bank(picture, y, seed):
    rng = random.Random(seed)
    wisps = [ellipse(x, y + rng.uniform(-3, 3), rng.uniform(22, 40), 3) for x in range(0, 330, 45)]
    picture.fill(union(wisps), translucent(SPORE.mid, 0.22))


def fog_bridge():
    picture = night(4, (*DUSK[:3], WATER.dark, mix(WATER.dark, SPORE.dark)), 60)
    moon(glow(picture, 214, 22, 20, STARLIGHT, 0.05), 214, 22, 8, mix(MOON, WATER.mid, 0.4))
    hedgerow(picture, 57, 4, NIGHT.dark)
    picture.fill(below(61), WATER.dark)
    rng = random.Random(4)
    for _ in range(40):
        picture.fill(rect(rng.randrange(WIDTH), rng.randrange(63, 82), rng.randrange(4, 12), 1), NIGHT.light)
    for y in range(63, 80, 3):
        picture.fill(rect(208 + rng.randrange(-3, 4), y, 12, 1), WATER.mid)
    willow(picture, 10, 1)
    willow(picture, 292, -1)
    fog_bank(picture, 56, 1)
    fog_bank(picture, 70, 2)
    wood = mix(WOOD, NIGHT.mid, 0.5)
    for x in range(-4, WIDTH, 12):
        picture.shade(rect(x, 81, 11, 19), wood, INK, shadow=1, light=1)
        picture.dots([(x + 3, 84), (x + 8, 84)], wood.dark)
        picture.fill(rect(x + rng.randrange(3, 8), rng.randrange(87, 92), 1, 5), wood.dark)
    for x in range(0, WIDTH + 1, 60):
        picture.fill(curve([(x, 66), (x + 30, 72), (x + 60, 66)]), mix(SAND.dark, NIGHT.mid, 0.4))
        picture.shade(rect(x - 2, 62, 5, 21, 1), wood, INK)
    for x, y in ((52, 84), (68, 86), (233, 85), (248, 84)):
        glow(picture, x, y - 2, 8, strength=0.05)
        picture.paste(grid(["lmmmd", ".mmd.", "..d..", "..d.."], dml=mix(SUN, wood, 0.3)), x - 2, y - 4)
    return picture


def chimney(picture, x, top, width):
    brick = mix(BRICK, NIGHT.dark, 0.5)
    stack = rect(x, top, width, 84 - top)
    picture.shade(stack, brick, INK, shadow=4, light=1)
    for row, y in enumerate(range(top + 3, 84, 4)):
        joints = union(rect(left, y, 1, 4) for left in range(x + 4 * (row % 2), x + width, 8))
        picture.fill(stack & (joints | rect(x, y, width, 1)), SLATE.mid)
    picture.shade(rect(x + 4, top - 9, 6, 7), mix(TERRACOTTA, NIGHT.dark, 0.5), INK)
    picture.shade(rect(x - 2, top - 3, width + 4, 4), STONE, INK)


def rooftop():
    picture = night(5, (*DUSK[:2], VIOLET.dark, "#4c2850", "#742c48"), 70)
    moon(glow(picture, 74, 30, 32, ROSE.mid, 0.05), 74, 30, 19, mix(MOON, ROSE.dark, 0.45))
    for x, y, reach in ((58, 38, 34), (92, 43, 26), (226, 20, 36), (250, 24, 24)):
        picture.fill(ellipse(x, y, reach, 2.5), NIGHT.light)
    hills(picture, 66, 5, 2, NIGHT.mid)
    for x, y, width in ((52, 68, 12), (84, 70, 14), (190, 70, 12), (214, 67, 14)):
        cottage(picture, x, y, width)
    tiles = mix(TERRACOTTA, NIGHT.dark, 0.62)
    picture.fill(below(78), INK)
    for row, y in reversed(list(enumerate(range(77, HEIGHT, 6)))):
        for x in range(-5 * (row % 2), WIDTH, 10):
            picture.shade(rect(x, y, 9, 8, 3), tiles, SLATE.dark, shadow=1, light=1)
    for x in range(0, WIDTH, 15):
        picture.shade(rect(x, 76, 14, 4, 1), SLATE, INK)
    chimney(picture, 14, 48, 20)
    chimney(picture, 256, 40, 26)
    return picture


@sprite(origin="centre")
def spr_battle_bg():
    """600 x 200. Frames: potting yard, training ground, front lawn, fog bridge, rooftop."""
    return [potting_yard(), training_ground(), front_lawn(), fog_bridge(), rooftop()]
