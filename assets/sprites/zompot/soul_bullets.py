"""The keepsakes that the six souls are made to throw. Plain ones are pale, hot orange, cold blue."""

from paint import *

from .relief import sculpt

PLAIN = ramp("#9c94b8", "#dcd8e4", "#ffffff")
POLE_MASK = Box(3, 5, 9, 87)
GLOVE_MASK = Ellipse(box=(6, 6, 36, 26))
POGO = {"origin": (14, 68), "mask": Given(rect(11, 4, 6, 62) | rect(4, 4, 20, 4) | rect(5, 42, 18, 3))}
JACKBOX = {"origin": (20, 48), "mask": Box(8, 36, 32, 60)}
BURST = {"origin": (16, 8), "mask": Ellipse(box=(11, 3, 21, 13))}


def pole(colours, binding):
    picture = Picture(6, 46).shade(rect(1, 0, 4, 46, 1), colours, shadow=1, light=1)
    for y in (1, 11, 22, 33, 43):
        picture.shade(rect(0, y, 6, 2), colours, shadow=1, light=0).fill(rect(1, y, 3, 1), colours.light)
    for y in (4, 6, 8, 36, 38, 40):
        picture.fill(line([(1, y + 1), (4, y)]), binding)
    return picture


@sprite(origin="centre", mask=POLE_MASK)
def spr_pole():
    """A bamboo vaulting pole, 12 x 92, upright at angle 0."""
    return pole(mix(PEA, BONE.light, 0.55), MAGENTA.mid)


@sprite(origin="centre", mask=POLE_MASK)
def spr_cold_pole():
    """As spr_pole. Four of them ten apart make a raft."""
    return pole(COLD, WHITE)


@sprite(origin="centre", mask=Ellipse(inset=3))
def spr_football():
    """32 x 20."""
    ball = petal((0, 5), (16, 5), 10)
    picture = Picture(16, 10).ball(ball, BONE)
    picture.fill(ball & (rect(3, 0, 1, 10) | rect(12, 0, 1, 10)), MAGENTA.mid)
    laces = union([rect(5, 4, 6, 1), *(rect(x, 3, 1, 3) for x in (6, 9))])
    return picture.fill(laces, WOOD.mid)


def glove(colours):
    return grid(
        """
        ....................
        .........lllllll....
        .......lllllllllll..
        ccc..lllmmmmmmlllll.
        cCc.llmmmmmmmmdddddd
        cCcllmmmmmmmmmlllllm
        cCcmmmmdmdmmmmmmmmmm
        cCcmmmmmdmmmmmdddddd
        cCcmmmmdmdmmmmlllllm
        cCcmmmmmmmmmmmmmmmmm
        cCcdmmmmlllllldddddd
        cCcddmmmmmmmmmldmmm.
        ccc.dddmmmmmmmmdmmd.
        ......ddddmmmmddd...
        .........dddddd.....
        ....................
        """,
        dml=colours, c=colours.dark, C=WHITE,
    )


@sprite(origin="centre", mask=GLOVE_MASK)
def spr_football_glove():
    """A padded fist, 40 x 32, punching to the right at angle 0."""
    return glove(PLAIN)


@sprite(origin="centre", mask=GLOVE_MASK)
def spr_hot_football_glove():
    """As spr_football_glove."""
    return glove(HEAT)


def pogo(colours):
    picture = Picture(14, 34)
    picture.fill(rect(6, 20, 2, 13), colours.dark).shade(rect(5, 2, 4, 20), colours, shadow=1, light=1)
    picture.shade(rect(0, 1, 14, 3, 1), colours).fill(rect(3, 1, 1, 3) | rect(10, 1, 1, 3), colours.dark)
    picture.shade(rect(1, 20, 12, 3, 1), colours).fill(rect(5, 8, 4, 1) | rect(5, 10, 4, 1), colours.dark)
    for y in (24, 26, 28):
        picture.fill(line([(4, y + 1), (9, y)]), colours.light)
    grip = mix(colours.dark, INK, 0.35)
    picture.fill(rect(0, 1, 3, 3, 1) | rect(11, 1, 3, 3, 1), grip).dots([(1, 1), (12, 1)], colours.mid)
    picture.fill(rect(1, 20, 2, 3) | rect(11, 20, 2, 3), grip)
    return picture.shade(rect(5, 31, 4, 3, 1), Ramp(grip, colours.dark, colours.mid), shadow=1, light=1)


@sprite(**POGO)
def spr_pogo():
    """A pogo stick, 28 x 68. The origin is its foot."""
    return pogo(PLAIN)


@sprite(**POGO)
def spr_cold_pogo():
    """As spr_pogo."""
    return pogo(COLD)


@sprite(**POGO)
def spr_hot_pogo():
    """As spr_pogo."""
    return pogo(HEAT)


@sprite(origin="centre", mask=Pixels(per_frame=True), pixel=1)
def spr_word():
    """Never drawn: six letter shapes for collision, 14 x 20. Centre the real letter on the origin."""
    return [Picture(14, 20).centre(lettering(letter, size=28)) for letter in "AEHOSZ"]


