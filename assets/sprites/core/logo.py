"""The game's name and GAME OVER, in letters of mossy bone."""

import numpy as np
from paint import *

from .landscape import ivy

# Each letter's width and strokes, in a box 30 high. A stroke of two points is straight.
STROKES = {
    "T": (20, [[(0, 1), (20, 0)], [(10, 1), (10, 30)]]),
    "S": (16, [[(15, 3), (8, 0), (1, 6), (8, 14.5), (16, 23), (8, 30), (0, 26)]]),
    "K": (17, [[(0, 0), (0, 30)], [(16, 0), (1, 17)], [(6, 13), (17, 30)]]),
    "M": (24, [[(0, 30), (1, 0)], [(1, 0), (12, 20)], [(12, 20), (23, 0)], [(23, 0), (24, 30)]]),
    "E": (15, [[(0, 0), (0, 30)], [(0, 0), (15, 0)], [(0, 15), (11, 14)], [(0, 30), (15, 30)]]),
    "R": (
        17,
        [[(0, 0), (0, 30)], [(0, 0), (11, 1), (16, 8), (11, 15), (0, 16)], [(8, 17), (17, 30)]],
    ),
    "G": (
        19,
        [
            [(17, 3), (9, 0), (1, 7), (1, 23), (9, 30), (18, 26)],
            [(19, 26), (19, 17)],
            [(19, 17), (12, 17)],
        ],
    ),
    "A": (20, [[(0, 30), (10, 0)], [(10, 0), (20, 30)], [(4, 22), (16, 22)]]),
    "O": (
        20,
        [[(10, 0), (2, 5), (0, 15), (2, 25), (10, 30), (18, 25), (20, 15), (18, 5), (10, 0)]],
    ),
    "V": (20, [[(0, 0), (10, 30)], [(10, 30), (20, 0)]]),
}


def letter_shape(letter):
    """A letter and its width. The U is a pair of tusks."""
    if letter == "U":
        tusk = curve([(9, 29), (3, 25), (0.5, 13), (0.5, 1), (-1, -10)], 9.5, 1.6)
        return tusk | tusk.mirrored(11), 22
    width, strokes = STROKES[letter]
    return union((line if len(stroke) == 2 else curve)(stroke, 6.6) for stroke in strokes), width


def word(text, scale, tones=BONE, moss=LEAF, gap=11):
    picture = Picture(round((len(text) * 38 + 12) * scale), round(54 * scale) + 4)
    x = 6
    for index, letter in enumerate(text):
        if letter == " ":
            x += 14
            continue
        shape, width = letter_shape(letter)
        top = 14 + (0, 0, 1, -1, 0, 1, -1, 0)[index % 8]
        shape = shape.moved(x, top).scaled(scale, scale)
        picture.fill(shape.moved(0, 1) | shape.moved(0, round(2 * scale)), VIOLET.mid)
        if letter == "U":
            picture.shade(
                shape, Ramp(GOLD.mid, MOON.mid, WHITE), shadow=2 if scale > 0.8 else 1, light=1
            )
        else:
            picture.shade(shape, tones, shadow=1, light=1)
            picture.fill(
                picture.shape(tones.mid) & rect(0, (top + 25) * scale, 999, 99) & dither(),
                tones.dark,
            )
            drips = Shape(
                lambda px, py: py / scale
                < top + 6 + 2 * np.sin(px / scale * 0.9) + 2 * np.sin(px / scale * 0.37)
            )
            picture.shade(shape & drips, moss, shadow=1, light=1)
        x += width + gap
    return picture.trimmed()


@sprite(origin="centre")
def spr_title_logo():
    """The title's logo, 496 x 128. It still reads when only its shadow is drawn."""
    picture = Picture(248, 64).centre(word("TUSKMERE", 1), y=25)
    for side in (-1, 1):
        ivy(
            picture,
            [(124 + side * dx, y) for dx, y in ((30, 56), (52, 54), (76, 57), (100, 53))],
            side + 2,
            LEAF,
            4,
        )
    return picture.outlined().centre(lettering("獠牙泽", LAMP.mid, 14, spacing=3), 124, 56)


@sprite(origin=(132, 178))
def spr_logo():
    """The bobbing logo of the after-battle room, 264 x 64. Place it at x 320.

    The origin lies far below the picture: at y 200 +- 20 the logo floats between y 2 and 106,
    above the chooser and between the backdrop's two signs.
    """
    return Picture(132, 32).centre(word("TUSKMERE", 0.52, gap=12), y=18).outlined()


@sprite(origin="centre")
def spr_gameover():
    """GAME OVER above a wilted flower, 560 x 240. Place it at (320, 160)."""
    picture = Picture(280, 120)
    picture.centre(word("GAME OVER", 1, mix(BONE, SPORE, 0.5), mix(ROSE, PEPPER), gap=10), y=24)
    picture.fill(ellipse(140, 112, 74, 9) & dither(), THICKET.mid).fill(
        ellipse(140, 112, 54, 7), THICKET.mid
    )
    picture.centre(lettering("游 戏 结 束", SPORE.mid), 140, 54)
    flower = Picture(280, 120)
    flower.shade(ellipse(136, 112, 16, 4), SOIL)
    flower.shade(curve([(134, 110), (131, 90), (136, 72), (148, 70), (153, 79)], 3, 2), MOSS)
    flower.shade(petal((132, 94), (118, 106), 6, 3), MOSS).shade(
        petal((132, 98), (146, 108), 5, -2), WITHERED
    )
    for heading in (195, 345, 230, 310, 270):
        flower.shade(petal((153, 81), polar(153, 83, 14, heading), 6), mix(SUN, WITHERED, 0.4), INK)
    flower.ball(ellipse(153, 81, 6, 4), MOSS, INK)
    for start, end in (((162, 110), (171, 112)), ((166, 99), (171, 104)), ((106, 112), (114, 110))):
        flower.shade(petal(start, end, 3.6), mix(SUN, WITHERED, 0.4))
    tufts(picture, 12, 3, (90, 106, 100, 7), (GRASS.light,))
    return picture.paste(flower.outlined())
