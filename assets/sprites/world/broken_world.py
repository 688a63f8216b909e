"""The Flower Pot's world: scraps of the garden adrift in the dark, leading up to its shop floor."""

import random

import numpy as np
from paint import *

from ..zompot.relief import ROOT, VERDIGRIS, eyeball, pipe, root, sculpt
from .gate import iron_gate, open_grave, tusk
from .props import barrel, clay_pot, lamp_post, picket_fence, signboard, stump, works_sign
from .room import CELL, Plan, cobbles, cover, earth, lawn, masonry, noise, planks, region, stand, strew, worn

PLAN = Plan(
    "map_flower_pot_room",
    """
    ################
    ################
    ################
    ###PPPPSSPPPP###
    ###gggggggggg###
    ###gggggggggg###
    ###gggggggggg###
    ###gggggggggg###
    ###gggggggggg###
    ###gggggggggg###
    #####gggggg#####
    ######bbbb######
    ######bbbb######
    ####T.....######
    ####......######
    ######......####
    ######.....T####
    ######bbbb######
    ####........####
    ###.T......T.###
    ###..........###
    ####........####
    ################
    ################
    """,
)
DEAD_TURF = ramp("#2a2436", "#3a3340", "#4c4444")
DYING_TURF = ramp("#1f3436", "#2c423c", "#3c503c")
BLACK_TILE = ramp("#05040a", "#0a0814", "#120f22")
SHELF_CLAY = mix(TERRACOTTA, INK, 0.42)
DIM_ROOT = mix(ROOT, INK, 0.45)


def slipped(picture, seed, count, reach, where=EVERYWHERE):
    """Strips of the picture knocked sideways, each with a coloured fringe."""
    rng, result = random.Random(seed), picture.copy()
    for _ in range(count):
        strip = rect(rng.randrange(-20, picture.width), rng.randrange(picture.height), rng.randint(16, 60),
                     rng.randint(1, 4))
        mask = (strip & where).raster(*picture.size)
        moved = picture.moved(rng.choice((-1, 1)) * rng.randint(2, reach), 0)
        result.pixels[mask] = moved.tinted(rng.choice((MAGENTA.mid, SOUL_AQUA.dark, INK)), 0.3).pixels[mask]
    return result


