"""What goes with the soul: its hit-box, spear and shots, and the platforms it stands on."""

from paint import *

MINT = ramp("#2a9078", "#6ce0b0", "#e4fff0")


@sprite(origin="centre")
def spr_decision():
    """The hit-box, 4 x 4: a faint glint at the heart's centre."""
    return Picture(2, 2, translucent(WHITE, 0.45))


def spear(shaft, blade, binding):
    picture = Picture(40, 8)
    picture.shade(rect(4, 3, 28, 2), shaft)
    picture.shade(polygon([(29, 4), (32, 0), (41, 4), (32, 8)]), blade)
    picture.shade(polygon([(0, 1), (3, 1), (7, 4), (3, 7), (0, 7), (2, 4)]), blade)
    for x in (8, 27, 29):
        picture.fill(rect(x, 2, 1, 4), binding)
    return picture


@sprite(origin=(40, 36), mask=Box(4, 2, 76, 14))
def spr_spear():
    """Held crosswise above the origin, which is the soul's centre. Frame 1 is the block's flash.

    It is long enough that a half turn sweeps up a thorn from the side that it passes.
    """
    flash = Ramp(LAMP.mid, WHITE, WHITE)
    return [spear(WALNUT, MINT, MAGENTA.mid), spear(flash, flash, MAGENTA.light)]


@sprite(origin="centre")
def spr_bullet():
    """The yellow soul's shot, flying up."""
    return grid(
        """
        ..ll..
        .llll.
        mllllm
        mmllmm
        dmmmmd
        .dmmd.
        .d..d.
        ..dd..
        """,
        dml=SOUL_YELLOW,
    )


def platform_body(colours):
    return grid(["l", "m", "d"], dml=colours)


def platform_cap(colours):
    return grid([".ll.", "llmm", "lmmd", "mmdd", ".dd."], dml=colours)


@sprite(origin="centre")
def spr_green_platform():
    """2 x 6, so that the x scale is the half-length in pixels."""
    return platform_body(SOUL_GREEN)


@sprite(origin="centre")
def spr_green_platform_cap():
    """A bud for either end."""
    return platform_cap(SOUL_GREEN)


@sprite(origin="centre")
def spr_purple_platform():
    """2 x 6, so that the x scale is the half-length in pixels."""
    return platform_body(SOUL_PURPLE)


@sprite(origin="centre")
def spr_purple_platform_cap():
    """A bud for either end."""
    return platform_cap(SOUL_PURPLE)
