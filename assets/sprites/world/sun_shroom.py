"""The Sun Shroom on the bridge. The portrait is spr_sun_shroom_battle, in the cactus group."""

from paint import *

from ..cactus.sun_shroom import STALK

LEGEND = {"#": INK, "dml": STALK, "oyY": Ramp(ORANGE.mid, SUN.mid, SUN.light), "O": ORANGE.dark,
          "w": LAMP.light, "p": ROSE.light}
CAP = """
    ....YYYYYYYY....
    .YYYyyOOOOyyyyy.
    YYyyyyoooooyyyyo
    oyyyoyyyyyyoyyoo
    .ooowoooooowooo.
    ..wywywywwywyw..
    ...wywywwywyw...
    ....wwywwyww....
    """
FRONT = """
    ..lmmmmmmd..
    ..lm#mm#md..
    ..lm#mm#md..
    .mlpmmmmpdm.
    m.lmm##mmd.m
    ..lmmmmmmd..
    ...mmmmdd...
    """
BACK = FRONT.replace("#", "m").replace("p", "m")
PROFILE = """
    ..lmmmmmmd..
    ..l#mm#mmd..
    ..l#mm#mmd..
    ..lmmmmpmd..
    .mlm##mmdmm.
    ..lmmmmmmd..
    ...mmmmdd...
    """


def walker(facing, step):
    picture = Picture(20, 20)
    feet = ((6, 17), (11, 17)) if not step else ((5, 17), (12, 16)) if facing >= 2 else ((6, 17), (11, 16))
    for x, y in feet:
        picture.shade(rect(x, y, 3, 2), ORANGE, shadow=0, light=0)
    picture.paste(grid((FRONT, BACK, PROFILE, PROFILE)[facing], LEGEND), 4, 10 - step)
    picture.paste(grid(CAP, LEGEND), 2, 2 - step)
    return (picture.mirrored() if facing == 3 else picture).outlined()


@sprite(origin=(44, 40), mask=Box(6, 30, 34, 40))
def spr_sun_shroom_overworld():
    """40 x 40. Frame = facing (down, up, left, right) x 2 + step. The mask is the ground under his
    feet, where Imp cannot stand.

    The origin lies 24 px to the right of his feet: Imp stops 20 px from it, and would hide him.
    """
    return [walker(facing, step) for facing in range(4) for step in range(2)]