def underside(picture, ground, seed, depth=20):
    """The torn earth and the roots that hang below a piece of ground."""
    mask = ground.raster(*picture.size)
    reach = 5 + depth * noise((picture.width, 1), 6, seed)[0] * (0.5 + noise((picture.width, 1), 2, seed)[0] / 2)
    rng = random.Random(seed)
    ys, xs = np.nonzero(mask & ~np.roll(mask, -1, 0))
    for index in rng.sample(range(len(xs)), len(xs) // 16):
        x, y = int(xs[index]), int(ys[index])
        path = [(x + rng.randint(-3, 3) * (step > 0), y + step * depth // 2) for step in range(4)]
        picture.fill(curve(path, 2.5, 1), DIM_ROOT.mid)
    for drop in range(depth + 5, 0, -1):
        tone = SOIL.mid if drop < 4 else SOIL.dark if drop < 10 or drop == 12 else SLATE.dark
        picture.pixels[np.roll(mask, drop, 0) & (reach >= drop)] = tone
    return picture


def islet(prop, seed):
    """A prop on its own clod of lawn."""
    width = prop.width + 22
    picture = Picture(width, prop.height + 40)
    ground = worn(ellipse(width / 2, prop.height, width / 2 - 2, 8), picture.size, 2, seed)
    cover(underside(picture, ground, seed, 14), ground, lawn(picture.size, seed, DYING_TURF))
    return stand(picture, prop, width // 2, prop.height + 2)


def void(size):
    """The bare grid that the world was built on, and what still floats in it."""
    picture, rng = Picture(*size, BLACK), random.Random(18)
    lines = Shape(lambda x, y: (x % CELL < 1) | (y % CELL < 1))
    lumps = noise(size, 34, 3)
    picture.fill(lines & region(lumps > 0.42) & dither(), NIGHT.dark).fill(lines & region(lumps > 0.62), NIGHT.mid)
    drift = Picture(*size)
    for seed, (prop, x, y, turn) in enumerate((
        (lamp_post(), 54, 272, 150), (works_sign(), 268, 248, -24), (picket_fence(30), 284, 312, 14),
        (open_grave(), 36, 352, 12), (barrel(), 26, 228, 40), (signboard(), 290, 396, 190), (stump(), 32, 428, -18),
    )):
        drift.centre(islet(prop, seed).rotated(turn, expand=True), x, y)
    drift.centre(iron_gate().rotated(-17, expand=True), 236, 470)
    for _ in range(70):
        x, y, side = rng.randrange(size[0]), rng.randrange(200, size[1]), rng.randint(1, 4)
        drift.shade(rect(x, y, side, side), rng.choice((DYING_TURF, SOIL, STONE)))
    return picture.paste(slipped(drift, 4, 110, 6).tinted(NIGHT.dark, 0.3))


def garden(picture):
    size = PLAN.size
    boards = PLAN.area("b")
    rng, timber = random.Random(2), planks(size, 3, mix(WOOD, VIOLET.dark, 0.4))
    for x in (126, 190):
        picture.shade(rect(x, 216, 4, 148) & boards.scaled(1.2, 1, (160, 0)), SLATE)
    for y in range(216, 366, 6):
        left, right = 120 - rng.randrange(7), 200 + rng.randrange(7)
        plank = rect(left, y, right - left, 5).rotated(rng.uniform(-1.5, 1.5), (160, y))
        plank &= boards.scaled(1.2, 1, (160, 0))
        cover(picture, plank, timber, INK).fill(plank & (rect(127, y + 2, 1, 1) | rect(191, y + 2, 1, 1)), IRON.light)
    ground = worn(region(PLAN.mask(".T")).scaled(1.04, 1, (160, 0)), size, 2, 5)
    picture.paste(underside(Picture(*size), ground, 6).erase(boards))
    cover(picture, ground, lawn(size, 7, DYING_TURF), INK)
    cover(picture, ground & region(noise(size, 14, 8) * 200 + 250 > np.arange(size[1])[:, None]),
          lawn(size, 7, DEAD_TURF))
    path = worn(curve([(160, 450), (160, 380), (166, 324), (152, 280), (160, 250)], 30), size) & ground
    cover(picture, path, earth(size, 9, mix(SOIL, VIOLET.dark, 0.35)))
    cobbles(picture, path & path.moved(4, 3) & path.moved(-4, -3), 10, mix(COBBLE, VIOLET.dark, 0.25), missing=0.3)
    wilted = grid([".gg.", "g..p", "g..p", "g..."], g=WITHERED, p=ROSE.dark)
    shard = grid(["ll.", "mmd"], dml=SHELF_CLAY)
    strew(picture, ground & ground.moved(0, 5) - path, [wilted, wilted.mirrored(), shard], 60, 11)
    for crack in ([(62, 408), (84, 412), (92, 421), (112, 424), (118, 438)],
                  [(258, 404), (236, 409), (226, 404), (208, 414), (196, 412)],
                  [(200, 262), (188, 272), (190, 280), (178, 288)], [(120, 326), (132, 320), (138, 310)]):
        picture.fill(line(crack, 3, 1) & ground, INK).fill(line(crack) & ground, MAGENTA.dark)
    snapped = tusk().mirrored().erase(polygon([(0, 0), (24, 0), (24, 20), (17, 25), (14, 21), (0, 27)]))
    props = (clay_pot(14, broken=True), clay_pot(14), tusk(), snapped)
    for prop, (x, y) in zip(props, PLAN.feet("T")):
        stand(picture, prop.tinted(VIOLET.dark, 0.25), x, y)


def staring_pot(rng):
    picture = clay_pot(12, SHELF_CLAY, broken=rng.random() < 0.25)
    if rng.random() < 0.45:
        picture.dots([(5, 14), (8, 14)], PEPPER.light)
    return picture


def litter(picture, floor):
    """Cracks, shards and old price tags, kept out of the band where words are typed."""
    clear = rect(0, 116, 320, 56) | rect(0, 0, 320, 86) | rect(136, 0, 48, 240)
    for crack in ([(60, 96), (76, 100), (82, 94), (96, 104), (112, 102)],
                  [(259, 108), (244, 102), (236, 110), (218, 106)],
                  [(84, 199), (90, 188), (104, 186), (110, 176)],
                  [(259, 182), (240, 186), (232, 180), (214, 192)]):
        picture.fill(line(crack, 3, 1) & floor, BLACK).fill(line(crack), mix(MAGENTA.dark, INK, 0.3))
    price_tag = grid([".mmmm", "mkrmr", ".mmrm"], m=mix(PAPER.dark, INK, 0.4), k=INK, r=SCARF.dark)
    shards = [grid(rows, dml=SHELF_CLAY) for rows in (["ll.", "mmd"], [".lll", "lmmd", "md.."], ["l", "d"])]
    inner = floor & floor.moved(4, 4) & floor.moved(-4, -2)
    strew(picture, inner - clear, [price_tag, *shards], 44, 3)


def shop(picture):
    """Kept nearly black below the shelves, where the Flower Pot's words are typed."""
    size, rng = PLAN.size, random.Random(5)
    ribs = union(ring(160, 96, radius, 2) for radius in (62, 84, 106))
    ribs |= union(line([polar(160, 96, 62, turn), polar(160, 96, 106, turn)], 1.5) for turn in range(15, 180, 15))
    picture.fill(circle(160, 96, 106) & rect(0, 0, 320, 80), THICKET.dark)
    picture.fill(circle(160, 96, 62) & rect(0, 0, 320, 80) & dither(), THICKET.light)
    picture.shade(ribs & rect(0, 0, 320, 80), mix(VERDIGRIS, INK, 0.45))
    for side in (1, -1):
        for points in ([(150, 0), (146, 22), (122, 36), (108, 60), (108, 76)],
                       [(128, 0), (132, 50), (150, 84), (164, 92)]):
            pipe(picture, [(160 + side * x, y) for x, y in points], 7, mix(COPPER, INK, 0.62), (0.3, 0.7), SLATE)
        for y in (30, 86, 168):
            path = [(164, y), (146, y + 14), (130, y + 9), (116, y + 26), (104, y + 28)]
            root(picture, [(160 + side * x, y) for x, y in path], 11, mix(ROOT, INK, 0.68), hairs=4)
        for x, y, radius in ((146, 44, 5), (131, 95, 3), (144, 182, 4)):
            sculpt(picture, ellipse(160 + side * x, y, radius + 4, radius + 3), mix(ROOT, INK, 0.6), 3, grain=0.1)
            eyeball(picture, 160 + side * x, y, radius + 1, radius - 0.4, (-side * 0.7, 0), pupil=0.7)
    floor = PLAN.area("gPS")
    picture.paste(underside(Picture(*size), floor, 2, 12).erase(PLAN.area("b")))
    cover(picture, floor, masonry(size, 1, BLACK_TILE, (CELL, CELL), mix(NIGHT.dark, BLACK, 0.25), 0), VIOLET.mid)
    litter(picture, floor)
    for radius, opacity in ((44, 0.05), (30, 0.06), (18, 0.08)):
        picture.fill(ellipse(160, 80, radius * 1.5, radius * 0.8) & floor, translucent(LAMP.mid, opacity))
    shelves = Picture(*size)
    for left in (60, 180):
        for y in (38, 56, 74):
            for x in range(left + 9, left + 76, 15):
                stand(shelves, staring_pot(rng), x + 1, y + 1, shadow=False)
            shelves.shade(rect(left, y, 80, 3), mix(WOOD, INK, 0.35), INK, 1, 1)
        for x in (left, left + 78):
            shelves.shade(rect(x, 34, 2, 46), mix(WOOD, INK, 0.35), INK, 1, 0)
    picture.paste(shelves.tinted(INK, 0.45))
    sculpt(picture, rect(141, 68, 38, 12, 4), mix(TERRACOTTA, INK, 0.15), 3)
    sculpt(picture, ellipse(160, 68, 19, 6), TERRACOTTA, 2)
    picture.fill(ellipse(160, 68, 15.5, 3.8), INK).fill(line([(170, 74), (168, 76), (170, 79)]), INK)


@sprite()
def spr_room_flower_pot_room():
    """640 x 960, with no way out. The spawn point (320, 800) is on the lowest island.

    The fake save point stands at (320, 140), over the rim of a sunken pot, and can be faced only
    from below; the view's y is 0 there. The floor is clear for the walker's slide down to y 372.
    """
    picture = void(PLAN.size)
    garden(picture)
    shop(picture)
    return picture
