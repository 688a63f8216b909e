"""The Flower Pot as site foreman, come to close the unfinished town with a seed blunderbuss."""

from paint import *

from ..flower_pot.flower_pot import flower_pot


def hard_hat():
    picture = Picture(52, 20)
    picture.shade(ellipse(26, 15, 19, 13) & rect(0, 0, 52, 15), SUN, shadow=2, light=2)
    picture.shade(rect(23, 1, 6, 13, 1), SUN, outline=SUN.dark, shadow=1)
    picture.shade(rect(2, 14, 48, 4, 2), SUN, shadow=1, light=1)
    return picture.fill(curve([(11, 10), (13, 7), (17, 5)]), WHITE).outlined()


def blunderbuss():
    """A watering can whose rose has been bored out. It points left."""
    picture = Picture(44, 24)
    picture.fill(ring(35, 12, 7, 2), IRON.light)
    picture.shade(line([(24, 16), (8, 9)], 4), STEEL, shadow=1, light=1)
    picture.shade(polygon([(12, 8), (5, 1), (1, 14), (10, 13)]), GOLD, shadow=1, light=1)
    picture.fill(line([(4, 3), (2, 12)], 2), INK)
    picture.shade(rect(21, 7, 15, 15, 2), STEEL, shadow=3, light=2)
    return picture.fill(rect(21, 10, 15, 1) | rect(21, 18, 15, 1), IRON.mid).outlined()


def foreman(face, armed=False, blast=0):
    picture = drop_shadow(Picture(150, 68), 75, 63, 21, 4)
    recoil = blast // 6
    picture.paste(flower_pot(face), 49 + recoil, 17).paste(hard_hat(), 49 + recoil, 10 - 2 * recoil)
    if armed:
        picture.paste(blunderbuss(), 25 + recoil, 41)
    if blast:
        x, y = 27 - blast * 0.6, 45
        for colour, share in ((HEAT.dark, 1), (HEAT.light, 0.72), (WHITE, 0.4)):
            picture.fill(star(x, y, blast * share, blast * share * 0.5, 9, blast * 7), colour)
        for degrees in (120, 150, 175, 205):
            picture.fill(ellipse(*polar(x + 4, y, blast + 4, degrees + blast), 1.6, 1), PAPER.light)
    return picture


@sprite(origin=(150, 128))
def spr_cnm():
    """Origin under the pot's foot; he aims left, toward the lane where Imp stands.

    Frame 0 talking, 1 shouting with the gun raised, 2 and 3 firing.
    """
    return [
        foreman("doubt"),
        foreman("laugh", True),
        foreman("laugh", True, 16),
        foreman("laugh", True, 10),
    ]
