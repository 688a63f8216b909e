"""The eight replay cards: a portrait of each stretch of the game, framed in its route's colour."""

from paint import *

from ..cactus import cactus
from ..ending import raded
from ..flower_pot.flower_pot import flower_pot
from ..fume.fume import fume, grove
from ..marigold import marigold
from ..marigold.stage import theatre
from ..peashooter.peashooter import spr_i_peashooter
from ..peashooter.props import wall_nut
from ..sunflower import sunflower
from .landscape import *
from .title import rooftop

WIDTH, HEIGHT = 76, 80
NEUTRAL, PACIFIST, GENOCIDE = UI, GOLD, PEPPER


def lawn(seed):
    picture = stars(
        sky(Picture(WIDTH, HEIGHT), DUSK, (0, 0, WIDTH, 52), 2), 14, seed, (0, 0, WIDTH, 28)
    )
    treeline(picture, 53, THICKET.mid, seed, 5)
    return tufts(picture.fill(rect(0, 57, WIDTH, 23), GRASS.light), 16, seed, (0, 58, WIDTH, 18))


def skittle():
    body = ellipse(6, 17, 4, 7) | circle(6, 4.5, 2.8) | rect(4.5, 5, 3, 8)
    return Picture(12, 25).shade(body, BONE).fill(body & rect(0, 8, 12, 2), SCARF.mid).outlined()


def bowling():
    picture = lawn(1)
    picture.shade(rect(-2, 60, 80, 14), SAND, SOIL.dark)
    for x, length in ((5, 8), (2, 6), (5, 9)):
        picture.fill(rect(x, 22 + length * 3 + x * 2 - 8, length, 1), STARLIGHT)
    stand(picture, skittle(), 64, 69)
    picture.fill(star(50, 44, 13, 5, 7), LAMP.light)
    picture.centre(skittle().rotated(-50, expand=True), 59, 29).centre(
        skittle().rotated(25, expand=True), 43, 19
    )
    stand(picture, wall_nut(), 30, 70)
    return picture


def sunflower_card():
    picture = lawn(2)
    sunburst(picture, 38, 31, translucent(SUN.light, 0.16), 10, 18)
    for x in range(3, WIDTH, 7):
        picture.shade(rect(x, 48, 4, 13, 1.5), FENCE)
    picture.paste(sunflower.spr_sunflower_battle_stem(), 27, 42)
    picture.paste(sunflower.spr_sunflower_battle_leaves(), 26, 51)
    for x, y in ((13, 20), (64, 25)):
        glow(picture, x, y, 8).fill(star(x, y, 6, 3.4, 8), SUN.mid).fill(
            circle(x, y, 2.6), LAMP.light
        )
    return picture.paste(sunflower.spr_sunflower_battle_head()[0], 21, 16)


def fume_card():
    picture = grove(WIDTH, HEIGHT, WIDTH / 2)
    glow(picture, 38, 40, 34, PLUM.light, 0.12)
    return picture.paste(fume(1), 12, 14)


def zompot_card():
    picture = masonry(Picture(WIDTH, HEIGHT), EVERYWHERE, 2, mix(THICKET, IRON, 0.3), mortar=INK)
    glow(picture, 38, 50, 40, PEA.mid, 0.09)
    for pipe in (
        [(9, 0), (9, 46), (24, 46)],
        [(66, 0), (66, 30), (52, 30)],
        [(76, 60), (50, 60)],
        [(46, 0), (46, 24)],
    ):
        picture.shade(line(pipe, 6), COPPER, INK)
    for x, y in ((5, 30), (62, 18), (42, 9)):
        picture.shade(rect(x, y, 9, 3), IRON, INK)
    picture.shade(circle(22, 14, 7), GOLD, INK).fill(circle(22, 14, 5), BONE.light).fill(
        line([(21, 14), (25, 11)]), SCARF.mid
    )
    for reach in (-34, -20, 18, 33):
        picture.shade(
            curve(
                [(38, 62), (38 + reach * 0.6, 68), (38 + reach * 0.8, 75), (38 + reach, 72)], 5, 1.5
            ),
            WITHERED,
            INK,
        )
    return picture.paste(flower_pot("laugh"), 11, 21)


def marigold_card():
    return (
        theatre(WIDTH + 44, HEIGHT + 20)
        .cropped(22, 2, WIDTH, HEIGHT)
        .paste(marigold.whole(), -2, -9)
    )


def cactus_card():
    picture = sky(Picture(WIDTH, HEIGHT), (DUSK[0], DUSK[2], WATER.dark, WATER.mid), seam=3)
    sunburst(picture, 38, 30, translucent(ICE.mid, 0.12), 12)
    picture.shade(rect(-2, 54, 80, 3), WOOD, INK).shade(rect(-2, 66, 80, 16), WOOD, INK)
    mist(picture, 46, 20, 2, opacity=0.25)
    picture.paste(cactus.spr_undying_cactus_battle_body_bottom_half(), 22, 56)
    picture.paste(cactus.spr_undying_cactus_battle_body_top_half()[0], 23, 7)
    picture.paste(cactus.spr_undying_cactus_battle_right_arm(), 7, 28)
    return picture.paste(cactus.spr_undying_cactus_battle_left_arm(), 48, 28)


def peashooter_card():
    picture = rooftop(WIDTH, HEIGHT, 64, moon_radius=25)
    stand(picture, spr_i_peashooter(), 40, 68)
    return rain(picture, 30, 3)


def ending_card():
    picture = sky(
        Picture(WIDTH, HEIGHT), (INK, rgba("#2a1430"), rgba("#481a38"), PEPPER.dark), seam=4
    )
    sunburst(picture, 38, 44, translucent(BLACK, 0.35), 9)
    return picture.paste(raded.whole(1), 2, -3)


def framed(scene, tones):
    outer, inner = rect(0, 0, WIDTH, HEIGHT, 6), rect(4, 4, WIDTH - 8, HEIGHT - 8, 3)
    scene.fill(rect(3, 3, WIDTH - 6, HEIGHT - 6, 3) - inner, INK)
    scene.shade(outer - rect(3, 3, WIDTH - 6, HEIGHT - 6, 3), tones, shadow=1, light=1)
    for x, dx in ((2, 1), (WIDTH - 2, -1)):
        for y, dy in ((2, 1), (HEIGHT - 2, -1)):
            scene.shade(petal((x, y), (x + dx * 7, y + dy * 7), 5), tones, INK)
    return scene.erase(EVERYWHERE - outer)


@sprite(origin="centre")
def spr_battle_chooser():
    """152 x 160. Frames: bowling, Sunflower, Fume, Zompot, Marigold, Cactus, Peashooter, ending."""
    cards = (
        (bowling, NEUTRAL),
        (sunflower_card, NEUTRAL),
        (fume_card, NEUTRAL),
        (zompot_card, NEUTRAL),
        (marigold_card, PACIFIST),
        (cactus_card, GENOCIDE),
        (peashooter_card, GENOCIDE),
        (ending_card, GENOCIDE),
    )
    return [framed(scene(), tones) for scene, tones in cards]
