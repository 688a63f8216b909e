"""A long plank bridge over the mere, half fallen in."""

import random

import numpy as np
from paint import *

from .props import FLOWERS, barricade, lamp_post, reeds, rock, works_sign
from .room import Plan, banded, cover, earth, lawn, lit, noise, planks, region, stand, strew, thicket, toned, worn

PLAN = Plan(
    "map_fog_bridge",
    """
    WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
    ####WWWWWWWWWWWWWWWWWWWWWWWWWWWW####
    #####WWWWWWWWWWWWWWWWWWWWWWWWWW#####
    B....WWWWWWWWWWWWWWWWWWWWWWWWWW....B
    B....==========================....B
    B....==================WWWW====....B
    #....WWWWWWWWWWWWWWWWWWWWWWWWWW....#
    #####WWWWWWWWWWWWWWWWWWWWWWWWWW#####
    ####WWWWWWWWWWWWWWWWWWWWWWWWWWWW####
    ###WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW###
    """,
)
WIDTH, HEIGHT = PLAN.size
HORIZON = 46
MOON_X = 432
NEAR_END, FAR_END = 96, 630
BACK, FRONT = 120, 160
GAP = 460, 540  # Here only the back half of the deck is left.
TIMBER = mix(WOOD, SPORE.dark, 0.3)
ROPE = mix(SAND, NIGHT.mid, 0.25)
MIST = mix(SPORE.light, ICE.mid, 0.3)


def mere():
    picture = Picture(*PLAN.size)
    sky(picture, (*DUSK[:3], mix(WATER.dark, SPORE.dark)), (0, 0, WIDTH, HORIZON))
    stars(picture, 110, 2, (0, 0, WIDTH, 28))
    glow(picture, MOON_X, 17, 26, STARLIGHT, 0.06)
    rng = random.Random(1)
    for colour, tallest in ((NIGHT.light, 11), (NIGHT.dark, 6)):
        for x in range(0, WIDTH, 7):
            picture.fill(ellipse(x, HORIZON, rng.uniform(5, 9), rng.uniform(2, tallest)), colour)

    y, x = np.indices((HEIGHT, WIDTH))
    depth = noise(PLAN.size, 12, 3, stretch=5) * 1.3 + 1.7 - (y - HORIZON) / 110
    tones = [mix(mix(NIGHT.dark, THICKET.dark), mix(WATER.mid, SPORE.dark, 0.3), i / 4) for i in range(4)]
    surface, ripples = toned(banded(depth), tones), noise(PLAN.size, 1, 4, stretch=8)
    path = (1 - abs(x - MOON_X) / (10 + abs(y - HORIZON) * 0.22)).clip(0, 1) * (1.15 - y / HEIGHT)
    surface.fill(region(ripples + path > 0.95), translucent(WATER.light, 0.3))
    surface.fill(region(ripples * path > 0.33), mix(MOON.mid, WATER.light, 0.45))
    return cover(picture, rect(0, HORIZON, WIDTH, HEIGHT), surface)


def mist(picture, y, thickness, seed, strength=0.09):
    rows = np.arange(HEIGHT)[:, None]
    density = noise(PLAN.size, 7, seed, stretch=7) * (1 - abs(rows - y) / thickness).clip(0, 1)
    for level in (1, 2, 3):
        picture.fill(region(banded(density * 4) >= level), translucent(MIST, strength))


