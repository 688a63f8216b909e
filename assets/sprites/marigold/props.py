"""The props of Marigold's act. None of them hurts."""

from paint import *

from .marigold import HAT


def bud(opened):
    picture = Picture(36, 28)
    picture.shade(curve([(12, 14), (6, 15), (2, 11), (4, 7)], 3, 1.5), LEAF)
    picture.shade(rect(18, 11, 10 + opened * 2, 6), GOLD, INK).fill(
        rect(27 + opened * 2, 10, 2, 8), GOLD.light, INK
    )
    for spread, tones in ((1, ORANGE), (0.55, SUN)):
        for side in (-1, 1):
            tip = polar(15, 14 + side * 2, 18 - opened * 2, -side * (opened * 24 * spread - 4))
            picture.shade(
                petal((15, 14 + side * 2), tip, 7 * spread + 1, -side * 2), tones, ORANGE.dark
            )
    picture.ball(ellipse(14, 14, 6, 7), LEAF, INK)
    picture.fill(line([(10, 12), (18, 11)]) | line([(10, 16), (18, 17)]), LEAF.dark)
    return picture.outlined()


@sprite(origin=(36, 28))
def spr_gun_shot():
    """The turret: a bud that faces right. Frame 0 shut, 1 opening, 2 open on its brass barrel."""
    return [bud(opened) for opened in range(3)]


@sprite(origin=(12, 18))
def spr_sword():
    """A conjuror's sabre pointing right, 132 x 36; the origin is in its grip."""
    blade = polygon([(13, 6), (48, 6), (58, 4), (65, 1), (61, 8), (50, 12), (13, 11)])
    picture = (
        Picture(66, 18)
        .shade(blade, STEEL, shadow=1, light=2)
        .fill(rect(17, 8, 30, 1), MAGENTA.light)
    )
    picture.shade(rect(3, 7, 9, 4), MAGENTA).ball(circle(3.5, 9, 2.6), GOLD)
    picture.shade(curve([(15, 2), (12, 5), (12, 12), (10, 15)], 3), GOLD)
    return picture.outlined()


def hat_cannon(frame):
    picture = Picture(60, 48)
    squash = (0, 2, 5, 3, 1, 0)[frame]
    crown = polygon([(6 + squash, 8), (42, 12), (42, 36), (6 + squash, 40)]) | ellipse(
        7 + squash, 24, 5, 16
    )
    picture.shade(crown, PLUM, shadow=5, light=3)
    picture.fill(crown & rect(12 + squash, 13, 16 - squash, 2), PLUM.light)
    band = crown & rect(29, 0, 8, 48)
    picture.shade(band, MAGENTA, shadow=2).fill(band & rect(35, 0, 2, 48), MAGENTA.dark)
    picture.fill(rect(30, 20, 5, 8, 1), GOLD.mid, GOLD.dark).fill(rect(31, 21, 3, 6), HAT.dark)
    picture.fill(star(18 + squash / 2, 24, 7, 3), BONE.light, PLUM.dark)
    picture.fill(star(18 + squash / 2, 24, 7, 3) & rect(0, 0, 60, 22), WHITE)
    picture.shade(ellipse(43, 24, 7, 22), PLUM, INK).fill(ellipse(44, 24, 4, 13), HAT.dark)
    picture.fill(ellipse(44, 24, 4, 13) - ellipse(45, 25, 3.4, 12), INK)
    picture = picture.outlined(PLUM.light)
    if frame:
        picture.fill(star(45, 24, 5 + frame * 2, 2 + frame, 8, frame * 20), MAGENTA.light)
        picture.fill(ellipse(45, 24, 1 + frame * 0.8, 3 + frame * 2), WHITE)
    return picture


@sprite(origin=(88, 48))
def spr_gunblaster():
    """The blaster: a top hat whose mouth, the origin, faces right. Frame 0 dark, 1 to 5 flaring."""
    return [hat_cannon(frame) for frame in range(6)]


@sprite(origin=(100, 132))
def spr_m_newspaper():
    """A torn front page, 200 x 140. Turned 270 degrees at x -10, it juts 120 into the screen."""
    tear = [(x, 3 + (x * 7 % 5)) for x in range(2, 99, 6)]
    picture = Picture(100, 70).shade(polygon([*tear, (98, 69), (2, 69)]), PAPER, shadow=2, light=1)
    picture.centre(lettering("ENCORE!", INK, 18, spacing=2), 50, 17).fill(rect(7, 25, 86, 1), INK)
    picture.fill(rect(7, 29, 30, 32), SLATE.light).fill(star(22, 48, 11, 8.5, 11), PAPER.mid).fill(
        circle(22, 48, 5), PAPER.light
    )
    picture.fill(rect(18, 31, 8, 8) | rect(15, 38, 14, 2), INK).dots(
        [(19, 47), (24, 47), (21, 50), (22, 50)], INK
    )
    for row, y in enumerate(range(30, 62, 3)):
        for left in (41, 68):
            picture.fill(
                rect(left, y, 24 - (row * left) % 7, 1) - rect(left + 4 + row * 5 % 13, y, 1, 1),
                WITHERED.mid,
            )
    return picture.outlined()


def jack(frame):
    picture = Picture(34, 50)
    if frame:
        y = (0, 28, 13, 17)[frame]
        picture.fill(
            line([(14 + 5 * (turn % 2), y + 4 + turn * (30 - y) / 6) for turn in range(7)]),
            STEEL.light,
        )
        for side in (-1, 1):
            picture.shade(
                curve([(17, y - 4), (17 + side * 6, y - 9), (17 + side * 10, y - 6)], 4, 1.5),
                SOUL_GREEN,
            )
            picture.fill(circle(17 + side * 11, y - 4, 1.6), GOLD.light)
        picture.fill(star(17, y + 5, 8, 4, 8) & rect(0, y + 4, 34, 5), MAGENTA.light).ball(
            circle(17, y, 6), BONE, INK
        )
        picture.paste(
            grid(["#....#", "#.rr.#", "..rr..", "#....#", ".####."], {"#": INK}, r=SCARF.mid),
            14,
            y - 2,
        )
    picture.shade(rect(9, 33, 16, 15), Ramp(SOUL_GREEN.dark, SOUL_GREEN.mid, PEA.light), INK)
    picture.fill(star(17, 40.5, 5.6, 3.6, 4), WHITE).fill(circle(17, 40.5, 1.6), MAGENTA.mid)
    picture.fill(line([(25, 41), (28, 41), (28, 37), (30, 37)]), GOLD.light)
    picture.shade(rect(8, 31, 18, 3).rotated((0, 100, 118, 112)[frame], (9, 33)), GOLD, INK)
    return picture.outlined()


@sprite(origin=(34, 80))
def spr_m_jackbox():
    """Opens upward; the origin is the middle of the box. Frame 0 shut, 1 to 3 the clown springs."""
    return [jack(frame) for frame in range(4)]
