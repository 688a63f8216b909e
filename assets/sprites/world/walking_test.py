"""The trial plots: a lawn mown to the cell, with one of every kind of corner to bump into."""

from paint import *

from .buildings import CABBAGE, CARROT, SEEDLING, planter
from .props import FLOWERS, barrel, crate, lamp_post, picket_fence, reeds, rock
from .room import TURF, Plan, cover, lawn, lit, masonry, raised, stand, strew, thicket, water

PLAN = Plan(
    "map_walking_test",
    """
    ################
    #FFFFFFFFFFFFFF#
    #L.............#
    #L.....EEE.EEE.#
    #......EEE.EEE.#
    #..............#
    #..............#
    #.WWW..C...PPP.#
    #.W.....B..PPP.#
    #.W.W....R.PPP.#
    #..............#
    ################
    """,
)


@sprite()
def spr_room_walking_test():
    """640 x 480, with no doors. The spawn point (195, 238) is the chalk cross."""
    size = PLAN.size
    picture = lawn(size, 70)
    mown = union(rect(x, y, 20, 20) for x, y in PLAN.cells(".") if (x + y) % 40)
    cover(picture, mown, lawn(size, 70, mix(TURF, LEAF.mid, 0.13)))
    picture.fill(
        ellipse(97.5, 118.5, 13, 9) - ellipse(97.5, 118.5, 12, 8)
        | rect(91, 118, 13, 1)
        | rect(97, 114, 1, 9),
        BONE.dark,
    )
    for x in range(120, 290, 5):  # A measuring line, ticked at every cell.
        picture.fill(rect(x, 118 - (x % 20 == 0) * 2, 1, 1 + (x % 20 == 0) * 4), BONE.dark)
    strew(picture, rect(26, 204, 268, 14) | rect(44, 46, 80, 40), FLOWERS, 22, 71)
    water(picture, PLAN.area("P", soften=4), 72)
    stand(picture, reeds(), 230, 152, shadow=False)
    raised(
        picture,
        PLAN.area("W"),
        masonry(size, 73, COBBLE, (10, 5)),
        masonry(size, 74, block=(8, 4)),
        9,
    )
    thicket(picture, PLAN.area("#") | rect(0, 0, 320, 28), 75, berries=SUN)
    picture.paste(picket_fence(280), 20, 23)
    stand(picture, planter(60, 42, 1, [CABBAGE, SEEDLING]), 170, 100)
    stand(picture, planter(60, 42, 2, [CARROT]), 250, 100)
    for letter, prop in (("C", crate()), ("B", barrel()), ("R", rock(20, 17, 4))):
        stand(picture, prop, *PLAN.feet(letter)[0])
    stand(picture, lamp_post(), 30, 79)
    return lit(picture, [(30, 52, 56)])