def wade(picture, prop, x, y):
    """Stands a prop in the water, over its broken reflection."""
    mirror = prop.flipped().tinted(NIGHT.dark, 0.5).faded(0.55)
    for row in range(min(mirror.height, 26)):
        if row % 4 != 3 and (row < 14 or row % 2):
            picture.paste(mirror.cropped(0, row, prop.width, 1), x - prop.width // 2 + row // 2 % 2, y + row)
    columns = np.nonzero(prop.solid[-2])[0]
    middle, reach = x - prop.width // 2 + columns.mean() + 0.5, np.ptp(columns) / 2 + 4
    picture.fill(ellipse(middle, y, reach, 2.4) - ellipse(middle, y - 0.5, reach - 1, 1.8), translucent(WATER.light, 0.6))
    stand(picture, prop, x, y, shadow=False)


def post(height, lean=0):
    picture = Picture(13, height + 1)
    shaft = rect(4, 1, 5, height + 4, 1).rotated(lean, (6, height))
    picture.shade(shaft, TIMBER, shadow=1, light=1).fill(shaft & rect(0, 0, 13, 3), mix(TIMBER.light, SAND.mid))
    return picture.fill(shaft & (rect(0, 5, 13, 1) | rect(0, 7, 13, 1)), ROPE.mid).outlined()


def sunken_tusk(height):
    width = height * 2 // 3
    picture = Picture(width, height)
    ivory = curve([(width * 0.3, height + 2), (width * 0.26, height * 0.6), (width * 0.45, height * 0.26), (width - 3, 1)], height / 4, 1)
    picture.shade(ivory, mix(BONE, WATER.mid, 0.42), shadow=3, light=2)
    picture.fill(ivory & union(line([(0, height * t), (width, height * t + 5)]) for t in (0.5, 0.58)), STEEL.dark)
    picture.fill(ivory & worn(rect(0, height - 7, width, 9), picture.size, 2, height), MOSS.dark)
    return picture.outlined(NIGHT.dark)


def willow(seed):
    picture, rng = Picture(96, 96), random.Random(seed)
    trunk = curve([(44, 98), (47, 76), (42, 54), (48, 28)], 13, 6) | curve([(45, 62), (60, 44), (70, 26)], 5, 3)
    picture.shade(trunk, mix(WOOD, NIGHT.mid, 0.4), INK, 3, 1)
    for layer, (reach, gloom) in enumerate(((43, 0.75), (38, 0.5), (27, 0.25))):
        tones = mix(mix(HEDGE, CACTUS), THICKET.dark, gloom)
        for dx in sorted(range(-reach, reach, 3), key=abs, reverse=True):
            top = 4 + (2 - layer) * 2 + 26 * (dx / 43) ** 2 + rng.randint(0, 3)
            length = rng.randint(26, 44) - layer * 9 + abs(dx) // 3
            frond = curve([(46 + dx * 0.72, top), (46 + dx * 0.95, top + 7), (46 + dx, top + length)], 4.4, 1)
            picture.shade(frond, tones, shadow=1, light=1)
    return picture


def lily_pads(picture, x, y, seed):
    rng = random.Random(seed)
    for dx, dy in ((0, 0), (13, 4), (-11, 5), (4, 10))[: rng.randint(2, 4)]:
        cx, cy, radius = x + dx, y + dy, rng.uniform(3.5, 6) * (0.6 + y / 400)
        leaf = ellipse(cx, cy, radius, radius * 0.5) - polygon([(cx, cy), (cx + 7, cy - 3), (cx + 7, cy + 1)])
        picture.fill(leaf.moved(0, 1), NIGHT.dark).shade(leaf, mix(HEDGE, WATER.dark, 0.3), shadow=0, light=1)
    if seed % 3 == 0:
        picture.paste(grid(["l.l.l", "mlylm", ".mmm."], l=WHITE, m=ROSE.light, y=SUN), x - 3, y - 3)


def rowing_boat():
    picture = Picture(46, 17)
    picture.shade(blob([(1, 4), (22, 6), (44, 3), (39, 14), (22, 17), (6, 14)]), mix(COAT, TIMBER, 0.5), shadow=3)
    picture.fill(ellipse(22.5, 6, 20.5, 4.5), TIMBER.light).fill(ellipse(22.5, 6, 18, 3.2), TIMBER.dark)
    picture.fill(ellipse(23, 8, 12, 1.4), WATER.mid).fill(rect(14, 3, 3, 7) | rect(29, 3, 3, 7), TIMBER.light)
    return picture.shade(line([(20, 5), (34, 14)], 1.6, 3), ROPE).outlined()


def banks(picture):
    land = worn(PLAN.area("#B.") | rect(0, 96, 106, 90) | rect(WIDTH - 106, 96, 106, 90), PLAN.size, 5, 2)
    picture.fill(land.moved(0, 7), translucent(WATER.light, 0.35)).fill(land.moved(0, 6), SOIL.dark)
    picture.fill(land.moved(0, 3), SOIL.mid)
    cover(picture, land, lawn(PLAN.size, 5), GRASS.dark)
    path = worn(rect(-9, 124, WIDTH + 18, 32), PLAN.size, 4, 6) & land
    cover(picture, path, earth(PLAN.size, 7))
    strew(picture, PLAN.area(".") - path, FLOWERS[::3], 22, 8)
    thicket(picture, PLAN.area("#"), 9, mix(HEDGE, WATER.dark, 0.25))
    stand(picture, willow(1), 66, 97, shadow=False)
    stand(picture, willow(2).mirrored(), WIDTH - 62, 97, shadow=False)
    for x in (10, WIDTH - 10):
        for y in (119, 139, 159):
            stand(picture, works_sign() if y == 139 else barricade(20), x, y)


def rope(picture, start, end, sag):
    cord = curve([start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2 + sag), end])
    picture.fill(cord.moved(0, 1), TIMBER.dark).fill(cord, ROPE.mid)


