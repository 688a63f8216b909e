"""The greenhouse boiler that the Flower Pot is plumbed into.

Every part is drawn where it rests on the 320 x 240 screen with the head at (160, 45), then cut
out; paired parts are drawn on the right-hand side. From back to front: wire, pine, fog, arm, hand,
fog machine, robot top half, robot bottom half, robot eye, tv, head.
"""

import math
import random

from paint import *

from .relief import BILE, BRASS, CAST_IRON, GUM, OLD_COPPER, ROOT, VERDIGRIS
from .relief import gauge, hose, pipe, rivets, root, sculpt, stain, valve

AXIS = 160
HEADROOM = 4  # The roots are drawn this much lower, so that their cut top never bobs into view.
RUST = mix(TERRACOTTA.dark, CAST_IRON.mid, 0.25)
PALE_ROOT = ramp("#342c48", "#5c5470", "#948ca4")
PANE = ramp("#0e1c22", "#173430", "#2a5638")


def part(anchor, area):
    """Declares a part drawn on the whole screen. `anchor` is its place in screen pixels."""
    left, top, width, height = area

    def declare(draw):
        def frames():
            drawn = draw()
            stages = drawn if isinstance(drawn, list) else [drawn]
            return [stage.cropped(*area) for stage in stages]

        frames.__doc__ = draw.__doc__
        sprite(origin=(anchor[0] - 2 * left, anchor[1] - 2 * top), name=draw.__name__)(frames)
        return draw

    return declare


def stage():
    return Picture(320, 240)


def sunk_in_shadow(picture):
    """Darkens whatever hangs beside the box, so that bullets show as they cross it."""
    for y in (128, 146, 164):
        shadow = rect(0, y, 320, 240) | rect(0, y - 4, 320, 4) & dither()
        picture.fill(shadow & picture.shape(), translucent(INK, 0.14))
    return picture


def both(shape):
    return shape | shape.mirrored(AXIS)


def sides(points):
    """A path on the right and its twin on the left."""
    return points, [(2 * AXIS - 1 - x, y) for x, y in points]


def glasshouse(picture):
    dome = spline([(160, 3), (178, 6), (198, 14), (210, 27), (213, 40)])
    house = both(polygon([*dome, (213, 82), (159, 82), (159, 3)]))
    sculpt(picture, house, VERDIGRIS, 2)
    glass = house & house.moved(3, 1) & house.moved(-3, 1) & house.moved(0, 3)
    picture.fill(glass, PANE.dark, INK)
    for radius, colour in ((66, PANE.mid), (44, PANE.light), (24, HEDGE.mid)):
        picture.fill(glass & ellipse(160, 84, radius * 1.7 + 6, radius + 5) & dither(), colour)
        picture.fill(glass & ellipse(160, 84, radius * 1.7, radius), colour)
    for x, y in ((112, 54), (200, 38), (124, 22), (201, 68), (176, 14), (113, 38)):
        picture.fill(glass & line([(x, y + 4), (x + 4, y)]), GLASS.dark)
        picture.fill(glass & line([(x + 3, y + 5), (x + 5, y + 3)]), GLASS.dark)
    ribs = [curve([(160, 4), (160 + x * 0.5, 11 - x * 0.06), (160 + x * 0.92, 24), (160 + x, 40),
                   (160 + x, 60), (160 + x, 82)], 1.6) for x in (13, 27, 39)]
    bars = both(union(ribs)) | union(rect(100, y, 120, 2) for y in (31, 47, 63))
    picture.shade(bars & glass, mix(VERDIGRIS, INK, 0.25), shadow=1, light=0)
    picture.fill(polygon([(202, 50), (210, 49), (210, 62), (207, 56), (204, 60)]), BLACK)
    picture.fill(polygon([(110, 34), (119, 33), (115, 38), (117, 44), (110, 41)]), BLACK)
    for x in (106, 210):
        sculpt(picture, rect(x, 30, 5, 52), VERDIGRIS, 2, gloss=True)
        sculpt(picture, circle(x + 2.5, 28, 3.5) | petal((x + 2.5, 27), (x + 2.5, 17), 3), BRASS, 2)
    sculpt(picture, ellipse(160, 5, 9, 3) | petal((160, 5), (160, -5), 6), BRASS, 2, gloss=True)


