"""The Cactus, a prickly-pear knight: as she takes the blow, and as she returns from it."""

from typing import NamedTuple

from paint import *

from ..peashooter.peashooter import inked


class Look(NamedTuple):
    pad: tuple
    metal: tuple
    cloak: tuple
    spine: tuple
    undying: bool


PAD = ramp("#2c6850", "#54a870", "#94d894")
MORTAL = Look(PAD, COPPER, mix(MAGENTA, NIGHT.dark, 0.55), BONE.light, False)
# Her armour is dark, so that the thorns show as they fall across it.
UNDYING = Look(mix(PAD, WATER, 0.2), mix(IRON, NIGHT, 0.2), mix(MAGENTA, SLATE, 0.35), LAMP.mid, True)

BRACED = """
    ###.........###
    .#####...#####.
    .#ww###.###ww#.
    .#ww##w.w##ww#.
    ..#w##w.w##w#..
    ...ddd...ddd...
    ...............
    .....#####.....
    ....#ddddd#....
    """
WEARY = """
    ....##...##....
    .###.......###.
    ...............
    .#####...#####.
    ..w##w...w##w..
    ..dddd...dddd.b
    ..............b
    ......###......
    .....#...#.....
    """
DEFIANT = """
    ###.........###
    .#####...#####.
    .#ooo##.##ooo#.
    .#owwo#.#owwo#.
    ..#ooo...ooo#..
    ...............
    ...#########...
    ....#wwwww#....
    .....#####.....
    """
WINCING = """
    ...........###.
    .###.....##....
    ...###...#www#.
    .#####...w##w#.
    ..#......w##w..
    ...............
    ....#######....
    ...#ww#w#ww#...
    ...#########...
    """
BLAZING = """
    ###.........###
    ######...######
    #ooo###.###ooo#
    #oowww#.#wwwoo#
    .#oooo#.#oooo#.
    ..####...####..
    ...o.......o...
    ...o.#####.o...
    ....#ddddd#....
    """
AT_PEACE = """
    ..###.....###..
    ...............
    ...............
    .#...#...#...#.
    ..###.....###..
    .pp.........bp.
    .....#...#..b..
    ......###......
    """


def pad(picture, x, y, rx, ry, look, degrees=0, spines=()):
    """One flat joint, with spines standing out of its rim at the given headings."""
    for heading in spines:
        reach = 3 if look.undying else 2.4
        dx, dy = polar(0, 0, 1, heading)
        spine = line([(x - 0.5 + dx * r, y - 0.5 + dy * s) for r, s in ((rx, ry), (rx + reach, ry + reach))])
        picture.fill(spine.rotated(degrees, (x, y)), look.spine)
    shape = ellipse(x, y, rx, ry).rotated(degrees, (x, y))
    picture.shade(shape, look.pad, outline=INK, shadow=2 if rx > 6 else 1, light=1)
    return shape


def areoles(picture, points, look):
    for x, y in points:
        picture.dot(x, y, look.spine).dot(x, y + 1, look.pad.dark)


def bloom(picture, x, y, radius):
    picture.fill(star(x, y, radius, radius * 0.55, 7), SUN.mid, INK)
    picture.fill(star(x, y - 0.5, radius * 0.75, radius * 0.4, 7), LAMP.light)
    picture.fill(circle(x, y, 1.3), HEAT.mid)


def crown(picture, look):
    """Two young pads and a third between them, bearing fruit; when she returns, they flower."""
    for x, y, lean in ((7.5, 12.5, 36), (23.5, 12.5, -36), (15.5, 10.5, 0)):
        pad(picture, x, y, 3.6, 5, look, lean)
        areoles(picture, [polar(x - 0.5, y, 1.5, 90 + lean)], look)
        tip = polar(x, y, 6, 90 + lean)
        if look.undying:
            bloom(picture, *tip, 4.2 if not lean else 3.7)
        else:
            picture.ball(ellipse(*tip, 2.4, 3).rotated(lean, tip), MAGENTA, outline=INK)


