"""Suns and the sunbeam. Suns spin, so their mask is round; like peas they stand 26 pixels apart."""

from paint import *

SUN_MASK = Given(circle(16, 16, 12.5))
SUNBEAM_LENGTH = 1000


def sun(colours, core):
    return grid(
        """
        .......dd.......
        .......mm.......
        ..dm..dmmd..md..
        ..mmmdmmmmdmmm..
        ...mmmllllmmm...
        ...dmllllllmd...
        ..dmllwwllllmd..
        dmmmllwwwlllmmmd
        dmmmlllwwlllmmmd
        ..dmllllllllmd..
        ...dmllllllmd...
        ...mmmllllmmm...
        ..mmmdmmmmdmmm..
        ..dm..dmmd..md..
        .......mm.......
        .......dd.......
        """,
        dml=colours,
        w=core,
    )


@sprite(origin="centre", mask=SUN_MASK)
def spr_sun_normal():
    """32 x 32 with its rays. Easing suns look the same."""
    return sun(Ramp(SUN.mid, SOUL_YELLOW.mid, LAMP.light), WHITE)


@sprite(origin="centre", mask=SUN_MASK)
def spr_hot_sun_normal():
    return sun(Ramp(HEAT.dark, mix(HEAT.dark, HEAT.mid, 0.55), HEAT.mid), HEAT.light)


@sprite(origin="centre", mask=Box(0, 2, 2 * SUNBEAM_LENGTH, 14))
def spr_sunbeam():
    """Lies along x, 1000 pixels each way. Its mask is 12 thick, the pitch of a sweep of beams."""
    picture = Picture(SUNBEAM_LENGTH, 8).fill(dither(), SUN.dark)
    for inset, colour in ((1, SUN.mid), (2, LAMP.mid), (3, WHITE)):
        picture.fill(rect(0, inset, SUNBEAM_LENGTH, 8 - 2 * inset), colour)
    return picture