@part((320, 90), (98, -2, 124, 98))
def spr_OMG_flower_pot_tv():
    """The glasshouse on its firebox, right behind the head. The origin is the head's position."""
    picture = stage()
    glasshouse(picture)
    for path in sides([(186, 52), (199, 55), (204, 66), (201, 82)]):
        hose(picture, path, 5, mix(GUM, CAST_IRON, 0.3))
    for path in sides([(186, 40), (200, 41), (212, 44), (218, 52), (216, 80)]):
        pipe(picture, path, 4, collars=(0.22, 0.8))
    for path in sides([(176, 72), (188, 76), (196, 74), (208, 79)]):
        root(picture, path, 5, hairs=2)
    firebox = both(polygon([(159, 79), (218, 79), (218, 84), (208, 89), (184, 89), (178, 94),
                            (159, 94)]))
    sculpt(picture, firebox, CAST_IRON, 2, gloss=True)
    stain(picture, firebox, RUST, 3, 12, (104, 82, 112, 6))
    rivets(picture, [(x, 81) for x in range(105, 216, 6) if abs(x - AXIS) > 20])
    for x in range(145, 174, 4):
        picture.fill(rect(x, 83, 2, 8), BILE.dark, INK).fill(rect(x, 86, 2, 5), BILE.mid)
        picture.fill(rect(x, 89, 2, 2), BILE.light)
    gauge(picture, 133, 86, 6, 20)
    return gauge(picture, 187, 86, 6, -10)


def bell_jar(picture, x, y, lean):
    """A cloche over a seedling that did not make it."""
    glass = circle(x, y - 3, 8) | rect(x - 8, y - 3, 16, 11)
    picture.fill(glass | circle(x, y - 12, 2), SPORE.light, INK)
    inside = glass & glass.moved(1, 0) & glass.moved(-1, 0) & glass.moved(0, 1)
    picture.fill(inside, SLATE.dark).fill(inside & rect(x - 8, y + 1, 16, 8) & dither(), SLATE.light)
    picture.fill(curve([(x - 6, y), (x - 6, y - 4), (x - 3, y - 8)]), WHITE)
    seedling = grid(["..lll..", ".l...l.", ".l..lll", ".l..lll", "ml..m.m", "mml....", "m.l....",
                     "..lmm..", "..l.mm.", "..l..m.", ".ddd..."], dml=BONE)
    picture.centre(seedling if lean > 0 else seedling.mirrored(), x + 0.5, y + 1.5)
    sculpt(picture, rect(x - 9, y + 7, 18, 4, 1), SPORE, 2)
    for reach in (-8, 0, 7):
        root(picture, [(x + reach / 3, y + 18), (x + reach, y + 13), (x + reach * 1.1, y + 6)], 4, PALE_ROOT)


def bulb(picture, x, y, radius):
    """A bulb that sprouted in the dark."""
    picture.fill(curve([(x, y - radius), (x + 1, y - radius - 5), (x + 4, y - radius - 6)]), BONE.mid, INK)
    skin = circle(x, y, radius) | petal((x, y), (x, y - radius - 3), radius)
    sculpt(picture, skin, mix(BONE, PALE_ROOT, 0.4), 3)
    picture.fill(skin & (ellipse(x, y, radius / 2, radius + 2) - ellipse(x, y, radius / 2 - 1, radius + 2)), PALE_ROOT.mid)


