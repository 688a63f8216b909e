"""The Fearsome Voduza: a dead lotus pod with an eye in every socket, stitched and stuck with pins."""

import math

from paint import *

HUSK = ramp("#2c2030", "#5a4838", "#8c7848")
DODDER = ramp("#5c1438", "#a82848", "#e07850")
SOCKETS = (
    (80, 44, 13),
    (53, 52, 10),
    (107, 52, 10),
    (62, 29, 7),
    (98, 29, 7),
    (38, 70, 6),
    (122, 70, 6),
    (68, 67, 6),
    (92, 67, 6),
    (80, 22, 4),
    (43, 37, 4),
    (117, 37, 4),
)


def voduza(frame):
    picture = Picture(160, 150)
    for index in range(18):
        heading = index * 20 + 7
        coil = [
            polar(80, 75, 41 + step * 8, heading + 7 * math.sin(step * 1.5 + index * 2 + frame))
            for step in range(5)
        ]
        picture.shade(curve(coil, 9, 1.5), DODDER if index % 2 else mix(DODDER, INK, 0.4), INK)
    drop = frame * 4
    pod = blob(
        [
            (80, 13),
            (116, 23),
            (133, 60),
            (122, 98),
            (100, 120 + drop),
            (80, 126 + drop),
            (60, 120 + drop),
            (38, 98),
            (27, 60),
            (44, 23),
        ]
    )
    picture.shade(pod, HUSK, INK, shadow=7, light=4)
    for x in range(34, 130, 9):
        picture.fill(
            pod & curve([(x, 78), (80 + (x - 80) * 0.85, 104), (80 + (x - 80) * 0.3, 144)]),
            HUSK.dark,
        )
    for index, (x, y, radius) in enumerate(SOCKETS):
        picture.fill(circle(x + 1, y + 1, radius + 2), HUSK.light).fill(
            circle(x, y, radius + 2), INK
        )
        picture.ball(circle(x, y, radius), BONE)
        for heading in range(index * 25, index * 25 + 360, 72) if radius > 6 else ():
            picture.fill(
                line([polar(x, y, radius - 2, heading), polar(x, y, radius * 0.5, heading + 18)]),
                ROSE.mid,
            )
        gaze = polar(x, y, radius * 0.1 * (4 - frame), index * 137)
        picture.fill(circle(*gaze, radius * 0.52), SCARF.mid).fill(
            ellipse(*gaze, radius * (0.32 - frame * 0.04), radius * 0.42), INK
        )
    maw = blob(
        [
            (40, 82),
            (60, 85),
            (80, 83),
            (100, 85),
            (120, 82),
            (104, 100 + drop),
            (80, 106 + drop * 1.3),
            (56, 100 + drop),
        ]
    )
    picture.fill(maw, INK, DODDER.mid).ball(maw & ellipse(80, 106 + drop, 17, 10 + frame), DODDER)
    for index, x in enumerate(range(47, 118, 6)):
        sag = 1 - ((x - 80) / 42) ** 2
        floor = 86 + (22 + drop * 1.3) * sag**0.7
        picture.shade(
            maw & polygon([(x - 3, 80), (x + 3, 80), (x, 92 + sag * 4 + index % 2 * 4)]), BONE
        )
        picture.shade(maw & polygon([(x, floor + 3), (x + 6, floor + 3), (x + 3, floor - 9)]), BONE)
        if index % 3 == 1 and abs(x - 80) > frame * 7:
            picture.fill(line([(x - 1, 79), (x + 1, floor + 4)], 1.6), SAND.light, INK)
    for base, heading, tones in (
        ((50, 28), 130, PLUM),
        ((112, 27), 55, SOUL_GREEN),
        ((126, 86), -15, GOLD),
        ((36, 88), 200, SOUL_AQUA),
    ):
        knob = polar(*base, 24, heading)
        picture.shade(line([base, knob], 2), STEEL, INK).ball(circle(*knob, 4.5), tones, INK)
    return picture


@sprite(origin="centre")
def spr_fearsome_voduza():
    """320 x 300. Over frames 0 to 4 its jaw tears open and its eyes find you; show |index|."""
    return [voduza(frame) for frame in range(5)]
