"""Marigold's theatre, and the pieces of her colour show."""

import numpy as np
from paint import *

VELVET = ramp("#3c1030", "#6c1c40", "#9c3050")


def drape(picture, shape, tones, sway=0.0):
    folds = Shape(lambda x, y: np.sin((x + sway * y * y / 120) * 0.55) > 0.45)
    creases = Shape(lambda x, y: np.sin((x + sway * y * y / 120) * 0.55) < -0.55)
    picture.fill(shape, tones.mid, INK).fill(shape & folds, tones.light).fill(
        shape & creases, tones.dark
    )


def theatre(width, height, spotlit=True):
    picture = Picture(width, height)
    middle, boards = width // 2, height - 14
    drape(picture, rect(0, 0, width, height), mix(VIOLET, INK, 0.55))
    picture.shade(rect(-2, boards, width + 4, 16), mix(WOOD, INK, 0.3), INK)
    for x in range(-width, 2 * width, 16):
        picture.fill(line([(x, boards), (middle + (x - middle) * 1.25, height)]), WOOD.dark)
    if spotlit:
        picture.fill(
            polygon(
                [
                    (middle - 16, 0),
                    (middle + 16, 0),
                    (middle + 52, height - 6),
                    (middle - 52, height - 6),
                ]
            ),
            translucent(LAMP.light, 0.16),
        )
        glow(picture, middle, height * 0.62, 62, LAMP.light, 0.1)
        picture.fill(ellipse(middle, height - 6, 52, 6), translucent(LAMP.light, 0.35))
    wing = Picture(width, height)
    reach = width * 0.2
    edge = spline(
        [
            (reach, 0),
            (reach * 0.8, height * 0.35),
            (reach * 0.3, height * 0.68),
            (reach * 0.45, height - 5),
        ]
    )
    drape(wing, polygon([(-2, 0), *edge, (-2, height - 5)]), VELVET, 0.5)
    wing.shade(line([(0, height * 0.72), (reach * 0.3, height * 0.68)], 3), GOLD, INK)
    picture.paste(wing).paste(wing.mirrored())
    for x in range(middle % 32 - 32, width + 32, 32):
        picture.fill(ellipse(x, 0, 18, 12), GOLD.dark, INK).shade(ellipse(x, -1, 17, 11), VELVET)
    for x in range(middle % 32 - 16, width, 32):
        glow(picture, x, height - 4, 7).ball(circle(x, height - 3, 2.5), LAMP, INK)
    return picture


def empty_stalls():
    """The lit stage above rows of seats in which nobody sits."""
    picture = Picture(320, 240, BLACK).paste(theatre(320, 126))
    picture.shade(rect(-2, 126, 324, 12), mix(WOOD, INK, 0.55), INK)
    for row, (top, width) in enumerate(((148, 22), (170, 28), (200, 36))):
        tones = mix(VELVET, BLACK, 0.3 + row * 0.17)
        for left in range(160 + width // 2, 320, width + 3):
            seat = rect(left, top, width, 90, width / 3)
            for side in (seat, seat.mirrored(160)):
                picture.fill(side, tones.dark, BLACK).fill(side - side.moved(0, 5), tones.mid)
                picture.fill(side - side.moved(0, 2), tones.light)
    return picture


@sprite()
def spr_marigold_stage():
    """The backdrop, 640 x 480, placed at (0, 0) behind her.

    Frame 0, for her entrance, is spotlit so that her silhouette shows, above an empty house.
    Frame 1, for the fight, is dimmed, and clear below y 252.
    """
    dimmed = theatre(320, 126, spotlit=False).tinted(BLACK, 0.62)
    return [empty_stalls(), Picture(320, 240).paste(dimmed)]


@sprite(origin="top", pixel=1)
def spr_marigold_background():
    """A side wall of the show: white scallops and bulbs that chase over four frames.

    Meant for a scale of 3 by about 2. It hangs from its origin, so it reaches into the screen when
    turned 90 degrees at the left edge and 270 at the right.
    """
    frames = []
    for frame in range(4):
        picture = Picture(228, 17).fill(rect(0, 0, 228, 9), translucent(WHITE, 0.3))
        for index, x in enumerate(range(6, 228, 12)):
            picture.fill(ellipse(x, 8, 6, 8) - rect(0, 0, 228, 9), translucent(WHITE, 0.3))
            picture.fill(ellipse(x, 0, 6, 6), WHITE)
            picture.fill(
                ellipse(x, 10.5, 2, 2.6), WHITE if index % 4 == frame else translucent(WHITE, 0.3)
            )
        frames.append(picture.fill(rect(0, 0, 228, 2), WHITE))
    return frames


@sprite(origin="centre")
def spr_marigold_bg():
    """A faint white band of light and spangles, 64 x 680, to be tinted and swept across at y 240."""
    picture = Picture(32, 340)
    for inset in (0, 5, 11):
        picture.fill(rect(inset, 0, 32 - 2 * inset, 340), translucent(WHITE, 0.06))
    for y in range(10, 340, 34):
        picture.fill(star(9.5 + y % 13, y + 0.5, 4, 1, 4), translucent(WHITE, 0.25))
    return picture
