"""The Flower Pot as site foreman, come to close the unfinished town with a seed blunderbuss."""

from paint import *

from ..flower_pot.flower_pot import spr_flower_pot_overworld
from .props import crate

SCOWL = """
    kk.......kk
    .kkk...kkk.
    .wkw...wkw.
    .wwww.wwww.
    ...........
    ...........
    ...kkkkk...
    ..k.....k..
    """
CACKLE = """
    kk.......kk
    kkkk...kkkk
    keek...keek
    .kkk...kkk.
    ...........
    kwkwkwkwkwk
    .kkkkkkkkk.
    ..kwkwkwk..
    """


def hard_hat():
    picture = Picture(20, 11)
    picture.shade(ellipse(10, 8, 6.5, 6.5) & rect(0, 0, 20, 8), SUN, shadow=2, light=1)
    picture.fill(rect(9, 1, 2, 6), SUN.light).fill(rect(11, 2, 1, 5), SUN.dark)
    picture.shade(rect(1, 7, 18, 2), SUN, shadow=1, light=0)
    return picture.dot(6, 4, WHITE).outlined()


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
    """No bigger than he was in the garden, so he has climbed on some crates."""
    picture = drop_shadow(Picture(150, 80), 75, 75, 21, 4)
    for x, y in ((58, 57), (74, 57), (66, 43)):
        picture.paste(crate(), x, y)
    recoil = blast // 6
    pot = spr_flower_pot_overworld().fill(rect(7, 11, 12, 5) | rect(8, 16, 11, 3), TERRACOTTA.mid)
    pot.paste(grid(face, k=INK, w=BONE.light, e=HEAT.mid), 8, 11)
    picture.paste(pot, 62 + recoil, 24).paste(hard_hat(), 65 + recoil, 20 - 2 * recoil)
    if armed:
        picture.paste(blunderbuss(), 27 + recoil, 37)
    if blast:
        x, y = 29 - blast * 0.6, 43
        for colour, share in ((HEAT.dark, 1), (HEAT.light, 0.72), (WHITE, 0.4)):
            picture.fill(star(x, y, blast * share, blast * share * 0.5, 9, blast * 7), colour)
        for degrees in (120, 150, 175, 205):
            picture.fill(ellipse(*polar(x + 4, y, blast + 4, degrees + blast), 1.6, 1), PAPER.light)
    return picture


@sprite(origin=(150, 104))
def spr_cnm():
    """Origin on the top crate; he aims left, toward the lane where Imp stands.

    Frame 0 talking, 1 shouting with the gun raised, 2 and 3 firing.
    """
    return [
        foreman(SCOWL),
        foreman(CACKLE, True),
        foreman(CACKLE, True, 16),
        foreman(CACKLE, True, 10),
    ]