@part((320, 90 + 2 * HEADROOM), (0, 0, 320, 116))
def spr_OMG_flower_pot_pine():
    """The mass of pale roots and six bell jars behind the glasshouse; pale, to take a tint.

    The origin is the head's position.
    """
    picture = stage()
    rng = random.Random(6)
    for material, count, width in ((mix(PALE_ROOT, INK, 0.68), 13, 10), (PALE_ROOT, 6, 13)):
        for side in (1, -1):
            for index in range(count):
                heading = 44 - 66 * (index + rng.random() * 0.5) / count
                reach, phase = rng.uniform(135, 158), rng.uniform(0, 6)
                path = []
                for step in range(9):
                    writhe = 7 * math.sin(phase + step * 1.15)
                    x, y = polar(0, 0, 30 + (reach - 30) * step / 8, heading)
                    path.append((round(AXIS + side * x), round(45 + HEADROOM + y * 0.8 + writhe)))
                root(picture, path, width, material, hairs=3)
    for side in (1, -1):
        for index, (x, y) in enumerate(((65, 21), (92, 24), (117, 39))):
            bell_jar(picture, AXIS + side * x, y + HEADROOM, side if index % 2 else -side)
        for x, y, size in ((112, 14, 4), (134, 26, 2.6), (102, 47, 3), (138, 55, 3.4)):
            x, y = AXIS + side * x, y + HEADROOM
            bulb(picture, x, y, size + 2)
    return picture


@part((460, 120), (208, 34, 58, 58))
def spr_OMG_flower_pot_fogmachine():
    """The right-hand steam drum; its horn hides where the fog starts. The origin is the drum's middle."""
    picture = stage()
    pipe(picture, [(210, 60), (220, 60)], 9, CAST_IRON)
    pipe(picture, [(236, 50), (236, 43), (241, 40), (245, 43)], 3, BRASS)
    horn = polygon([(238, 58), (248, 62), (262, 58), (255, 86), (246, 74), (236, 72)])
    sculpt(picture, horn, BRASS, 5, gloss=True)
    sculpt(picture, ellipse(258, 72, 5, 15).rotated(-13, (258, 72)), BRASS, 2, gloss=True)
    picture.fill(ellipse(259, 72, 2.8, 12).rotated(-13, (258, 72)), INK)
    drum = rect(216, 45, 28, 36, 9)
    sculpt(picture, drum, OLD_COPPER, 9, gloss=True)
    stain(picture, drum, VERDIGRIS.mid, 5, 7, (218, 60, 24, 18))
    for y in (50, 72):
        sculpt(picture, rect(215, y, 30, 4, 1), CAST_IRON, 2)
        rivets(picture, [(x, y + 1) for x in range(218, 243, 5)])
    gauge(picture, 230, 62, 8, 15)
    pipe(picture, [(225, 45), (225, 41)], 3, BRASS)
    return valve(picture, 225.5, 41.5, 5.5)


@sprite(origin="centre")
def spr_OMG_flower_pot_fog():
    """One translucent puff of steam, drawn behind the fog machines."""
    picture = Picture(34, 30)
    puffs = union(circle(*puff) for puff in ((11, 11, 6), (20, 8, 6), (25, 17, 6), (9, 19, 5), (17, 20, 7)))
    steam = mix(SPORE, BILE, 0.12)
    picture.fill(puffs.scaled(1.1, 1.15, (17, 15)) & dither(0.25), steam.mid).fill(puffs & dither(), steam.mid)
    return picture.shade(puffs.scaled(0.75, 0.7, (17, 14)), steam, shadow=2, light=2).faded(0.42)


@part((320, 150), (156, 66, 60, 48))
def spr_OMG_flower_pot_robot_top_half():
    """The right half of the boiler's belly, and of its fire door. The origin is on the machine's axis."""
    picture = stage()
    half = rect(159, 60, 70, 60)
    shell = blob([(158, 69), (186, 69), (207, 73), (213, 86), (207, 99), (190, 106), (174, 111),
                  (158, 112), (140, 100), (140, 80)])
    sculpt(picture, shell, TERRACOTTA, 6, grain=0.08)
    for x in (186, 202):
        strap = curve([(x - 3, 68), (x + 1, 80), (x + 2, 92), (x - 2, 108)], 4) & shell
        sculpt(picture, strap, CAST_IRON, 2)
        rivets(picture, [(x + 1, y) for y in (78, 85, 92)])
    sculpt(picture, rect(144, 82, 32, 28, 6), CAST_IRON, 2, gloss=True)
    fire = rect(147, 85, 26, 22, 4)
    picture.fill(fire, PANE.mid, INK)
    for height, colour in ((20, BILE.dark), (14, BILE.mid), (8, BILE.light)):
        flames = union(petal((x, 116), (x + 1, 108 - height * share), 7) for x, share in ((160, 1), (165, 0.7), (170, 0.85)))
        picture.fill(fire & flames, colour)
    picture.fill(fire & union(rect(x, 80, 1, 30) for x in (162, 167)), INK)
    picture.fill(line([(195, 86), (197, 91), (194, 94), (196, 100)]), INK)
    return picture.erase(EVERYWHERE - half)


