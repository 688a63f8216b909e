"""The imitated mallet, wall-nut, speed-up pad, slot machine and prizes."""

from paint import *

from ..world.slot_machine import bee, price
from .peashooter import inked

RAINBOW = (SOUL_RED, SOUL_ORANGE, SOUL_YELLOW, SOUL_GREEN, SOUL_AQUA, SOUL_BLUE, SOUL_PURPLE)
REEL_CENTRES = (27, 48, 69)


@sprite(origin=(33, 82), mask=Pixels(inset=2))
def spr_i_hammer():
    """68 x 82: a fencing mallet, head up. The origin ends the handle, 58 from the head's middle."""
    picture = Picture(34, 41)
    picture.shade(rect(14, 1, 5, 39, 1), SAND, shadow=1, light=1)
    picture.shade(rect(14, 30, 5, 9), PEPPER, shadow=1, light=1)
    picture.fill(union(line([(14, y + 1), (18, y)]) for y in (31, 34, 37)), PEPPER.dark)
    picture.shade(rect(1, 3, 32, 18, 3), WALNUT, outline=INK)
    for x, y, length in ((10, 7, 8), (17, 10, 7), (10, 15, 5), (18, 16, 5)):
        picture.fill(rect(x, y, length, 1), WALNUT.dark)
    picture.fill(ring(13.5, 11.5, 2.2), WALNUT.dark)
    for x in (4, 26):
        picture.shade(rect(x, 2, 4, 20, 1), STEEL, outline=INK, shadow=1, light=1)
        picture.dots([(x + 2, y) for y in (6, 12, 17)], IRON.dark)
    return inked(picture)


def wall_nut():
    picture = Picture(35, 39)
    shell = ellipse(17.5, 20, 16.4, 17.6)
    picture.shade(shell, WALNUT, shadow=3, light=2)
    ridges = (
        [(5, 14), (3, 19), (5, 23), (5, 28)],
        [(29, 14), (31, 19), (29, 23), (29, 28)],
        [(8, 27), (9, 31), (12, 32), (13, 35)],
        [(26, 27), (25, 31), (22, 32), (21, 35)],
        [(17, 31), (17, 36)],
    )
    for ridge in ridges:
        picture.fill(curve(ridge).moved(1, 0) & shell, WALNUT.light)
        picture.fill(curve(ridge) & shell, SEED.dark)
    cap = ellipse(17.5, 17, 16.6, 16) & rect(0, 0, 35, 13)
    picture.fill(cap, SAND.light, outline=INK)
    for row, y in enumerate((1, 5, 9)):
        for x in range(-3 * (row % 2), 35, 7):
            picture.shade(rect(x, y, 6, 3 + (row == 2)) & cap, BRICK, shadow=1, light=1)
    face = """
        ###.........###
        ..###.....###..
        .www##...##www.
        .ww##w...w##ww.
        .ww##w...w##ww.
        ..www.....www..
        ...............
        ...............
        ....#######....
        ...#ww#w#ww#...
        ....#######....
        """
    return inked(picture.paste(grid(face, {"#": INK}, w=BONE.light), 10, 16))


@sprite(origin=(35, 38), mask=Ellipse(inset=5))
def spr_i_wall_nut_bowling():
    """70 x 78: a walnut in a brickwork cap."""
    return wall_nut()