def cloak(picture, shape, look, folds):
    picture.fill(shape, look.cloak.mid).fill(shape - shape.moved(1, 0), look.cloak.light)
    picture.fill(shape & union(line(fold, 1.4) for fold in folds), look.cloak.dark)


def top_half(face, look):
    picture = Picture(30, 55)
    mantle = polygon([(5, 31), (26, 31), (28.5, 44), (29, 55), (2, 55), (2.5, 44)])
    cloak(picture, mantle, look, [[(6, 42), (4, 55)], [(25, 42), (26, 55)]])
    pad(picture, 15.5, 46, 6.6, 8, look)
    plate = blob([(6, 34), (15.5, 34), (25, 34), (24.5, 41), (20.5, 46), (15.5, 49), (10.5, 46), (6.5, 41)])
    picture.shade(plate, look.metal, outline=INK, shadow=2, light=1)
    picture.fill(rect(15, 36, 1, 12) | line([(9, 38), (10, 42)]), look.metal.light)
    picture.fill(rect(16, 36, 1, 12), look.metal.dark)
    picture.shade(rect(9, 50, 13, 3), WOOD, outline=INK, shadow=1, light=1)
    picture.shade(rect(13, 49, 5, 5, 1), GOLD, outline=INK).dot(15, 51, MAGENTA.mid)
    wound = line([(22, 36), (19, 40), (17, 41), (14, 44), (11, 45)], 1.3)
    if look.undying:
        picture.fill(wound, LAMP.light, outline=HEAT.mid)
    else:
        picture.fill(wound.moved(0, 1), PEA.light).fill(wound, INK)
    picture.shade(ellipse(15.5, 32, 9.5, 4), look.cloak, outline=INK, shadow=1, light=1)
    for root, tip in (((5, 20), (1, 18)), ((5, 24), (1, 24)), ((7, 28), (3, 30))):
        spine = line([root, tip])
        picture.fill(spine | spine.mirrored(15.5), look.spine)
    crown(picture, look)
    head = blob([(15.5, 12.5), (22.5, 14.5), (25.5, 21), (24, 27.5), (19.5, 32), (15.5, 33.4), (11.5, 32),
                 (7, 27.5), (5.5, 21), (8.5, 14.5)])
    picture.shade(head, look.pad, outline=INK, shadow=1, light=1)
    helm = head & polygon([(0, 0), (31, 0), (31, 18), (19, 18), (15.5, 22), (12, 18), (0, 18)])
    picture.shade(helm, GOLD if look.undying else look.metal, outline=INK, shadow=1, light=1)
    picture.ball(ellipse(15.5, 16.5, 1.9, 2.4), MAGENTA)
    features = grid(
        face, {"#": INK}, w=BONE.light, d=look.pad.dark, b=ICE.mid, o=LAMP.mid, p=MAGENTA.light
    )
    return inked(picture.paste(features, 8, 21))


def bottom_half(look):
    picture = Picture(33, 19)
    hem = polygon([(3, 0), (30, 0), (32, 15), (28, 12), (25, 15), (20, 12), (16.5, 15), (13, 12), (8, 15),
                   (5, 12), (1, 15)])
    cloak(picture, hem, look, [[(5, 0), (4, 12)], [(27, 0), (28, 12)]])
    picture.fill(hem & rect(10, 0, 13, 19), look.cloak.dark)
    for side in (-1, 1):
        x = 16.5 + side * 5.5
        pad(picture, x, 9, 3.3, 6, look, side * 14)
        boot = rect(x + side - 2.5, 12, 5, 6) | ellipse(x + side * 2.5, 18, 4.6, 3) & rect(0, 0, 33, 18)
        picture.shade(boot, look.metal, outline=INK, shadow=1, light=1)
    skirt = polygon([(10, 2), (23, 2), (25, 9), (8, 9)])
    picture.shade(skirt, look.metal, outline=INK, shadow=1, light=1)
    picture.fill(skirt & union(rect(x, 0, 1, 9) for x in (12, 16, 20)), look.metal.dark)
    return inked(picture)