def bridge(picture):
    """Returns its lamps."""
    rng = random.Random(11)
    boards = []
    for x in range(NEAR_END, FAR_END, 6):
        end = BACK + 20 + rng.randint(0, 5) if GAP[0] <= x < GAP[1] - 3 else FRONT + rng.randint(0, 2)
        top = BACK - rng.randint(1, 3)
        boards.append(rect(x, top, 6, end - top))
    deck = region(union(boards).raster(*PLAN.size))
    posts = range(NEAR_END + 2, FAR_END + 1, 44)

    picture.fill(deck.moved(0, 14) & rect(108, 0, WIDTH - 216, HEIGHT), translucent(INK, 0.45))
    picture.fill(deck.moved(0, 3), TIMBER.dark, INK)
    cover(picture, deck, planks(PLAN.size, 12, TIMBER, length=400, upright=True))
    picture.fill(deck & region(noise(PLAN.size, 5, 13, stretch=2) > 0.8) - rect(0, BACK + 6, WIDTH, 28) & dither(0.75), MOSS.dark)
    for x in range(NEAR_END + 2, FAR_END, 6):
        nails = rect(x, BACK + 2, 1, 1) | rect(x, FRONT - 4, 1, 1)
        picture.fill(nails & deck, IRON.light)

    for left, right in zip(posts, posts[1:]):
        rope(picture, (left, BACK - 15), (right, BACK - 15), 4)
        rope(picture, (left, BACK - 8), (right, BACK - 8), 3)
        if right < GAP[0] or left > GAP[1] - 6:
            rope(picture, (left, FRONT + 2), (right, FRONT + 2), 6)
    lamps = []
    for number, x in enumerate(posts):
        if number % 3 == 1:
            stand(picture, lamp_post(42), x, BACK, shadow=False)
            lamps.append((x, BACK - 34, 30))
            lamps.append((x, BACK + 12, 34))
        else:
            stand(picture, post(20, rng.randint(-4, 4)), x, BACK, shadow=False)
        if GAP[0] < x < GAP[1] - 6:
            wade(picture, post(13, 14), x, FRONT + 19)
        else:
            wade(picture, post(22), x, FRONT + 19)
    rope(picture, (450, FRONT + 2), (470, FRONT + 22), 5)
    for start, end in (((476, 188), (496, 193)), ((508, 178), (524, 171))):
        picture.shade(line([start, end], 4), mix(TIMBER, WATER.dark, 0.3), NIGHT.dark, 1, 1)
    return lamps


@sprite()
def spr_room_fog_bridge():
    """1440 x 480. Signs at x 20 and x 1420, y 220, 260 and 300. Spawn point (60, 260).

    The Sun Shroom's trigger: (1000, 260), where the deck is one cell wide and none can pass it by.
    """
    picture = mere()
    wade(picture, sunken_tusk(30), 250, 66)
    wade(picture, sunken_tusk(26).mirrored(), 566, 62)
    mist(picture, HORIZON + 4, 22, 20, 0.11)
    wade(picture, sunken_tusk(62), 366, 92)
    wade(picture, sunken_tusk(56).mirrored(), 492, 90)
    pads = ((132, 72), (196, 84), (290, 80), (586, 84), (134, 204), (186, 222), (318, 200), (372, 224),
            (420, 198), (548, 214), (596, 196))
    for seed, (x, y) in enumerate(pads):
        lily_pads(picture, x, y, seed)
    wade(picture, rowing_boat(), 250, 208)
    for seed, (x, y) in enumerate(((160, 78), (346, 210), (512, 226))):
        wade(picture, rock(18, 11, seed), x, y)
    for x, y in ((112, 92), (118, 96), (171, 80), (380, 95), (476, 93), (606, 94), (114, 196), (108, 214),
                 (334, 212), (358, 214), (498, 228), (526, 230), (610, 204), (282, 234), (290, 238)):
        wade(picture, reeds(), x, y)
    mist(picture, 104, 16, 21)
    banks(picture)
    lamps = bridge(picture)
    mist(picture, 206, 34, 22, 0.07)
    chanterelle = grid(["lllmm", ".mmd.", "..l..", "..m.."], dml=SUN)
    for x, y in ((34, 103), (40, 105), (78, 180), (84, 177), (646, 104), (652, 102), (680, 180)):
        stand(picture, chanterelle, x, y, shadow=False)
        lamps.append((x, y - 2, 11))
    rng = random.Random(23)
    for _ in range(26):
        x, y = rng.randrange(WIDTH), rng.choice((rng.randrange(56, 100), rng.randrange(184, 232)))
        glow(picture, x + 0.5, y + 0.5, 2.6, PEA.light, 0.14, 2).dot(x, y, PEA.light)
    return moon(lit(picture, lamps), MOON_X, 17, 9, mix(MOON, WATER.light, 0.15))