@sprite(origin=(62, 12))
def spr_speed_up():
    """124 x 26: a pad of chevrons. Bright, since it is drawn faint."""
    picture = Picture(62, 13).fill(rect(0, 0, 62, 13, 4), SOUL_AQUA.light)
    picture.fill(rect(1, 1, 60, 11, 3), WATER.dark)
    for step, x in enumerate(range(5, 55, 9)):
        chevron = [(x, 2), (x + 4, 2), (x + 8.5, 6.5), (x + 4, 11), (x, 11), (x + 4.5, 6.5)]
        picture.shade(polygon(chevron), mix(SOUL_AQUA, SOUL_YELLOW, step // 2 / 2))
    return picture


def coin():
    picture = Picture(12, 14).shade(ellipse(6, 7, 6, 7), GOLD, shadow=1, light=1)
    sprig = grid(["...ll", "ll.ld", "ldl..", "..l..", "..l..", ".ddd."], dml=(GOLD.light, GOLD.mid, GOLD.dark))
    return picture.paste(sprig, 3.5, 4)


def candy():
    picture = Picture(17, 9)
    wrapper = polygon([(6, 4.5), (0, 0), (1.2, 4.5), (0, 9)])
    picture.shade(wrapper | wrapper.mirrored(8.5), mix(MAGENTA, WHITE, 0.45))
    sweet = ellipse(8.5, 4.5, 5, 4.5)
    picture.fill(sweet, MAGENTA.mid)
    picture.fill(sweet & union(line([(x, 8), (x + 4, 0)], 1.6) for x in (4, 8)), WHITE)
    return picture.fill(sweet - sweet.moved(-1, -1), MAGENTA.dark)


def rainbow_arch():
    picture = Picture(16, 11)
    for step, colours in enumerate((SOUL_RED, SOUL_ORANGE, SOUL_YELLOW, SOUL_GREEN, SOUL_BLUE)):
        picture.fill(ring(8, 8, 8 - step * 1.1, 1.5) & rect(0, 0, 16, 9), colours.mid)
    return picture.shade(ellipse(3, 9.3, 3.2, 1.8) | ellipse(13, 9.3, 3.2, 1.8), STEEL)


@sprite(origin="centre", mask=Pixels(inset=2, per_frame=True))
def spr_i_s_coin():
    """24 x 28. Frame 0 its face, 1 its edge."""
    edge = Picture(12, 14).shade(rect(4, 0, 4, 14, 1.5), GOLD, shadow=1, light=1)
    return [coin(), edge.dots([(x, y) for x in (5, 6) for y in (3, 6, 9)], GOLD.dark)]


@sprite(origin="centre", mask=Ellipse(inset=3))
def spr_i_s_candy():
    """34 x 18: a wrapped sweet, lying along its heading."""
    return candy()


@sprite(origin="centre", mask=Ellipse(inset=2))
def spr_i_s_candy_scrap():
    """12 x 12: a splinter of the sweet."""
    return grid(["..lw..", ".lwwl.", "lwwlmm", "lwlmww", ".mmwwd", "..md.."], dml=MAGENTA, w=WHITE)


@sprite(origin="bottom", mask=Box(3, 0, 67, 480))
def spr_i_s_rainbow():
    """70 x 480: a column of colour standing on its origin. Four frames of sparks running down it."""
    frames = []
    for frame in range(4):
        picture = Picture(35, 240)
        for stripe, colours in enumerate(RAINBOW):
            x = stripe * 5
            picture.fill(rect(x, 0, 5, 240), colours.mid).fill(rect(x + 4, 0, 1, 240), colours.dark)
            for y in range(frame * 8 + stripe * 13 % 32 - 32, 240, 32):
                picture.fill(rect(x + 1, y - 8, 2, 8) & dither(), colours.light)
                picture.fill(rect(x + 1, y, 2, 6), colours.light)
            splash = 3 + (stripe + frame) % 3
            picture.fill(circle(x + 2.5, 240, splash + 1), colours.light)
            picture.fill(circle(x + 2.5, 241, splash), WHITE)
        frames.append(picture)
    return frames


def slot_machine(pulled):
    picture = Picture(100, 51)
    knob = (93, 41) if pulled else (93, 11)
    picture.shade(line([(88, 29), (92, 29), (knob[0] - 1, knob[1])], 2), STEEL)
    picture.ball(circle(*knob, 4), PEPPER).shade(rect(85, 24, 5, 11, 1), IRON, outline=INK)
    for x in (14, 72):
        picture.shade(rect(x, 46, 10, 4, 1), GOLD)
    for y, half in ((1, 14), (4, 27), (8, 37)):  # The town's machine is built into a beehive.
        picture.shade(rect(48 - half, y, 2 * half, 6, 3), SUN, SEED.dark, 1, 1)
    picture.shade(rect(9, 13, 78, 34, 2), mix(POD, GLASS, 0.3), outline=INK, shadow=2, light=1)
    picture.shade(rect(14, 15, 68, 22, 2), GOLD, shadow=1, light=1)
    for x in REEL_CENTRES:
        picture.fill(rect(x - 9, 17, 18, 18), NIGHT.mid, outline=INK)
        picture.fill(rect(x - 9, 17, 18, 2) | rect(x - 9, 34, 18, 1), NIGHT.dark)
    for number, x in enumerate(range(16, 80, 9)):
        colours = (LAMP if number % 2 else ICE) if pulled else PEPPER
        picture.paste(grid([".l.", "lmm", ".d."], dml=colours), x - 1, 9)
    picture.paste(bee(), 43, 1).paste(price(), 15, 39)
    picture.fill(rect(37, 40, 22, 4, 1), INK, outline=GOLD.mid)
    picture.shade(rect(73, 39, 7, 6, 1), STEEL, INK, 1, 1).fill(rect(76, 40, 1, 4), INK)
    return inked(picture)


@sprite(origin=(100, 50))
def spr_i_slot_machine():
    """200 x 102, its windows empty. Frame 0 at rest, 1 with the lever pulled."""
    return [slot_machine(False), slot_machine(True)]


@sprite(origin=(100, 50))
def spr_i_slot_machine_reel():
    """200 x 102, to lay over the machine. Frame 3 * reel + symbol: 0 coin, 1 candy, 2 rainbow."""
    symbols = coin(), candy(), rainbow_arch()
    return [Picture(100, 51).centre(symbol, x, 26) for x in REEL_CENTRES for symbol in symbols]
