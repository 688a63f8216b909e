"""The soul: the player's heart, and every menu's cursor."""

from paint import *

BRIGHT_BLUE = mix(SOUL_BLUE, SOUL_BLUE.light, 0.25)  # Pure blue sinks into the black box.
SOUL_RAMPS = (SOUL_RED, SOUL_ORANGE, SOUL_YELLOW, SOUL_GREEN, SOUL_AQUA, BRIGHT_BLUE, SOUL_PURPLE)


def heart(colours=SOUL_RED):
    return grid(
        """
        .mm..mm.
        mlmmmmmm
        mlmmmmmd
        mmmmmmmd
        mmmmmmdd
        .mmmmdd.
        ..mmdd..
        ...dd...
        """,
        dml=colours,
    )


@sprite(origin="centre")
def spr_soul():
    """16 x 16, point down. Frames: red, orange, yellow, green, aqua, blue, purple."""
    return [heart(colours) for colours in SOUL_RAMPS]
