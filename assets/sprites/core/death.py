"""The breaking heart, its shards and Imp's tombstone."""

from paint import *

from .folk import reaching_hand
from .landscape import fireflies, headstone, reeds, ridge
from .soul import heart


@sprite(origin="centre")
def spr_soul_break_objects():
    """Frame 0 the heart cracked in two, 1 the heart whole again, with a seam of gold."""
    seam = [4, 4, 3, 4, 5, 4, 3, 4]
    broken, mended = Picture(12, 8), Picture(12, 8).paste(heart(), 2, 0)
    for y, x in enumerate(seam):
        broken.paste(heart().cropped(0, y, x, 1), 1, y).paste(heart().cropped(x, y, 8, 1), x + 3, y)
    return [broken, mended.dots([(x + 2, y) for y, x in enumerate(seam) if y], GOLD.light)]


@sprite(origin="centre")
def spr_soul_slice():
    """A tumbling shard of the heart, four frames."""
    shard = grid(["l...", "mm..", "mmmd", ".dd."], dml=SOUL_RED)
    return [shard.rotated(-90 * quarter) for quarter in range(4)]


def tomb(frame):
    stone = Picture(64, 36).shade(
        rect(19, 4, 26, 36, 10) & rect(0, 0, 64, 32), COBBLE, shadow=3, light=1
    )
    stone.centre(lettering("IMP", COBBLE.light, 12), 32, 19).centre(
        lettering("IMP", SLATE.mid, 12), 31, 18
    )
    stone.shade(stone.shape() & blob([(17, 14), (20, 3), (32, 3), (28, 8), (23, 9)]), MOSS)
    crack = [(33, 3), (30, 9), (34, 14), (30, 20), (33, 25), (31, 33)]
    if frame:
        stone.fill(line(crack[: frame * 2]) & stone.shape(), PEA.light if frame == 3 else INK)
    picture = Picture(64, 36)
    if frame < 4:
        picture.paste(stone.outlined())
    else:
        opened = frame - 3
        left = polygon([(0, 0), (33, 0), *crack, (0, 36)])
        for side, cut in ((-1, EVERYWHERE - left), (1, left)):
            half = stone.copy().erase(cut).rotated(-side * opened * 4.5, (32 + side * 10, 32))
            picture.paste(half.outlined(), side * (opened + 1), opened // 2)
        picture.paste(reaching_hand(), 23, (22, 13, 5, 7)[opened - 1])
        if frame < 7:
            for dx, dy in ((-5, 7), (6, 8), (-8, 4), (9, 5)):
                picture.fill(
                    circle(32 + dx * opened, 26 - dy * opened * (1 - opened / 9), 1.3), COBBLE.light
                )
    picture.erase(rect(0, 33, 64, 3)).shade(ellipse(32, 33, 25, 3), SOIL, INK)
    for x in (9, 16, 44, 51):
        picture.paste(grid(["..#..", "#.#.#", ".###."], {"#": HEDGE.mid}), x, 29)
    return picture


def bank():
    """The edge of the marsh, low in the middle, where words stand above it."""
    picture = Picture(320, 60)
    for x, width, tilt in ((46, 10, 9), (262, 9, -7), (280, 7, 12)):
        headstone(picture, x, 54, width, tilt, SLATE)
    for x, height in ((4, 34), (14, 22), (304, 30), (316, 42)):
        reeds(picture, x, 58, height, x, THICKET.mid)
    picture.fill(ridge(54, 1, 4, 20), THICKET.dark).fill(ellipse(160, 57, 70, 5), THICKET.mid)
    tufts(picture, 46, 4, (0, 51, 320, 6), (GRASS.mid, GRASS.dark))
    fireflies(picture, 3, 2, (240, 26, 70, 18))
    return picture


@sprite(origin=(320, 108))
def spr_tomb():
    """Imp's tombstone on its bank, 640 x 120, its origin at the foot; (320, 470) suits both of its rooms.

    Frame 0 whole, 1 to 3 cracking, 4 to 7 splitting as a hand comes up.
    """
    return [bank().paste(tomb(frame), 128, 20) for frame in range(8)]
