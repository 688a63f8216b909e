"""Dr. Raded: a radish long past harvest, held together by a laboratory coat and his own roots."""

from paint import *

from ..core.soul import heart

RADISH = ramp("#5c1438", "#a82848", "#e05868")
FLESH = ramp("#a898a8", "#e0d8d4", "#fcf8f0")
LINEN = ramp("#7c7c98", "#bcc0cc", "#e8ecf0")
TOPS = mix(MOSS, THICKET.light, 0.25)


def head(face):
    picture, x = Picture(64, 70), 32
    for tip, bend in (((6, 22), 6), ((58, 20), -6), ((14, 5), 4), ((50, 4), -4), ((31, 1), 2)):
        tip = (tip[0], tip[1] if face == 2 else tip[1] + 4)
        picture.shade(petal((x, 26), tip, 8, bend), TOPS, INK)
        picture.fill(
            line([(x, 25), ((x + tip[0]) / 2, (26 + tip[1]) / 2 - abs(bend) * 0.7)]), RADISH.mid
        )
    bulb = blob(
        [
            (x, 22),
            (44, 26),
            (49, 37),
            (45, 49),
            (37, 57),
            (x, 61),
            (27, 57),
            (19, 49),
            (15, 37),
            (20, 26),
        ]
    )
    picture.shade(curve([(x, 58), (33, 63), (30, 68)], 3, 1), FLESH)
    picture.shade(bulb, FLESH, INK, shadow=3, light=1)
    picture.ball(bulb & rect(0, 0, 64, 38), RADISH).fill(
        bulb & rect(0, 38, 64, 3) & dither(), RADISH.mid
    )
    picture.fill(
        line([(36, 24), (39, 28), (38, 32)])
        | line([(36, 27), (40, 25)])
        | line([(37, 30), (41, 29)]),
        INK,
    )
    for side in (-1, 1):
        picture.fill(
            curve([(x + side * 13, 48), (x + side * 18, 50), (x + side * 20, 55)]), FLESH.dark
        )
    picture.fill(bulb & rect(0, 37, 64, 2), WOOD.dark)
    for cx, radius in ((24, 7), (40.5, 5.5)):
        lens = circle(cx, 39, radius - 1.7)
        picture.shade(circle(cx, 39, radius), COPPER, INK).fill(lens, INK)
        if face == 2:
            picture.fill(ring(cx, 39, radius - 2.4), RADISH.dark).fill(
                circle(cx, 39, 1.7), SCARF.mid
            ).dot(cx, 38, WHITE)
            picture.fill(rect(round(cx) - 1, 38 + radius, 1, 5), INK)
        elif face == 1:
            picture.fill(lens, PEA.light).fill(
                lens & ring(cx, 42, radius - 2, 1.6) & rect(0, 0, 64, 41), INK
            )
        else:
            picture.fill(lens & rect(0, 38, 64, 9), PEA.mid).fill(rect(cx - 1, 38, 2, 3), INK)
    if face == 0:
        picture.fill(
            line([(26, 51), (37, 50)]) | union(rect(sx, 49, 1, 4) for sx in (28, 31, 34)), INK
        )
    else:
        depth = 4 if face == 1 else 9
        mouth = blob(
            [
                (21, 47),
                (x, 49),
                (43, 46),
                (38, 48 + depth * 0.8),
                (x, 49 + depth),
                (26, 48 + depth * 0.8),
            ]
        )
        picture.fill(mouth, INK if face == 2 else WHITE, INK)
        for sx in range(24, 42, 3):
            if face == 1:
                picture.fill(mouth & rect(sx, 0, 1, 70), FLESH.dark)
            else:
                picture.fill(
                    mouth & polygon([(sx - 1.5, 46), (sx + 2.5, 46), (sx + 0.5, 53)]), WHITE
                )
        if face == 2:
            picture.fill(mouth & ellipse(x, 58, 5, 3), RADISH.mid)
    return picture.outlined()


@sprite(origin=(64, 96))
def spr_raded_battle_head():
    """Stands 54 above the body, in front of it. Frames: 0 clinical, 1 delighted, 2 ravenous."""
    return [head(face) for face in range(3)]