SIGHT_GLASS = (187, 105)


def watering_can(boiling):
    picture = stage()
    x, y = SIGHT_GLASS
    sculpt(picture, ring(195, 106, 6.5, 2.4), CAST_IRON, 2)
    pipe(picture, [(183, 115), (176, 121), (171, 127)], 5, VERDIGRIS)
    sculpt(picture, polygon([(171, 123), (176, 128), (171, 135), (163, 127)]), BRASS, 2, gloss=True)
    picture.dots([(165, 127), (167, 129), (169, 131), (171, 133)], INK)
    can = polygon([(179, 94), (195, 94), (198, 119), (176, 119)]) | ellipse(187, 119, 11, 2.5)
    sculpt(picture, can, VERDIGRIS, 5, gloss=True)
    stain(picture, can, RUST, 2, 5, (178, 112, 18, 8))
    sculpt(picture, rect(177, 92, 20, 3, 1), BRASS, 2)
    sculpt(picture, circle(179, 95, 2.5), CAST_IRON, 2)
    sculpt(picture, circle(x, y, 7.5), BRASS, 2, gloss=True)
    glass = circle(x, y, 5.2)
    brew = Ramp(BILE.mid, BILE.light, WHITE) if boiling else mix(BILE, INK, 0.35)
    picture.fill(glass, brew.dark if boiling else PANE.dark, INK).fill(glass & rect(0, y, 320, 9), brew.mid)
    return picture.dots([(x - 3, y - 3), (x - 2, y + 2), (x + 2, y + 1), (x, y + 3)], brew.light)


HINGE = (358, 190)


@part(HINGE, (159, 87, 43, 50))
def spr_OMG_flower_pot_robot_bottom_half():
    """The right-hand watering can. Frame 0 simmering, 1 on the boil. The origin is its hinge."""
    return [watering_can(False), watering_can(True)]


@part(HINGE, (163, 81, 48, 48))
def spr_OMG_flower_pot_robot_eye():
    """The flash over a can's sight glass, with the same origin as the can. Frame 0 cold, 1 hot."""

    def flash(colours):
        picture = glow(stage(), *SIGHT_GLASS, 18, colours.mid, 0.2)
        picture.fill(star(*SIGHT_GLASS, 23, 4, 4), colours.mid).fill(star(*SIGHT_GLASS, 17, 2.5, 4), colours.light)
        picture.fill(circle(*SIGHT_GLASS, 8), colours.mid).fill(circle(*SIGHT_GLASS, 6), colours.light)
        return picture.fill(circle(*SIGHT_GLASS, 3), WHITE)

    return [flash(COLD), flash(HEAT)]


