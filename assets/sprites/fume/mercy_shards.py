"""The MERCY button in pieces."""

import numpy as np
from paint import *

from ..battle.buttons import ORIGIN, UNLIT, command_button

SHARD_CENTRES = (
    (5, 4),
    (8, 17),
    (16, 7),
    (23, 18),
    (28, 3),
    (34, 13),
    (43, 4),
    (45, 19),
    (52, 10),
    (60, 3),
    (61, 17),
)


def shards(chinese):
    button = command_button("mercy", chinese, UNLIT)
    y, x = np.mgrid[: button.height, : button.width]
    nearest = np.argmin([np.hypot(x - cx, y - cy) for cx, cy in SHARD_CENTRES], axis=0)
    return [
        Picture.of(button.pixels * (nearest == index)[..., None])
        for index in range(len(SHARD_CENTRES))
    ]


@sprite(origin=ORIGIN)
def spr_mercy_button_broken():
    """Eleven shards. They share the button's origin, so together they make up the whole button."""
    return shards(chinese=False)


@sprite(origin=ORIGIN)
def spr_mercy_button_broken_zh():
    """The same, of the Chinese button."""
    return shards(chinese=True)