@sprite(origin=(72, 46))
def spr_raded_battle_body():
    """The coat, empty but for roots, with a soul in a flask. 58 above the legs, in front of them."""
    picture, x = Picture(72, 56), 36
    picture.shade(line([(25, 12), (15, 26), (10, 22)], 7, 6), LINEN, INK).shade(
        line([(46, 12), (54, 24), (55, 33)], 7, 6), LINEN, INK
    )
    for tip in ((51, 48), (56, 51), (61, 47)):
        picture.shade(curve([(55, 36), ((55 + tip[0]) / 2 + 1, 42), tip], 2.6, 1), FLESH)
    hem = [(53, 50), (48, 46), (45, 52), (40, 46), (32, 46), (28, 52), (24, 47), (19, 50)]
    picture.shade(
        polygon([(23, 8), (49, 8), (48, 28), *hem, (24, 28)]), LINEN, INK, shadow=3, light=1
    )
    hollow = polygon([(29, 6), (43, 6), (40, 26), (42, 48), (30, 48), (32, 26)])
    picture.fill(hollow, INK)
    for y in range(14, 42, 5):
        picture.fill(hollow & curve([(29, y + 2), (x, y), (43, y + 3)]), FLESH.dark)
    picture.fill(curve([(x - 1, 8), (x, 22), (x - 2, 34), (x, 47)], 2), RADISH.mid)
    collar = polygon([(21, 2), (29, 6), (33, 22), (25, 14)])
    picture.shade(collar | collar.mirrored(x), LINEN, INK)
    picture.fill(rect(42, 30, 6, 6), LINEN.dark).fill(rect(43, 26, 1, 4), SCARF.mid).fill(
        rect(45, 27, 1, 3), PEA.mid
    )
    picture.fill(blob([(24, 38), (28, 36), (28, 43), (24, 45)]), mix(LINEN.mid, RADISH.mid, 0.5))
    flask = circle(9, 13, 7) | rect(7, 3, 4, 6)
    picture.fill(flask, GLASS.dark, GLASS.light).shade(rect(7, 1, 4, 2), WOOD).centre(
        heart(SOUL_GREEN), 9, 14
    )
    for tip in ((3, 18), (9, 19), (14, 17)):
        picture.shade(line([(9, 22), tip], 2.4, 1.4), FLESH)
    return picture.outlined()


@sprite(origin=(56, 44))
def spr_raded_battle_legs():
    """A knot of roots; they end 28 below the origin. The hindmost layer."""
    picture = Picture(56, 38)
    for side in (-1, 1):
        for points, width in (
            ([(3, 4), (13, 18), (19, 29), (26, 31)], 4),
            ([(2, 4), (3, 20), (1, 33)], 3),
            ([(4, 2), (7, 16), (8, 28), (15, 35)], 6),
        ):
            picture.shade(
                curve([(27.5 + side * dx, y) for dx, y in points], width, 1.4),
                mix(FLESH, VIOLET.mid, 0.25 if width < 6 else 0),
                INK,
            )
    return picture


def whole(face=1):
    """The three layers together, 72 x 120."""
    picture = Picture(72, 120).paste(spr_raded_battle_legs(), 8, 82)
    return picture.paste(spr_raded_battle_body(), 0, 52).paste(head(face), 4, 0)


@sprite(origin="centre", pixel=1)
def spr_raded_kill():
    """Crossing scalpel cuts, white, 160 x 120: at four times its size it fills the screen.

    Sixteen frames: 0 to 13 draw the cuts out, and 14 and 15 are the two that flicker.
    """
    frames = []
    for frame in range(16):
        picture = Picture(160, 120)
        for index, (start, end) in enumerate((((150, 4), (12, 114)), ((14, 8), (146, 116)))):
            share = min(1, (frame + 1 - index * 7) / 7)
            if share <= 0:
                continue
            tip = [a + (b - a) * share for a, b in zip(start, end)]
            width = 15 if frame == 14 + index else 7
            picture.fill(petal(start, tip, width + 5, 6) & dither(), WHITE).fill(
                petal(start, tip, width, 6), WHITE
            )
        if frame >= 14:
            for heading in range(frame * 15, frame * 15 + 360, 30):
                picture.fill(
                    petal(
                        polar(80, 56, 22, heading),
                        polar(80, 56, 38 + heading % 60 / 3, heading),
                        2.4,
                    ),
                    WHITE,
                )
        frames.append(picture)
    return frames
