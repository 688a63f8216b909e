"""The Cactus's thorns and her rain. At angle 0 a thorn points right.

The guided thorns fly across her body, so they have a white rim.
"""

from paint import *

NEEDLE = """
    bB............
    BBlllll.......
    BBmmmmmllllllw
    Bbddddddd.....
    bb............
    """
NEEDLE_MASK = Given(polygon([(2, 2), (14, 3), (26, 4.4), (26, 5.6), (14, 7), (2, 8)]))
# Longer than a frame's flight, so that no thorn can step over the spear.
GUIDED_MASK = Given(rect(4, 8, 22, 6))


@sprite(origin="centre", mask=NEEDLE_MASK)
def spr_thorn():
    """28 x 10: a pale spine."""
    return grid(NEEDLE, dml=BONE, w=WHITE, B=SAND.light, b=SAND.mid)


@sprite(origin="centre", mask=NEEDLE_MASK)
def spr_cold_thorn():
    """28 x 10: a blue spine."""
    return grid(NEEDLE, dml=COLD, w=WHITE, B=COLD.mid, b=COLD.dark)


@sprite(origin="centre", mask=GUIDED_MASK)
def spr_green_thorn():
    """30 x 22: a straight green dart, for the spear to stop."""
    return grid(
        """
        .............
        ll...........
        .mlll........
        ..mmmllll....
        .dmmmmmmmlllw
        ..mmmdddd....
        .mddd........
        dd...........
        .............
        """,
        dml=SOUL_GREEN, w=WHITE,
    ).padded().outlined(WHITE)


@sprite(origin="centre", mask=GUIDED_MASK)
def spr_rotate_green_thorn():
    """30 x 22: the thorn that swings round to the far side: magenta, with a curled golden tail."""
    return grid(
        """
        .yyyy........
        yy..yy.......
        y.....ll.....
        y..y..mlll...
        yy.yyymmmmllw
        .Y....mddd...
        .YY...dd.....
        ..YYYY.......
        .............
        """,
        dml=mix(MAGENTA, MAGENTA.light, 0.4), w=WHITE, y=SUN.mid, Y=SUN.dark,
    ).padded().outlined(WHITE)


@sprite(origin="centre")
def spr_rain():
    """2 x 20: a drop, upright as it falls. Do not turn it to its heading."""
    return grid(list("dddmmmmlll"), dml=ramp(IRON.mid, STEEL.dark, STEEL.mid))
