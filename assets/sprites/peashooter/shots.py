"""What the brothers fire. At angle 0 everything points right."""

import random

from paint import *


def cone():
    return grid(
        """
        ..mll.............
        .mlwwlll..........
        mlwllwwwllll......
        mllmmlllwwwwwlllw.
        dmmddmmmmmmmmmmmmw
        dmdmmddmmmdddd....
        .dmdddddd.........
        ..ddd.............
        """,
        dml=COLD, w=WHITE,
    )


@sprite(origin=(14, 8), mask=Pixels(inset=2))
def spr_ice_cone():
    """36 x 16, its point to the right."""
    return cone()


@sprite(origin=(14, 8), mask=Given(rect(4, 6, 780, 4)))
def spr_ice_cone_shot():
    """The icicle that a cone becomes: 800 long, with the cone's own origin at its root."""
    picture = Picture(400, 8)
    rng = random.Random(4)
    for x in range(18, 380, 9):
        x += rng.randrange(4)
        picture.fill(polygon([(x, 2), (x + 6, 2), (x + 7, 0)]), COLD.mid)
        picture.fill(polygon([(x + 4, 6), (x + 10, 6), (x + 11, 8)]), COLD.dark)
    shaft = polygon([(4, 2), (384, 2), (400, 4), (384, 6), (4, 6)])
    for row, colour in enumerate((COLD.light, WHITE, COLD.mid, COLD.dark), start=2):
        picture.fill(shaft & rect(0, row, 400, 1), colour)
    for x in range(24, 380, 17):
        picture.fill(line([(x, 2), (x + 3, 5)]), COLD.light)
    return picture.paste(cone())


def big_pea():
    """In screen pixels, since it is shown at two and a half times its size."""
    picture = Picture(26, 26).fill(circle(13, 13, 12.4), POD.dark).ball(circle(13, 13, 11.4), PEA)
    picture.fill(curve([(17, 4), (20, 10), (18, 17), (12, 21)]), PEA.dark)
    picture.fill(ellipse(19.5, 12, 1.6, 2.6), SUN.light)
    return picture.fill(ellipse(8.5, 7.5, 2, 1.5), WHITE)


@sprite(origin="centre", mask=Ellipse(inset=2), pixel=1)
def spr_repea():
    """26 x 26: the big pea at scale 2.5, and each half of the split at scale 1."""
    return big_pea()


@sprite(origin="centre", mask=Given(circle(13, 13, 10) | circle(13, 39, 10)), pixel=1)
def spr_repea_pair():
    """26 x 52: two peas, 13 above and 13 below the origin."""
    return Picture(26, 52).paste(big_pea()).paste(big_pea(), 0, 26)


@sprite(origin=(22, 7), mask=Given(ellipse(20, 7, 9, 5)))
def spr_gatling_bullet():
    """30 x 14: a pea drawn out by its speed. The origin is in the pea, the streaks are harmless."""
    return grid(
        """
        .........lll...
        ..d.ddmmlwwll..
        ......mmlwlllm.
        d.ddmmmmmlllmmm
        ......dmmmmmmd.
        ...d.dddmmmdd..
        .........ddd...
        """,
        dml=PEA, w=WHITE,
    )


@sprite(origin="centre")
def spr_front_sight():
    """42 x 42: the crosshair, and its ghosts."""
    picture = Picture(21, 21)
    cross = rect(0, 9, 21, 3) | rect(9, 0, 3, 21)
    picture.fill(ring(10.5, 10.5, 8.6, 1.7) - cross, SOUL_RED.mid)
    picture.fill((rect(0, 10, 21, 1) | rect(10, 0, 1, 21)) - circle(10.5, 10.5, 4.5), LAMP.light)
    return picture.dot(10, 10, LAMP.light)