@part((390, 170), (184, 74, 130, 106))
def spr_OMG_flower_pot_arm():
    """The right arm. The origin is the shoulder; the hand's origin lies (156, 175) from it, and
    the watering-can rose that sprays the money (50, 50)."""
    picture = stage()
    hose(picture, [(236, 98), (246, 122), (266, 134), (286, 142)], 4, mix(GUM, CAST_IRON, 0.4))
    pipe(picture, [(250, 102), (286, 138)], 3, STEEL)
    pipe(picture, [(246, 98), (262, 115)], 7, CAST_IRON, collars=(1,))
    pipe(picture, [(228, 94), (225, 102), (220, 108)], 5, BRASS)
    pipe(picture, [(195, 85), (222, 92), (256, 95), (292, 105)], 16, collars=(0.3, 0.52, 0.8),
         collar=CAST_IRON)
    pipe(picture, [(294, 106), (292, 132), (283, 154), (274, 168)], 17, collars=(0.45,),
         collar=CAST_IRON)
    stain(picture, picture.shape(OLD_COPPER.mid), VERDIGRIS.mid, 8, 70, (200, 84, 104, 84))
    root(picture, [(204, 80), (216, 97), (232, 86), (246, 102), (262, 89), (274, 108), (272, 122)], 6,
         hairs=5, end_width=2)
    root(picture, [(302, 112), (284, 126), (299, 140), (276, 148), (287, 163), (296, 168)], 6, hairs=5,
         end_width=2)
    sculpt(picture, star(294, 106, 16, 12, 12) & circle(294, 106, 14.5), CAST_IRON, 3, gloss=True)
    gauge(picture, 294, 106, 9, 35)
    valve(picture, 268.5, 97.5, 6.5)
    sculpt(picture, circle(220, 110, 7), BRASS, 3, gloss=True)
    picture.dots([(219, 109), *(polar(219.5, 109.5, 3.6, turn) for turn in range(0, 360, 45))], INK)
    return sunk_in_shadow(picture)


@part((546, 345), (250, 160, 62, 78))
def spr_OMG_flower_pot_hand():
    """The right hand: a patched gardening glove with roots bursting from its fingertips. The origin is
    the wrist."""
    picture = stage()
    canvas = mix(SAND, WITHERED, 0.5)
    fingers = (
        ([(266, 186), (258, 192), (256, 200)], (259, 216)),
        ([(269, 194), (266, 205), (266, 214)], (262, 232)),
        ([(277, 196), (277, 208), (277, 218)], (274, 236)),
        ([(284, 194), (288, 205), (288, 214)], (286, 233)),
        ([(287, 187), (296, 195), (299, 204)], (302, 221)),
    )
    for path, tip in fingers:
        x, y = path[-1]
        root(picture, [(x, y), ((x + tip[0]) // 2 + 2, (y + tip[1]) // 2), tip], 5, hairs=3)
        sculpt(picture, curve(path, 9, 8) - star(x + 0.5, y + 5, 5.5, 2.5, 5), canvas, 3, grain=0.1)
    glove = blob([(266, 174), (283, 175), (291, 184), (291, 196), (278, 201), (264, 197), (260, 186)])
    sculpt(picture, glove, canvas, 6, grain=0.12)
    for x in (269, 275):
        picture.fill(line([(x, 184), (x - 1, 195)]), canvas.dark)
    patch = rect(278, 184, 9, 9).rotated(-12, (282, 188))
    picture.shade(patch, mix(SCARF, canvas, 0.4), shadow=1, light=1)
    picture.dots([(278, 185), (282, 184), (286, 186), (286, 190), (283, 193), (278, 190)], INK)
    sculpt(picture, rect(261, 167, 25, 9, 2).rotated(-12, (273, 172)), CAST_IRON, 3, gloss=True)
    return sunk_in_shadow(rivets(picture, [(264 + 5 * step, 169 + step) for step in range(4)]))


@sprite(origin=(16, 200))
def spr_OMG_flower_pot_wire():
    """A chain up out of sight, a dangling hose below. The origin is where they meet."""
    picture = Picture(40, 156)
    for y in range(-2, 100, 8):
        picture.shade(rect(5, y, 6, 8, 3) - rect(7, y + 2, 2, 4), CAST_IRON, INK)
        picture.fill(rect(7, y + 6, 2, 4), CAST_IRON.light)
    dim_root = mix(ROOT, INK, 0.4)
    root(picture, [(8, 100), (4, 116), (8, 130), (5, 142), (7, 152)], 5, dim_root, hairs=5)
    for tip in ((22, 151), (28, 153), (34, 148)):
        root(picture, [(27, 136), ((27 + tip[0]) / 2 + 1, 144), tip], 3, dim_root)
    hose(picture, [(8, 100), (11, 116), (23, 125), (27, 137)], 5, mix(VERDIGRIS, INK, 0.4))
    return sculpt(picture, rect(23, 136, 8, 3, 1), mix(BRASS, INK, 0.3), 2)
