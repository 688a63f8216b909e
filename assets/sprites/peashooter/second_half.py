"""The second half's sunflower and large suns, its fire, and the briar round the HP bar."""

from paint import *

from ..sunflower import sunflower


def whole_sunflower(face):
    picture = Picture(35, 45).paste(sunflower.spr_sunflower_battle_stem(), 6, 26)
    return picture.paste(sunflower.spr_sunflower_battle_leaves(), 5, 35).paste(sunflower.head(face))


@sprite(origin=(35, 77))
def spr_sunflower():
    """70 x 90: the memory ghost, smiling."""
    return whole_sunflower(sunflower.GENTLE)


@sprite(origin=(35, 77))
def spr_i_sunflower():
    """70 x 90: the copy."""
    return whole_sunflower(sunflower.STERN)


def large_sun(colours, core):
    """A sun's size, in screen pixels because it is shown five times as large."""
    picture = Picture(32, 32).fill(star(16, 16, 15, 8, 8, 22.5), colours.dark)
    picture.fill(star(16, 16, 17, 9, 8, 0), colours.mid).fill(ring(16, 16, 10.5, 1), colours.dark)
    picture.fill(circle(16, 16, 9.5), colours.light).fill(circle(16, 16, 7.5) & dither(), core)
    return picture.fill(circle(16, 16, 5.5), core)


@sprite(origin="centre", pixel=1)
def spr_sun_large():
    """32 x 32, for scale 5. Harmless."""
    return large_sun(Ramp(SUN.mid, SOUL_YELLOW.mid, LAMP.light), WHITE)


@sprite(origin="centre", pixel=1)
def spr_hot_sun():
    """The hot large sun, 32 x 32, for scale 5."""
    return large_sun(Ramp(HEAT.dark, HEAT.mid, SUN.mid), HEAT.light)


@sprite(origin="top")
def spr_background():
    """16 x 320: bands of firelight, hottest at the origin. For x scale 100, turned 180 degrees."""
    picture = Picture(8, 160)
    colours = HEAT.mid, HEAT.dark, PEPPER.mid, PEPPER.dark, MAGENTA.dark
    bands = 16
    for band in range(bands):
        index, amount = divmod(band * (len(colours) - 1) / bands, 1)
        colour = mix(colours[int(index)], colours[int(index) + 1], amount)
        picture.fill(rect(0, band * 10, 8, 10), translucent(colour, 0.55 * (1 - band / bands) ** 1.4))
    return picture


@sprite(origin=(48, 16))
def spr_frame_damage():
    """100 x 32: briars along both edges of the HP bar, when drawn at (320, 410)."""
    briar = grid(
        """
        ..w.......
        ..lm...ll.
        mmmmmdmmmm
        d...dd..l.
        ........w.
        """,
        dml=MAGENTA, w=BONE.light,
    )
    picture = Picture(50, 16)
    for x in range(0, 50, 10):
        picture.paste(briar, x, 0).paste(briar.flipped().mirrored(), x, 11)
    return picture