def arm(look):
    """Reaching right from a shoulder at (0, 19), under a spiked pauldron."""
    picture = Picture(22, 29)
    pad(picture, 7, 21.5, 5.6, 3.2, look, -24)
    for heading in (80, 45) if look.undying else (60,):
        picture.fill(petal((4, 16), polar(4, 16, 9.5, heading), 3), look.spine)
    picture.shade(ellipse(4.5, 18, 4.4, 2.6).rotated(-20, (4, 18)), look.metal, outline=INK, shadow=1, light=1)
    picture.shade(ellipse(4.5, 15, 4.5, 3.2).rotated(-20, (4, 15)), look.metal, outline=INK, shadow=1, light=1)
    return picture


def shield_arm(look):
    picture = arm(look)
    shield = pad(picture, 13, 17, 6.4, 10.6, look, spines=(90, 65, 35, 0, -35))
    rim = shield - ellipse(13, 17, 5.2, 9.4)
    picture.fill(rim, look.metal.mid).fill(rim & circle(8, 10, 9), look.metal.light)
    areoles(picture, [(12, 9), (10, 12), (15, 12), (10, 21), (15, 21), (12, 23)], look)
    if look.undying:
        bloom(picture, 13, 17, 3.6)
    else:
        picture.ball(ellipse(13, 17, 2.2, 2.8), MAGENTA, outline=INK)
    return inked(picture)


def lance_arm(look):
    """Her lance is one of her own spines, grown long."""
    picture = arm(look)
    blade = polygon([(10.6, 18.5), (17.4, 21), (21, 0.5)])
    picture.shade(line([(13.5, 20), (11.5, 27)], 2), WOOD, outline=INK)
    picture.shade(blade, LAMP if look.undying else BONE, outline=INK, shadow=1, light=1)
    picture.shade(line([(9.5, 18.5), (17.5, 21.3)], 2.4), MAGENTA, outline=INK, shadow=1, light=1)
    pad(picture, 12.8, 24.5, 2.8, 2.3, look)
    return inked(picture).mirrored()


@sprite(origin=(31, 54))
def spr_cactus_battle_body_top_half():
    """60 x 110, her breastplate cut through. Faces: 0 braced, 1 weary, 2 defiant, 3 wincing."""
    return [top_half(face, MORTAL) for face in (BRACED, WEARY, DEFIANT, WINCING)]


@sprite(origin=(33, 36))
def spr_cactus_battle_body_bottom_half():
    """66 x 38. Draw it under the top half."""
    return bottom_half(MORTAL)


@sprite(origin=(0, 38))
def spr_cactus_battle_left_arm():
    """44 x 58: the shield arm, on the screen's right. The origin is the shoulder."""
    return shield_arm(MORTAL)


@sprite(origin=(44, 38))
def spr_cactus_battle_right_arm():
    """44 x 58: the lance arm, on the screen's left. The origin is the shoulder."""
    return lance_arm(MORTAL)


@sprite(origin=(31, 54))
def spr_undying_cactus_battle_body_top_half():
    """60 x 110, her crown in flower. Faces: 0 blazing, 1 weary, 2 at peace."""
    return [top_half(face, UNDYING) for face in (BLAZING, WEARY, AT_PEACE)]


@sprite(origin=(33, 36))
def spr_undying_cactus_battle_body_bottom_half():
    """66 x 38. Draw it under the top half."""
    return bottom_half(UNDYING)


@sprite(origin=(0, 38))
def spr_undying_cactus_battle_left_arm():
    """44 x 58: the shield arm, on the screen's right. The origin is the shoulder."""
    return shield_arm(UNDYING)


@sprite(origin=(44, 38))
def spr_undying_cactus_battle_right_arm():
    """44 x 58: the lance arm, on the screen's left. The origin is the shoulder."""
    return lance_arm(UNDYING)


@sprite(origin="centre")
def spr_undying_cactus_battle_light():
    """46 x 46: the glint of her eye, centred on it."""
    picture = Picture(23, 23).fill(star(11.5, 11.5, 5.5, 1.6, 4, 45), SUN.mid)
    picture.fill(star(11.5, 11.5, 11.5, 2.2, 4), LAMP.mid)
    return picture.fill(star(11.5, 11.5, 7, 1.4, 4), WHITE)
