"""The scenes behind the opponents, furnished from the rooms in which they are met.

The opponents are small, so each scene frames its middle and lights it from behind. All of it stays
dimmer than any bullet.
"""

import random

from paint import *

from ..core.landscape import blossoms, cloud, cottage, dead_tree, feathered, fireflies, ivy, masonry
from ..core.landscape import mist, reeds, ridge, stand, sunburst, treeline
from ..world import buildings, fog_bridge, props, roof, unsodded_room_2
from ..world.flower_pot_meeting import potting_bench

WIDTH, HEIGHT = 300, 100
MIDDLE = WIDTH // 2
FAR_LEAVES = Ramp(THICKET.mid, GRASS.mid, GRASS.light)


def below(y):
    return rect(0, y, WIDTH, HEIGHT)


def night(seed, colours=DUSK, horizon=66):
    picture = sky(Picture(WIDTH, HEIGHT, colours[-1]), colours, (0, 0, WIDTH, horizon))
    return stars(picture, 55, seed, (0, 0, WIDTH, horizon * 3 // 5))


def furnish(picture, *things, gloom=0.42):
    """Stands each (prop, x, ground) in the half dark."""
    for prop, x, ground in things:
        stand(picture, prop.tinted(NIGHT.dark, gloom).fill(prop.shape(INK), INK), x, ground)


def bushes(picture, *places):
    for x, y, radius in places:
        foliage(picture, x, y, radius, x, FAR_LEAVES)


def pool_of_light(picture, colour, reach=46, strength=0.09):
    for share in (1, 0.68, 0.4):
        picture.fill(ellipse(MIDDLE, 89, reach * share, 9 * share), translucent(colour, strength))


def great_moon(picture, y, radius, tones):
    disc = circle(MIDDLE, y, radius)
    glow(picture, MIDDLE, y, radius * 1.7, tones.light, 0.05, 5)
    picture.fill(disc, tones.mid).fill(disc - disc.moved(1, 2), tones.light)
    picture.fill((disc - disc.moved(-7, -5)) & dither(), tones.dark)
    picture.fill(disc - disc.moved(-3, -2), tones.dark)
    for dx, dy, size in ((-0.55, -0.3, 0.17), (-0.3, -0.62, 0.09), (0.42, -0.5, 0.2), (0.66, -0.1, 0.08),
                         (-0.68, 0.2, 0.1), (0.1, -0.78, 0.06), (0.5, 0.35, 0.13)):
        crater = circle(MIDDLE + dx * radius, y + dy * radius, size * radius)
        picture.fill(crater.moved(0.8, 0.8), tones.light).fill(crater, mix(tones.dark, tones.mid, 0.4))
        picture.fill(crater - crater.moved(1, 1), tones.dark)


def paving(picture, top, tones, seed):
    """Flagstones whose joints run toward the middle of the horizon."""
    rng = random.Random(seed)
    picture.fill(below(top), tones.dark)
    y, depth = top, 3
    while y < HEIGHT:
        near, far = 15 + (y + depth - top) * 0.9, 15 + (y - top) * 0.9
        for column in range(-11, 11):
            a, b = column + depth % 2 / 2, column + depth % 2 / 2 + 0.95
            flag = polygon([(MIDDLE + a * far, y + 1), (MIDDLE + b * far, y + 1),
                            (MIDDLE + b * near, y + depth + 1), (MIDDLE + a * near, y + depth + 1)])
            face = mix(tones.mid, rng.choice(tones), 0.3)
            picture.fill(flag, face).fill(flag & rect(0, y + 1, WIDTH, 1), mix(face, tones.light, 0.6))
        y, depth = y + depth + 1, depth + 1


def glasshouse(picture):
    """Derelict, yet something inside still glows. Its fanlight stands behind whoever speaks."""
    rng = random.Random(2)
    iron = ramp("#171428", "#2a2640", "#4d4664")
    nave = rect(MIDDLE - 42, 48, 84, 30) | circle(MIDDLE, 48, 42) & rect(0, 0, WIDTH, 48)
    wing = polygon([(MIDDLE, 78), (MIDDLE, 30), (MIDDLE + 42, 34), (MIDDLE + 78, 50), (MIDDLE + 78, 78)])
    wings = (wing | wing.mirrored(MIDDLE)) - nave
    house = nave | wings
    picture.fill(house, "#1c2c40", INK)
    for radius, colour in ((62, "#1e3c44"), (44, "#285448"), (28, "#3c7050")):
        picture.fill(house & circle(MIDDLE, 62, radius + 5) & dither(), colour)
        picture.fill(house & circle(MIDDLE, 62, radius), colour)
    inside = Picture(WIDTH, HEIGHT)
    for x in (84, 102, 117, 184, 199, 217):
        dead_tree(inside, x, 74, rng.randrange(24, 38), THICKET.dark, x)
    picture.paste(inside.erase(EVERYWHERE - house))
    for x, y in ((81, 50), (99, 41), (193, 50), (211, 59), (171, 19), (116, 30)):
        hole = polygon([(0, 0), (8, 0), (8, 8), (6, 4), (4, 9), (2, 5), (0, 7)]).moved(x, y)
        picture.fill(house & hole.moved(0, 1), GLASS.dark).fill(house & hole, INK)
    spokes = union(line([polar(MIDDLE - 0.5, 48, reach, turn) for reach in (14, 42)]) for turn in range(0, 181, 20))
    fan = (spokes | ring(MIDDLE, 48, 14) | ring(MIDDLE, 48, 29)) & rect(0, 0, WIDTH, 49)
    uprights = union(rect(x, 0, 1, HEIGHT) for x in range(72, 229, 9)) & (wings | below(48))
    bars = fan | uprights | rect(0, 48, WIDTH, 2) | rect(0, 59, WIDTH, 1)
    picture.fill(bars & house, iron.dark)
    for part in (wings, nave):
        picture.shade(part - (part.moved(2, 2) & part.moved(-2, 2)), iron, shadow=1, light=1)
    picture.shade(petal((MIDDLE, 8), (MIDDLE, 0), 4) | ellipse(MIDDLE, 7, 5, 2), iron)
    masonry(picture, house & below(69), 1, mix(BRICK, NIGHT.dark, 0.62), (8, 4), SLATE.dark)
    ivy(picture, [(74, 76), (76, 56), (88, 44), (106, 35), (116, 22)], 1, FAR_LEAVES, 4)
    ivy(picture, [(226, 76), (224, 58), (212, 45)], 2, FAR_LEAVES, 4)


def potting_yard():
    picture = night(1, (*DUSK[:3], VIOLET.dark, VIOLET.mid))
    picture.fill(circle(226, 17, 9) - circle(222, 14, 8), MOON.dark)
    cloud(picture, 52, 22, 44, NIGHT.light, VIOLET.mid)
    treeline(picture, 58, NIGHT.mid, 1, 9)
    treeline(picture, 68, THICKET.dark, 2, 7)
    dead_tree(picture, 14, 80, 84, INK, 5, 80)
    dead_tree(picture, 288, 80, 80, INK, 3, 100)
    glasshouse(picture)
    picture.fill(below(77), GRASS.dark)
    tufts(picture, 70, 1, (0, 77, WIDTH, 22), (THICKET.dark, GRASS.mid, WITHERED.dark))
    patio = Picture(WIDTH, HEIGHT)
    paving(patio, 76, ramp("#241c34", "#4a3652", "#6c5070"), 1)
    picture.paste(patio.erase(EVERYWHERE - ellipse(MIDDLE, 88, 86, 14)))
    pool_of_light(picture, PEA.light, strength=0.06)
    furnish(
        picture, (potting_bench(), 262, 88), (props.barrel(), 48, 82), (props.clay_pot(16), 66, 88),
        (props.clay_pot(12, broken=True), 83, 92), (props.clay_pot(12), 98, 82),
        (props.clay_pot(14, broken=True), 210, 85), gloom=0.5,
    )
    bushes(picture, (8, 88, 19), (34, 97, 14), (296, 98, 14))
    return picture


def training_ground():
    picture = night(2, DUSK, 50)
    for x in range(4, WIDTH, 21):
        cottage(picture, x, 48 - x % 4, 11 + x % 6)
    timber = mix(WOOD, NIGHT.dark, 0.6)
    for x in range(0, WIDTH, 7):
        top = 44 + x * 3 % 4
        picture.shade(polygon([(x, 80), (x, top + 3), (x + 3, top), (x + 6, top + 3), (x + 6, 80)]), timber, INK, 1, 1)
    stands = Picture(320, 104)
    unsodded_room_2.grandstand(stands)
    picture.paste(stands.tinted(NIGHT.dark, 0.6), -30, -20)
    picture.fill(below(77), SOIL.dark).fill(rect(0, 77, WIDTH, 3) & dither(), INK)
    tufts(picture, 40, 2, (0, 80, WIDTH, 20), (SLATE.mid, SOIL.mid))
    picture.fill(ellipse(MIDDLE, 89, 92, 11) & dither(), SOIL.mid).fill(ellipse(MIDDLE, 89, 86, 9.5), SOIL.mid)
    picture.fill(ellipse(MIDDLE, 89, 76, 8) - ellipse(MIDDLE, 89, 74, 7), SAND.dark)
    pool_of_light(picture, LAMP.mid, 72, 0.07)
    for start, end in (((0, 16), (76, 6)), ((224, 6), (300, 16))):
        props.garland(picture, start, end, 8, (LAMP,), bulbs=True)
    for x in (68, 232):
        glow(picture, x, 50, 24, strength=0.05)
        furnish(picture, (props.lamp_post(), x, 83), gloom=0.1)
    furnish(
        picture, (unsodded_room_2.target(), 18, 84), (unsodded_room_2.dummy(COAT), 45, 90),
        (unsodded_room_2.dummy(MOSS), 255, 90), (unsodded_room_2.target(), 282, 84),
    )
    bushes(picture, (4, 98, 14), (296, 98, 14))
    return picture


def front_lawn():
    """The sun goes down behind the Sunflower, as she would have arranged it."""
    picture = night(3, (*DUSK[:2], VIOLET.dark, DUSK[3], "#76416a"), 68)
    sunburst(picture, MIDDLE, 64, translucent(ROSE.mid, 0.11), 14, 90)
    glow(picture, MIDDLE, 64, 76, ROSE.mid, 0.07, 4)
    sun = sky(Picture(WIDTH, HEIGHT), ("#c06468", "#ac5068", "#984064", "#803460"), (0, 26, WIDTH, 50), 2)
    picture.paste(sun.erase(EVERYWHERE - circle(MIDDLE, 64, 38)))
    for x, y, width in ((84, 36, 42), (178, 46, 46), (20, 18, 38), (226, 20, 48)):
        cloud(picture, x, y, width, VIOLET.mid, DUSK[4])
    picture.fill(ridge(67, 2.5, 3, 26), VIOLET.dark)
    treeline(picture, 74, THICKET.mid, 3, 5)
    picture.fill(below(79), GRASS.mid)
    furnish(picture, (buildings.gourd_house(), 40, 80), (buildings.can_house(), 262, 80), gloom=0.55)
    fence = props.picket_fence(112).tinted(NIGHT.mid, 0.55)
    picture.paste(fence, 0, 67).paste(fence, WIDTH - 112, 67)
    for stripe in range(-9, 9, 2):
        edges = [(stripe, 84, 15), (stripe + 1, 84, 15), (stripe + 1, 100, 27), (stripe, 100, 27)]
        mown = polygon([(MIDDLE + (n + 0.5) * spread, y) for n, y, spread in edges])
        picture.fill(mown, mix(GRASS.mid, GRASS.light, 0.6))
    tufts(picture, 40, 3, (0, 84, WIDTH, 14), (GRASS.dark, HEDGE.dark))
    pool_of_light(picture, SUN.mid, strength=0.07)
    bushes(picture, (108, 80, 9), (192, 80, 9), (6, 92, 16), (30, 98, 13), (272, 98, 13), (296, 92, 16))
    bed = Picture(WIDTH, HEIGHT)
    for left in (48, 196):
        blossoms(bed, 13, left, (left, 82, 56, 11))
    return picture.paste(bed.tinted(GRASS.mid, 0.4))


def mere_bridge():
    picture = night(4, (*DUSK[:3], WATER.dark, mix(WATER.dark, SPORE.dark)), 62)
    great_moon(picture, 36, 30, ramp("#3c4274", "#4e5688", "#727aa8"))
    cloud(picture, 172, 44, 44, NIGHT.light, VIOLET.light)
    cloud(picture, 92, 26, 38, NIGHT.light, VIOLET.light)
    treeline(picture, 62, NIGHT.dark, 4, 4)
    picture.fill(below(63), WATER.dark)
    rng = random.Random(4)
    for _ in range(60):
        picture.fill(rect(rng.randrange(WIDTH), rng.randrange(64, 82), rng.randrange(4, 14), 1), NIGHT.light)
    for y in range(64, 82, 2):
        reach = rng.randrange(14, 30)
        picture.fill(rect(MIDDLE - reach + rng.randrange(-5, 6), y, 2 * reach, 1), WATER.mid)
    tusk = fog_bridge.sunken_tusk(70).tinted(WATER.dark, 0.5)
    picture.paste(tusk, 76, 4).paste(tusk.mirrored(), WIDTH - 76 - tusk.width, 4)
    for x, seed in ((-24, 1), (232, 2)):
        picture.paste(fog_bridge.willow(seed).tinted(NIGHT.dark, 0.45), x, -10)
    mist(picture, 58, 18, 2, opacity=0.09)
    wood = mix(WOOD, NIGHT.mid, 0.5)
    picture.fill(below(80), INK)
    for board in range(-16, 16):
        edges = [(board, 81, 10), (board + 0.9, 81, 10), (board + 0.92, 101, 15), (board, 101, 15)]
        plank = polygon([(MIDDLE + n * spread, y) for n, y, spread in edges])
        picture.shade(plank, mix(wood, rng.choice(wood), 0.3), shadow=1, light=1)
        picture.dot(MIDDLE + (board + 0.45) * 10.8, 84, wood.dark)
    for x in range(0, WIDTH + 1, 60):
        picture.fill(curve([(x, 67), (x + 30, 73), (x + 60, 67)]), mix(SAND.dark, NIGHT.mid, 0.35))
        furnish(picture, (fog_bridge.post(20), x, 84))
    for x in (60, 240):
        glow(picture, x, 51, 22, strength=0.05)
        furnish(picture, (props.lamp_post(), x, 85), gloom=0.2)
    pool_of_light(picture, STARLIGHT, 54, 0.06)
    for x in (6, 20, 282, 295):
        reeds(picture, x, 102, 30, x, INK, INK)
    fireflies(picture, 7, 3, (20, 50, 260, 24))
    return picture


def rooftop():
    picture = night(5, (*DUSK[:2], VIOLET.dark, "#4c2850", "#742c48"), 54)
    great_moon(picture, 53, 42, ramp("#662c4c", "#863e54", "#b05c60"))
    for x, y, width in ((78, 24, 48), (176, 29, 52), (232, 14, 40), (26, 12, 34)):
        cloud(picture, x, y, width, NIGHT.light, "#742c48")
    # He stands against the moon in a gap between the gables; his memories, being faint, need their dark.
    gables = polygon([(158, 83), (194, 42), (206, 51), (222, 35), (240, 50), (258, 39),
                      (277, 52), (290, 45), (300, 52), (300, 83)])
    gables |= rect(229, 33, 4, 12) | rect(266, 38, 3, 9)
    gables |= gables.mirrored(MIDDLE)
    picture.fill(gables, "#161228").fill(gables - gables.moved(0, 1), "#5c2c4c")
    picture.fill(union(rect(x, 45, 2, 3) for x in (77, 221, 257)), SUN.dark)
    stone = mix(STONE, NIGHT.dark, 0.72)
    rail = Picture(WIDTH, HEIGHT)
    for x in range(1, WIDTH, 7):
        rail.paste(roof.baluster().tinted(NIGHT.dark, 0.72), x, 70)
    for y in (67, 79):
        rail.shade(rect(-2, y, WIDTH + 4, 3), stone, INK, 1, 1)
    picture.paste(rail.erase(rect(MIDDLE - 24, 0, 48, HEIGHT)))
    for x in (MIDDLE - 25, MIDDLE + 25):
        picture.shade(rect(x - 3, 66, 6, 17) | circle(x, 63, 3), stone, INK, 1, 1)
    paving(picture, 82, ramp("#221e38", "#403c60", "#5c5880"), 5)
    pool_of_light(picture, ROSE.mid, 60, 0.08)
    keepsakes = [(roof.keepsake(scarf), x, 98) for scarf, x in ((COAT, 12), (PLUM, 28), (ROSE, 44))]
    furnish(picture, (roof.alarm_bell(), 26, 86), (roof.telescope(), 287, 96), gloom=0.5)
    furnish(picture, *keepsakes)
    return picture


def vignette(picture):
    """Melts into the black screen on three sides; the fourth stands on the box."""
    return feathered(picture.cropped(0, 0, WIDTH, HEIGHT + 20), 5).cropped(0, 0, WIDTH, HEIGHT)


@sprite(origin="centre")
def spr_battle_bg():
    """600 x 200. Frames: potting yard, training ground, front lawn, fog bridge, rooftop."""
    return [vignette(scene()) for scene in (potting_yard, training_ground, front_lawn, mere_bridge, rooftop)]
