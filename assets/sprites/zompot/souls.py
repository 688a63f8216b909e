"""The six souls that Zompot holds."""

from paint import *

from ..core.soul import SOUL_RAMPS, heart


@sprite(origin="centre")
def spr_all_soul():
    """A soul in a will-o'-the-wisp's flame. Frames: 0 red, 1 orange, 2 yellow, 3 green, 4 aqua,
    5 blue, 6 purple. The origin is the heart's middle."""

    def wisp(colours):
        picture = Picture(20, 28)
        flame = circle(10, 14, 8) | petal((10, 18), (11, 0), 11, -2) | petal((6, 14), (3, 3), 4)
        picture.fill(flame, translucent(colours.mid, 0.22))
        picture.fill(flame.scaled(0.78, 0.72, (10, 14)), translucent(colours.mid, 0.3))
        picture.dots([(16, 4), (6, 1)], colours.light)
        return picture.centre(heart(colours).padded().outlined(colours.light))

    return [wisp(colours) for colours in SOUL_RAMPS]
