"""The Cactus, a prickly-pear knight: as she takes the blow, and as she returns from it."""

from typing import NamedTuple

from paint import *

from ..peashooter.peashooter import inked


class Look(NamedTuple):
    pad: tuple
    metal: tuple
    spine: tuple
    undying: bool


MORTAL = Look(CACTUS, COPPER, BONE.light, False)
UNDYING = Look(ramp("#1e5058", "#389080", "#74d0a8"), STEEL, LAMP.mid, True)

BRACED = """
    ##...........##
    .####.....####.
    ..ww##...##ww..
    .ww##w...w##ww.
    ..w##w...w##w..
    ...............
    ...............
    ...............
    .....#####.....
    ....#.....#....
    """
WEARY = """
    ....##...##....
    ..##.......##..
    ...............
    .#####...#####.
    ..w##w...w##w..
    ..dddd...dddd.b
    ..............b
    ...............
    ......###......
    .....#...#.....
    """
DEFIANT = """
    ##...........##
    .####.....####.
    ..oo##...##oo..
    .oowwo...owwoo.
    ..oooo...oooo..
    ...............
    ...#.......#...
    ...#########...
    ....#wwwww#....
    .....#####.....
    """
WINCING = """
    ...........###.
    .###.....##....
    ...###...#www..
    .#####...w##ww.
    ..#......w##w..
    ...............
    ...............
    ....#######....
    ...#ww#w#ww#...
    ...#########...
    """
BLAZING = """
    ##...........##
    #####.....#####
    .#oo###.###oo#.
    .#owwo#.#owwo#.
    ..#ooo...ooo#..
    ...o.......o...
    ...o.......o...
    ...............
    .....#####.....
    ....#.....#....
    """
AT_PEACE = """
    ...............
    ..###.....###..
    ...............
    ..###.....###..
    .#...#...#...#.
    ............b..
    .pp.........bp.
    .....#...#.....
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


def crown(picture, look):
    for x, y, lean, height in ((5.5, 11, 38, 3.4), (25.5, 11, -38, 3.4), (10, 7.6, 18, 3.9),
                               (21, 7.6, -18, 3.9), (15.5, 6.4, 0, 4.3)):
        picture.ball(ellipse(x, y, 2.4, height).rotated(lean, (x, y)), MAGENTA, outline=INK)
        tip = polar(x, y, height - 0.6, 90 + lean)
        if look.undying:
            picture.fill(star(*tip, 2.9, 1.5, 4, 90 + lean), SUN.light).dot(*tip, HEAT.mid)
        else:
            picture.dot(*tip, SAND.light)


def top_half(face, look):
    picture = Picture(30, 55)
    pad(picture, 15.5, 44, 9.4, 10, look)
    plate = blob([(8, 36), (15.5, 37), (23, 36), (23, 43), (19.5, 48), (15.5, 49.5), (11.5, 48), (8, 43)])
    picture.shade(plate, look.metal, outline=INK, shadow=2, light=1)
    picture.fill(rect(15, 38, 1, 11), look.metal.light)
    picture.shade(rect(8, 50, 15, 3), MAGENTA, outline=INK, shadow=1, light=1)
    picture.shade(rect(14, 50, 3, 3), GOLD)
    wound = line([(22, 37), (18, 41), (17, 43), (13, 45), (9, 49)], 1.6)
    if look.undying:
        picture.fill(wound, LAMP.light, outline=HEAT.mid)
    else:
        picture.fill(wound.moved(0, 1), PEA.light).fill(wound, INK)
    crown(picture, look)
    for x, y in ((4, 18), (4, 23), (5, 28)):
        spine = line([(x, y), (x - 3, y - 1 + (y - 18) // 4)])
        picture.fill(spine | spine.mirrored(15.5), look.spine)
    head = blob([(15.5, 10), (23.5, 13), (26.5, 21), (24, 29.5), (19, 34.4), (12, 34.4), (7, 29.5),
                 (4.5, 21), (7.5, 13)])
    picture.shade(head, look.pad, outline=INK, shadow=2, light=1)
    circlet = (ellipse(15.5, 21, 13, 8.5) - ellipse(15.5, 23, 14, 8.5)) & head
    picture.shade(circlet, GOLD, shadow=0).fill(circle(15.5, 13.5, 1.5), MAGENTA.light)
    areoles(picture, [(10, 17), (20, 17), (15, 18)], look)
    if look.undying:
        picture.fill(line([(22, 15), (23, 18), (21, 19)]), LAMP.mid)
    features = grid(
        face, {"#": INK}, w=BONE.light, d=look.pad.dark, b=ICE.mid, o=LAMP.mid, p=MAGENTA.light
    )
    return inked(picture.paste(features, 8, 21))


def bottom_half(look):
    picture = Picture(33, 19)
    for side in (-1, 1):
        x = 16.5 + side * 6.5
        pad(picture, x, 9.5, 4, 7, look, side * 20, spines=(90 - side * 90, 90 - side * 120))
        areoles(picture, [(x + side * 0.5 - 0.5, 10)], look)
        boot = ellipse(x + side * 3, 18, 6, 4.6) & rect(0, 0, 33, 18)
        picture.shade(boot, look.metal, outline=INK, shadow=1, light=1)
    for x, lean in ((10, -28), (23, 28), (16.5, 0)):
        pad(picture, x, 4, 3.6, 4.6, look, lean)
        areoles(picture, [(x - 0.5, 6)], look)
    return inked(picture)


def arm(look):
    """Reaching right from a shoulder at (0, 19)."""
    picture = Picture(22, 29)
    pad(picture, 7, 21.5, 5.6, 3.2, look, -18, spines=(250, 290))
    picture.shade(ellipse(4, 18.5, 3.9, 3.4), look.metal, outline=INK, shadow=1, light=1)
    if look.undying:
        picture.fill(polygon([(3, 16), (6.5, 16.5), (7, 11)]), look.spine)
    return picture


def shield_arm(look):
    picture = arm(look)
    shield = pad(picture, 13, 17, 5.8, 9, look, spines=(90, 60, 25, -10, -45, 120))
    picture.fill(shield - ellipse(13, 17, 4.7, 7.9), look.metal.mid)
    picture.fill((shield - ellipse(13, 17, 4.7, 7.9)) & circle(9, 12, 7), look.metal.light)
    picture.fill(star(13, 17, 4.2, 2.2, 6), SUN.light if look.undying else MAGENTA.mid)
    picture.fill(circle(13, 17, 1.3), HEAT.mid if look.undying else MAGENTA.light)
    areoles(picture, [(12, 11), (13, 22)], look)
    return inked(picture)


def lance_arm(look):
    picture = arm(look)
    blade = LAMP if look.undying else BONE
    picture.shade(polygon([(13, 17), (18, 17), (16.6, 0.2)]), blade, shadow=1, light=1)
    picture.shade(rect(14, 17, 2, 11), WOOD).shade(rect(11, 16, 9, 2), GOLD, outline=INK)
    pad(picture, 14.5, 22, 3.2, 2.8, look)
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