@sprite(origin="centre", mask=Pixels(inset=4))
def spr_puzzle():
    """A jigsaw piece cut from a crossword, 84 x 84."""
    knobs = circle(21, 6, 5) | circle(21, 36, 5) | rect(19, 6, 4, 30)
    notches = circle(13, 21, 4) | circle(29, 21, 4) | rect(6, 19, 6, 4) | rect(30, 19, 6, 4)
    piece = (rect(7, 11, 28, 20, 1) | knobs) - notches
    picture = sculpt(Picture(42, 42), piece, mix(PLUM, WHITE, 0.6), 2)
    inner = piece & piece.moved(1, 1) & piece.moved(-1, -1)
    rules = union([rect(x, 0, 1, 42) for x in range(3, 42, 5)] + [rect(0, y, 42, 1) for y in range(1, 42, 5)])
    blocks = union(rect(x, y, 5, 5) for x, y in ((13, 11), (23, 26), (18, 16), (28, 11), (8, 26), (18, 31)))
    return picture.fill(inner & rules, PLUM.light).fill(inner & blocks, PLUM.mid)


def jackbox(colours, trim):
    """A toy box with a crank; the clown rises on its spring as the lid swings open to the left."""
    trim = Ramp(mix(trim, INK, 0.4), trim, mix(trim, WHITE, 0.35))

    def clown(picture, y, step):
        for side in (-1, 1):
            tip = (10 + side * 7, y - 5)
            picture.shade(curve([(10, y - 4), (10 + side * 4, y - 6), tip], 2.6, 1.2), trim)
            picture.fill(circle(*tip, 1.3), GOLD.light, outline=INK)
        picture.ball(circle(10, y, 4.6), colours, INK)
        picture.dots([(8, y - 1), (12, y - 1)], INK).dot(10, y, ROSE.mid)
        if step == 2:
            picture.dot(10, y + 2, INK)
        elif step == 3:
            picture.dots([(7, y + 1), (13, y + 1)], ROSE.light)
            picture.fill(rect(8, y + 2, 5, 1), INK).dots([(7, y + 1), (13, y + 1)], INK)
        picture.dots([(x, y + 4) for x in range(7, 14, 2)], trim.light)

    def opened(step):
        picture = Picture(20, 32)
        if step:
            y = (20, 16, 10, 8)[step]
            bottom = 18
            top = y + 4
            turns = [(6 + 8 * (turn % 2), bottom - (bottom - top) * turn / 5) for turn in range(6)]
            picture.fill(line(turns, 1.6), INK)
            picture.fill(line([(x, ty - 0.4) for x, ty in turns], 0.8), colours.light)
            clown(picture, y, step)
        picture.shade(rect(3, 17, 14, 14), colours, INK, shadow=1, light=1)
        picture.fill(rect(5, 19, 10, 10), colours.dark).fill(rect(6, 20, 8, 8), colours.mid)
        picture.fill(star(10, 24, 3.6, 1.6), trim.mid).dot(9, 23, trim.light)
        for corner in ((3, 17), (15, 17), (3, 29), (15, 29)):
            picture.fill(rect(*corner, 2, 2), trim.dark)
        turn = step % 2
        handle = [(17, 24), (19, 24), (19, 21 + 6 * turn)]
        picture.fill(line(handle), INK).fill(circle(19, 21 + 6 * turn, 1), GOLD.light, outline=INK)
        if step:
            picture.shade(rect(1, 4 + step, 2, 13 - step), colours, INK, shadow=1, light=1)
            picture.fill(rect(1, 9, 1, 3), trim.mid)
        else:
            picture.shade(rect(2, 15, 16, 2), colours, INK, shadow=1, light=1).fill(rect(9, 14, 2, 1), trim.mid)
        return picture

    return [opened(step) for step in range(4)]


@sprite(**JACKBOX)
def spr_jackbox():
    """Frame 0 shut to 3 sprung, lid upward. The origin is the box's middle; only the box hurts."""
    return jackbox(PLAIN, SOUL_GREEN.dark)


@sprite(**JACKBOX)
def spr_hot_jackbox():
    """As spr_jackbox."""
    return jackbox(HEAT, PEPPER.dark)


def burst(colours):
    return grid(
        """
        ........m...
        ...dd..mlm..
        .....dmlllm.
        ddmmmmllwllm
        .ddmmmllwllm
        .....dmlllm.
        ..dd...mlm..
        ........m...
        """,
        dml=colours, w=WHITE,
    )


@sprite(**BURST)
def spr_boom_effert():
    """A spark from a bursting box, flying right. The origin is its head."""
    return burst(PLAIN)


@sprite(**BURST)
def spr_hot_boom_effert():
    """As spr_boom_effert."""
    return burst(HEAT)


@sprite(origin="centre", mask=Ellipse(inset=3))
def spr_basketball():
    """36 across, in cream and violet so as not to look hot."""
    ball = circle(9, 9, 9)
    picture = Picture(18, 18).ball(ball, BONE)
    flanks = circle(-3, 9, 8.5) | circle(21, 9, 8.5)
    picture.fill(ball & flanks, PLUM.light)
    seams = ring(-3, 9, 9.2) | ring(21, 9, 9.2) | rect(0, 9, 18, 1) | rect(9, 0, 1, 18)
    return picture.fill(ball & seams, PLUM.dark)
