"""HP bars, the speech bubble and the battle's small effects.

A bar is plain along its length, so that it can be stretched; its origin is its left edge's middle.
"""

from paint import *

HEALTH = ramp("#3f8a3a", "#7fcf45", "#c0f080")
WOUND = ramp("#3c1424", "#6c1c30", "#8c2c3c")


def bar(colours, width=10, height=10):
    picture = Picture(width, height, colours.mid).fill(rect(0, 1, width, 1), colours.light)
    return picture.fill(rect(0, height - 2, width, 2), colours.dark)


@sprite(origin="centre")
def spr_hp_text():
    """The label "HP", 26 x 14."""
    return grid(
        """
        ll..ll.lllll.
        ll..ll.ll..ll
        ll..ll.ll..ll
        llllll.lllll.
        mm..mm.mm....
        mm..mm.mm....
        mm..mm.mm....
        """,
        dml=UI,
    )


@sprite(origin="left")
def spr_hp_image():
    """The player's fill, 20 x 20: normal, hot, cold."""
    return [bar(colours) for colours in (HEALTH, HEAT, COLD)]


@sprite(origin="left")
def spr_hp_max_image():
    """Goes behind the player's fill."""
    return bar(WOUND)


@sprite(origin="left")
def spr_hp_image2():
    """The fill of the fixed-length bar, 100 x 20: normal, hot, cold."""
    return [bar(colours, 50) for colours in (HEALTH, HEAT, COLD)]


@sprite(origin="left")
def spr_hp_max_image2():
    """Goes behind the fixed-length fill."""
    return bar(WOUND, 50)


@sprite(origin="left")
def spr_enemy_hp_image():
    """An enemy's bar, 20 x 16, over its body and in the FIGHT list: 0 the fill, 1 the background."""
    return [bar(HEALTH, height=8), bar(WOUND, height=8)]


@sprite(origin=(0, 42))
def spr_dialog():
    """The speech bubble. The origin is the tail's tip; text may fill (35, -30) to (226, 54)."""
    bubble = rect(11, 1, 108, 50, 6) | polygon([(0.5, 21), (12, 16), (12, 26)])
    paper = Ramp(PAPER.mid, MOON.light, WHITE)
    return Picture(120, 52).shade(bubble, paper, INK, shadow=1, light=1)


@sprite(origin="centre")
def spr_cloud():
    """A puff of dust."""
    picture = Picture(32, 32)
    for degrees in range(20, 380, 60):
        picture.ball(circle(*polar(16, 16, 9, degrees), 6 if degrees % 120 == 20 else 5), BONE)
    return picture.ball(circle(16, 16, 7), BONE)


@sprite(origin="centre")
def spr_attack_white():
    """Six frames of a white burst that opens and thins away."""
    frames = []
    for outer, inner, hollow in ((7, 3, 0), (14, 6, 0), (20, 9, 4), (23, 11, 10), (24, 12, 15), (24, 12, 19)):
        burst = star(24, 24, outer, inner, 8) - circle(24, 24, hollow)
        frames.append(Picture(48, 48).fill(burst, WHITE))
    return frames
