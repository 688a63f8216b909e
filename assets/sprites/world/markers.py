"""The overworld's cell-sized things: the save point, signs, and what is never seen."""

from paint import *

WHOLE_CELL = Box(0, 0, 40, 40)


@sprite(origin="centre", mask=WHOLE_CELL)
def spr_save_point():
    """40 x 40, origin at the centre: a dandelion clock made of light. Four frames loop.

    Stand it at the centre of a solid cell, where the room paints a stump under it.
    """
    frames = []
    for index, reach in enumerate((6.5, 7.5, 8.5, 7.5)):
        picture = Picture(20, 20)
        for ray in range(8):
            length = reach if (ray + index // 2) % 2 else reach - 2
            x, y = (round(value) for value in polar(9, 9, length, ray * 45))
            picture.fill(line([(9, 9), (x, y)]), LAMP.dark if ray % 2 else LAMP.mid)
            picture.dots([(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], LAMP.mid).dot(
                x, y, WHITE
            )
        frames.append(
            picture.fill(circle(9.5, 9.5, 3.2), LAMP.mid).fill(circle(9.5, 9.5, 2.2), WHITE)
        )
    return frames


@sprite(origin="centre", mask=WHOLE_CELL)
def spr_sign_dialog():
    """One cell, origin at the centre. Only the mask matters: the room paints the sign."""
    return Picture(20, 20)


@sprite(origin="centre", mask=WHOLE_CELL)
def spr_block():
    """One cell of invisible wall, origin at the centre."""
    return Picture(20, 20)


@sprite(origin="centre", mask=WHOLE_CELL)
def spr_trigger():
    """One invisible cell, origin at the centre, for triggers and warp tiles."""
    return Picture(20, 20)
