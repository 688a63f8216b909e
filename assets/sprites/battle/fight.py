"""The strike: the timing board and its pointer, each weapon's slash, and the miss mark."""

from paint import *

BOARD_WIDTH, BOARD_HEIGHT = 288, 60
SOIL_LINE = 50
# White and greys only, so that a slash can be tinted.
FLASH = ramp("#8c90b0", "#d8dcf0", WHITE)


def bloom(picture, x, y, radius, petals, heart):
    for degrees in range(90, 450, 45 if radius > 5 else 72):
        picture.ball(circle(*polar(x, y, radius * 0.65, degrees), radius * 0.42), petals)
    picture.ball(circle(x, y, radius * 0.42), heart)


def board_plant(picture, x, vigour):
    """A dead twig at vigour 0, then a sprout, a bud, and a flower in full bloom at 1."""
    top = SOIL_LINE - round(5 + 29 * vigour**1.3)
    green = WITHERED if vigour < 0.25 else LEAF
    picture.shade(rect(x - 1, top, 2, SOIL_LINE - top), green)
    for y in range(top + (3 if vigour < 0.5 else 12), SOIL_LINE, 8):
        droop = 2 if green is WITHERED else -4
        for side in (-1, 1):
            picture.shade(petal((x, y), (x + side * (5 + 3 * vigour), y + droop), 3), green)
    if vigour == 1:
        bloom(picture, x, top - 1, 11, SUN, SCARF)
    elif vigour > 0.7:
        bloom(picture, x, top, 5, ORANGE if vigour > 0.85 else ROSE, LAMP)
    elif vigour >= 0.5:
        picture.ball(ellipse(x, top - 1, 2.5, 3.5), PLUM)


@sprite(origin="centre")
def spr_fight_board():
    """A seed bed whose plants grow taller toward the middle, where the strike is hardest."""
    picture, middle = Picture(BOARD_WIDTH, BOARD_HEIGHT), BOARD_WIDTH // 2
    bands = ((138, NIGHT.dark), (100, NIGHT.mid), (62, VIOLET.mid), (27, DUSK[-1]))
    for reach, colour in bands:
        picture.fill(ellipse(middle, SOIL_LINE, reach + 6, 50) & dither(), colour)
        picture.fill(ellipse(middle, SOIL_LINE, reach, 48), colour)
    picture.erase(rect(0, SOIL_LINE, BOARD_WIDTH, BOARD_HEIGHT))
    for step in range(-8, 9):
        board_plant(picture, middle + 17 * step, 1 - abs(step) / 8)
    picture.shade(rect(1, SOIL_LINE, BOARD_WIDTH - 2, 9, 2), WOOD)
    for step in range(-16, 17):
        picture.fill(rect(middle - 1 + 8.5 * step, SOIL_LINE + 1, 2, 2 if step % 2 else 4), SAND.mid)
    return picture.fill(polygon([(middle, 50), (middle + 6, 58), (middle - 6, 58)]), LAMP.mid)


@sprite(origin="centre")
def spr_fight_pointer():
    """A dibber. Frame 0 while it sweeps; it flickers between 0 and 1 once stopped."""

    def dibber(colours):
        shape = polygon([(2, 3), (6, 3), (6, 54), (4, 63), (2, 54)]) | rect(1, 1, 6, 4, 1)
        return Picture(8, 64).shade(shape, colours).outlined()

    return [dibber(FLASH), dibber(SCARF)]


def sparks(degrees, near, far, centre=(16, 16)):
    x, y = centre[0] - 0.5, centre[1] - 0.5
    return union(line([polar(x, y, near, a), polar(x, y, far, a)], 2, 1) for a in degrees)


def twig(beat):
    whip = petal((27, 2), (5, 30), 3 + beat, bend=-4)
    return whip | petal((21, 17 + 2 * beat), (28, 20 + 4 * beat), 3) | petal((8, 12), (4, 6 + beat), 3)


def pole(beat):
    thrust = petal((0, 26), (32, 6), 4 + beat)
    return thrust | (ellipse(18, 15, 4 + 2 * beat, 10 + beat) - ellipse(17, 15, 3 + 2 * beat, 9)).rotated(
        32, (18, 15)
    )


def glove(beat):
    fingers = union(rect(9 + 4 * i, 9 - (i in (1, 2)), 3, 7, 1) for i in range(4))
    fist = fingers | rect(9, 17, 15, 6, 2) | rect(6, 14, 2, 6)
    return fist | sparks(range(22 * beat, 360, 45), 12, 15)


def pogo(beat):
    top, pitch = (2, 4) if beat else (10, 2.7)
    coil = line([(11 + 9 * (i % 2), top + pitch * i) for i in range(6)], 2)
    return coil | (ellipse(16, 27, 12 + 3 * beat, 4) - ellipse(16, 26, 9 + 3 * beat, 2.5))


def newspaper(beat):
    def page(x, y, degrees):
        print_rows = union(rect(x - 3, y - 4 + 3 * row, 6, 1) for row in range(3))
        return (rect(x - 5, y - 6, 10, 12) - print_rows).rotated(degrees, (x, y))

    turn = 20 if beat else -15
    return page(8, 9, turn) | page(24, 23, -turn) | petal((30, 1), (2, 31), 4)


def jackbox(beat):
    confetti = union(star(*polar(16, 16, 13, a + 36 * beat), 3, 1, 4) for a in range(54, 414, 72))
    return star(16, 16, 11, 5, degrees=90 + 36 * beat) | confetti


def hoop(beat):
    seams = rect(15.5, 0, 1, 32) | rect(0, 15.5, 32, 1) | ring(5, 16, 8) | ring(27, 16, 8)
    return (circle(16, 16, 9) - seams.rotated(45 * beat, (16, 16))) | ring(16, 16, 13 + 2 * beat, 1.5)


def shovel(beat):
    first, second = petal((2, 1), (30, 31), 7 - 3 * beat, 2), petal((30, 1), (2, 31), 4 + 3 * beat, -2)
    return first | second | sparks(range(0, 360, 90), 9 + 2 * beat, 13 + 2 * beat)


@sprite(origin="centre")
def spr_attack():
    """Two frames for each weapon group: twig, pole, glove, pogo, newspaper, jackbox, hoop, shovel."""
    weapons = (twig, pole, glove, pogo, newspaper, jackbox, hoop, shovel)
    return [
        Picture(34, 34).shade(weapon(beat).moved(1, 1), FLASH, shadow=1, light=2).outlined()
        for weapon in weapons
        for beat in (0, 1)
    ]


def miss_mark(word):
    picture = word.padded(2)
    lower_half = picture.shape() & rect(0, picture.height * 0.6, picture.width, picture.height)
    return picture.fill(lower_half, STEEL.mid).outlined(corners=True)


@sprite(origin="centre")
def spr_miss():
    return miss_mark(lettering("MISS", size=18, heavy=True))


@sprite(origin="centre")
def spr_miss_zh():
    return miss_mark(lettering("落空", size=16, spacing=1))
