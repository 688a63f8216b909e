"""The Flower Pot's forgeries of the game's own screens, and the pot as it looms before the last battle."""

import random

from paint import *

from ..core.landscape import feathered
from ..core.logo import word
from ..core.tale import shared_garden
from ..flower_pot.flower_pot import FACES, flower_pot
from ..zompot.head import DOOM, features
from ..zompot.relief import ROOT, root
from .broken_world import SHELF_CLAY, slipped
from .markers import spr_save_point
from .props import clay_pot


@sprite()
def spr_flower_pot_tale():
    """The first slide cut to 400 x 220; place the slide's centre at (320, 140).

    Frame 0 is the slide as it was. Frame 1, for the four quarters after the break, is the same
    garden gone red, its sleepers turned to skulls.
    """
    alive = shared_garden()
    dead = alive.copy()
    light = alive.pixels[..., :3] @ (0.3, 0.55, 0.15)
    for threshold, colour in ((0, BLACK), (26, NIGHT.dark), (44, MAGENTA.dark), (72, PEPPER.dark),
                              (110, PEPPER.mid), (165, BONE.dark)):
        dead.pixels[light >= threshold] = mix(colour, BLACK, 0.35 * (threshold < 100))
    for x, y in ((32, 96), (112, 99), (192, 95)):
        dead.fill(circle(x - 3, y, 2.5) | circle(x + 4, y, 2.5) | rect(x - 2, y + 4, 5, 2), BLACK)
    return [feathered(scene.cropped(20, 6, 200, 110)) for scene in (alive, slipped(dead, 1, 22, 5))]


@sprite(origin=(40, 60), mask=Box(0, 40, 80, 80))
def spr_flower_pot_save_point():
    """80 x 80; the origin is the middle of the two solid cells that it masks. Four frames loop.

    It passes for a save point, but hangs from a root like an angler's lure, and one frame looks back.
    """
    frames = []
    for index, clock in enumerate(spr_save_point()):
        picture = root(Picture(40, 40), [(28, 27), (33, 17), (32, 6), (26, 1), (20, 3)], 4, mix(ROOT, INK, 0.25))
        if index == 3:
            clock.fill(ellipse(9.5, 9.5, 4, 2.6), WHITE, PEPPER.mid).fill(rect(9, 8, 1, 3), INK)
        frames.append(glow(picture, 19.5, 12.5, 12, strength=0.07).paste(clock, 10, 3))
    return frames


@sprite(origin=(60, 47), pixel=1)
def spr_flower_pot_before_omg():
    """The pot risen on its roots, for drawing at three times its size at the fake save point.

    It then ends at y 230, above its words. Faces 0 to 8 as in spr_flower_pot_battle. It is
    drawn dim, because the glitch adds its own light.
    """
    roots = Picture(120, 77)
    for side in (1, -1):
        for path, width in (
            ([(8, 54), (30, 50), (44, 36), (41, 20), (48, 8), (56, 9)], 9),
            ([(8, 58), (28, 62), (42, 54), (53, 56), (57, 46)], 8),
            ([(6, 58), (18, 68), (32, 69), (44, 74)], 7),
            ([(3, 58), (4, 67), (11, 74)], 7),
        ):
            root(roots, [(60 + side * x, y) for x, y in path], width, hairs=3)
    return [roots.copy().paste(flower_pot(face), 34, 14).tinted(BLACK, 0.35) for face in FACES[:9]]


@sprite()
def spr_flower_pot_save():
    """Behind the fake title, 640 x 480, placed at (0, 0). Black wherever its labels stand."""
    picture, rng = Picture(320, 240, BLACK), random.Random(17)
    for radius, colour in ((86, NIGHT.dark), (62, mix(MAGENTA.dark, INK, 0.6)), (40, mix(MAGENTA.dark, INK, 0.3))):
        picture.fill(ellipse(160, 216, radius * 2.2 + 10, radius + 6) & dither(), colour)
        picture.fill(ellipse(160, 216, radius * 2.2, radius), colour)
    for side in (1, -1):
        for path in ([(166, 200), (146, 150), (152, 100), (138, 56), (146, 24), (124, 10)],
                     [(166, 30), (140, 14), (104, 20), (70, 8), (44, 14)], [(166, 130), (138, 120), (126, 96)]):
            root(picture, [(160 + side * x, y) for x, y in path], 13, mix(ROOT, INK, 0.55), hairs=7)
    fallen = zip("TUSKMERE", (34, 66, 96, 126, 196, 226, 256, 288), (14, -22, 80, -8, 18, -35, 8, -98))
    for letter, x, turn in fallen:
        piece = word(letter, 0.9, mix(BONE, VIOLET.mid, 0.35), WITHERED).rotated(turn, expand=True)
        picture.centre(piece.padded().outlined(), x, 201 + rng.randint(-4, 3))
    heap = blob([(-20, 226), (40, 215), (110, 214), (140, 196), (180, 196),
                 (210, 214), (280, 215), (340, 226), (160, 280)])
    picture.shade(heap, SLATE, INK, 0, 2)
    for _ in range(46):
        x, y = rng.randrange(320), rng.randrange(218, 240)
        picture.shade(star(x, y, rng.uniform(3, 6), 2.4, 3, rng.randrange(120)), SHELF_CLAY, INK)
    for x, turn in ((18, 70), (84, -30), (140, 100), (188, -75), (244, 20), (304, -110)):
        picture.centre(clay_pot(14, SHELF_CLAY, broken=True).rotated(turn, expand=True), x, 224)
    return slipped(picture, 3, 70, 7, picture.shape() - picture.shape(BLACK)).paste(flower_pot("proud"), 134, 154)


@sprite(origin=(208, 216), pixel=4)
def spr_OMG_flower_pot_tip():
    """A face barely seen in the dark, 416 x 352. Place it at (320, 124), above the taunt."""
    face = features(DOOM)
    ember = face.shape(PEPPER.light)
    return face.tinted(BLACK, 0.72).fill(ember, PEPPER.light)
