"""Zompot's face: one swollen pot, a posable face, and the performances made from them."""

import functools
import math
import random
from dataclasses import dataclass, replace

import numpy as np
from paint import *

from ..core.soul import SOUL_RAMPS
from .relief import BILE, BRASS, CAST_IRON, GUM, eyeball, rivets, sculpt, stain

WIDTH, HEIGHT = 104, 88
MIDDLE = WIDTH // 2
BELLY = polygon([(14, 26), (90, 26), (82, 77), (78, 80), (26, 80), (22, 77)])
RIM = rect(9, 16, 86, 11, 2) - polygon([(77, 15), (90, 15), (86, 22), (81, 20)])
CRACK = [(72, 14), (69, 20), (73, 25), (68, 31), (68, 43), (71, 52), (76, 55), (73, 62), (77, 70),
         (74, 81)]
EYES = ((36, 43, 8, 7.5), (68, 42, 9.5, 9.5))  # x, y and radii; the cracked one bulges.
MOUTH_Y = 63
CLAY_SHADOW = mix(TERRACOTTA.dark, INK, 0.45)


@dataclass(frozen=True)
class Face:
    """Pairs are (left eye, right eye)."""

    look: tuple = ((0, 0.25), (0, 0.25))
    lids: tuple = (0.2, 0.08)  # 1 is shut.
    slant: tuple = (0.25, 0.25)  # Above 0 scowls, below 0 pleads.
    brows: tuple = (0, 0)  # Pixels raised.
    pupil: float = 0.38
    hollow: bool = False  # Empty sockets with a spark in each.
    width: float = 25  # Half the mouth.
    smile: float = 10  # How far its corners rise.
    gape: float = 8
    smirk: float = 0
    grind: int = 0  # Sideways slip of the lower teeth.
    tongue: float = 0


def looking(x, y):
    return (x, y), (x, y)


def between(a, b, t):
    """Blends numbers, tuples of them, or two faces."""
    if isinstance(a, Face):
        return Face(*(between(x, y, t) for x, y in zip(vars(a).values(), vars(b).values())))
    if isinstance(a, tuple):
        return tuple(between(x, y, t) for x, y in zip(a, b))
    return (a if t < 0.5 else b) if isinstance(a, bool) else a + (b - a) * t


def track(frame, *keys):
    """The value at a frame, eased between (frame, value) keys."""
    for (start, a), (end, b) in zip(keys, keys[1:]):
        if frame <= end:
            t = max(0, frame - start) / (end - start)
            return between(a, b, t * t * (3 - 2 * t))
    return keys[-1][1]


@functools.cache
def bare_pot():
    picture = Picture(WIDTH, HEIGHT)
    sculpt(picture, BELLY, TERRACOTTA, 12, grain=0.05)
    rng = random.Random(4)
    for _ in range(16):
        x, y = rng.randrange(16, 84), rng.randrange(31, 78)
        picture.fill(rect(x, y, rng.randrange(3, 8), 1) & BELLY, translucent(TERRACOTTA.dark, 0.35))
    picture.fill(BELLY & rect(0, 73, WIDTH, 8) & dither(), translucent(BILE.mid, 0.3))
    picture.fill(BELLY & rect(0, 78, WIDTH, 2), translucent(BILE.mid, 0.45))
    sculpt(picture, ellipse(MIDDLE, 17, 42, 5), TERRACOTTA, 2)
    picture.fill(ellipse(MIDDLE, 17, 38, 3.4), SOIL.dark)
    picture.fill(ellipse(MIDDLE, 17, 34, 2.4) & dither(0.3), SOIL.mid)
    sculpt(picture, RIM - ellipse(MIDDLE, 14.5, 42, 4), TERRACOTTA, 3, grain=0.06)
    picture.fill(BELLY & rect(0, 28, WIDTH, 4), TERRACOTTA.dark).fill(BELLY & rect(0, 28, WIDTH, 1), CLAY_SHADOW)
    picture.fill(BELLY & rect(0, 32, WIDTH, 4) & dither(), TERRACOTTA.dark)
    stain(picture, RIM & rect(0, 20, WIDTH, 7), MOSS.mid, 2, 7, (14, 20, 44, 6))
    stain(picture, BELLY, MOSS.dark, 5, 5, (21, 62, 7, 14))
    picture.fill(line([(37, 17), (35, 10)], 2), WOOD.light, INK).shade(rect(30, 6, 11, 5), PAPER, INK)
    picture.fill(line(CRACK, 2).moved(1, 0) & picture.shape(), TERRACOTTA.light)
    picture.fill(line(CRACK, 2) & picture.shape(), INK)
    for branch in ([(73, 25), (79, 30), (84, 31)], [(76, 55), (82, 52)], [(28, 19), (29, 26), (25, 31)]):
        picture.fill(line(branch), CLAY_SHADOW)
    for x, y in ((67, 22), (71, 73)):
        picture.fill(line([(x, y + 1), (x + 8, y)]), STEEL.mid, CLAY_SHADOW)
    for x in (8, 91):
        sculpt(picture, rect(x, 18, 5, 11, 1), CAST_IRON, 2)
        rivets(picture, [(x + 1, 20), (x + 1, 25)])
    for x in (13, 87):
        sculpt(picture, rect(x, 37, 4, 8, 1), BRASS, 2)
    price_tag = grid(["..l..", ".lkm.", "llmmm", "lrmrm", "lmrmm", "lrmrm", "mmmmd"], dml=PAPER, k=INK, r=SCARF)
    return picture.fill(line([(11, 29), (9, 47)]), PAPER.dark).paste(price_tag.padded().outlined(), 6, 46)


def draw_eye(picture, face, index):
    x, y, rx, ry = EYES[index]
    inward = 1 if index == 0 else -1
    slope = face.slant[index] * inward
    socket = ellipse(x, y, rx + 1, ry + 1)
    picture.fill(ellipse(x, y + 4, rx + 2, ry + 2), TERRACOTTA.light)
    picture.fill(ellipse(x, y, rx + 5, ry + 4) & dither(), TERRACOTTA.dark)
    picture.fill(ellipse(x, y + 1, rx + 3.4, ry + 4), TERRACOTTA.dark)
    picture.fill(ellipse(x, y, rx + 2.2, ry + 2.6), CLAY_SHADOW)
    if face.hollow:
        picture.fill(socket, BLACK)
        spark = x + face.look[index][0] * 4, y + 1 + face.look[index][1] * 4
        picture.fill(circle(*spark, 3.5) & dither(), GUM.mid)
        picture.fill(circle(*spark, 1.6), PEPPER.light)
    else:
        eyeball(picture, x, y, rx, ry, face.look[index], pupil=face.pupil)
    if index == 1:
        picture.fill(line([(68, 31), (66, 35), (68, 37)]) | line([(70, 49), (71, 52)]), INK)
    shut = face.lids[index]
    if shut > 0.92:
        picture.shade(socket, TERRACOTTA, shadow=2, light=0)
        arch = -3 if face.smile > 0 else 2
        lash = curve([(x - rx, y + 2 - slope * 4), (x - 0.5, y + 1 + arch), (x + rx - 1, y + 2 + slope * 4)], 2)
        picture.fill(lash, INK)
    elif shut > 0:
        edge = y - ry + 2 * ry * shut
        lid = Shape(lambda px, py: py < edge + (px - x) * slope, socket.bounds)
        picture.fill(socket & lid.moved(0, 1.4), INK).fill(socket & lid, TERRACOTTA.dark)
        picture.fill(socket & lid - lid.moved(0, -2), TERRACOTTA.mid)
    top = y - ry - 1.5 - face.brows[index]
    brow = curve([(x - inward * (rx + 2), top + 2 - rx * face.slant[index] * 0.9), (x, top - 0.5),
                  (x + inward * (rx + 1), top + 1 + rx * face.slant[index] * 1.3)], 1.6, 3.4)
    picture.fill(brow.moved(0, -1), TERRACOTTA.light).fill(brow, INK)


def draw_mouth(picture, face):
    def lips(x):
        """The upper and lower lip's heights."""
        u = np.clip((x - MIDDLE) / face.width, -1, 1)
        centre = MOUTH_Y + face.smile * (0.3 - u * u) - face.smirk * u
        opening = face.gape * (1 - np.abs(u) ** 2.6) ** 0.6
        return centre - opening * 0.4, centre + opening * 0.6

    def inside(x, y):
        upper, lower = lips(x)
        return (np.abs(x - MIDDLE) < face.width) & (y > upper - 0.5) & (y < lower + 0.5)

    mouth = Shape(inside, (20, 48, 84, 82))
    picture.fill(mouth.moved(0, 2), TERRACOTTA.light).fill(mouth.moved(0, -2), TERRACOTTA.dark)
    picture.fill(mouth, GUM.dark, INK)
    for side in (-1, 1):
        x = MIDDLE - 0.5 + side * face.width
        y = lips(x)[0]
        picture.fill(curve([(x - side, y - 3), (x + side, y - 1), (x + side * 1.5, y + 2)]), CLAY_SHADOW)
    if face.gape < 2:
        return
    floor = lips(MIDDLE)[1]
    if face.gape > 11:
        picture.fill(mouth & ellipse(MIDDLE, floor - 7, 8, 4) & dither(), BILE.dark)
        picture.fill(mouth & ellipse(MIDDLE, floor - 2, 11, 4.5), GUM.light)
    length = min(4.2, face.gape / 2 + 0.3)
    for jaw, slip in ((1, 2 + round(face.grind)), (0, 0)):
        for number in range(-7, 7):
            left = MIDDLE + number * 4 + slip
            if (jaw, number) == (1, -3):
                continue
            size = length * (0.8 if jaw else 1) + (number * 5 % 3 - 1) * 0.6
            tooth = rect(left, 48, 3, 34) & mouth & Shape(
                lambda x, y: np.abs(y - lips(x)[jaw]) < size)
            colours = GOLD if (jaw, number) == (0, 2) else BONE
            picture.fill(tooth, colours.mid if jaw else colours.light)
            picture.fill(tooth & rect(left + 2, 48, 1, 34), colours.dark if jaw else colours.mid)
    if face.tongue > 1:
        path = [(MIDDLE, floor - 4), (MIDDLE + 1, floor - 4 + face.tongue)]
        picture.shade(line(path, 10, 8), ROSE, INK).fill(line(path), ROSE.dark)


def features(face):
    layer = Picture(WIDTH, HEIGHT)
    draw_eye(layer, face, 0)
    draw_eye(layer, face, 1)
    draw_mouth(layer, face)
    return layer


@functools.cache
def _posed(face):
    return bare_pot().copy().paste(features(face))


def posed(face):
    return _posed(face).copy()


def sheared(picture, seed, reach):
    """Slices knocked sideways, like a pot that slipped on the wheel."""
    rng, top = random.Random(seed), 0
    while top < HEIGHT:
        bottom = top + rng.randrange(5, 14)
        picture.pixels[top:bottom] = np.roll(picture.pixels[top:bottom], rng.randint(-reach, reach), 1)
        top = bottom
    return picture


def glint(picture, x, y, size, colour=WHITE):
    return picture.fill(star(x + 0.5, y + 0.5, size, 1.2, 4), colour) if size > 1 else picture


def sweat(picture, *spots):
    drop = grid([".m.", ".m.", "lmm", "lmd", ".d."], dml=ICE).padded().outlined()
    for spot in spots:
        picture.paste(drop, *spot)
    return picture


GRIN = Face()
LEER = Face(lids=(0.35, 0.3), slant=(0.5, 0.5), pupil=0.25, width=26, smile=12, gape=10)
SWEET = Face(lids=(1, 1), slant=(-0.2, -0.2), brows=(1, 1), width=15, smile=6, gape=5)
STARE = Face(looking(0, 0), (0, 0), (0, 0), (2, 1), 0.18, width=11, smile=0, gape=0.5)
RAGE = Face(lids=(0.3, 0.28), slant=(0.65, 0.65), pupil=0.2, width=22, smile=-6, gape=9)
GRIEF = Face(looking(0, 0.5), (0.25, 0.25), (-0.45, -0.45), pupil=0.72, width=15, smile=-7, gape=4)
WINK = Face(lids=(1, 0), slant=(0.1, -0.1), brows=(-1, 2), width=22, smile=8, gape=8, smirk=3)
DOOM = Face(lids=(0.15, 0.15), slant=(0.5, 0.5), hollow=True, width=27, smile=11, gape=15)


def laugh(step):
    gape, lift = ((7, 0), (14, -1), (21, -3), (15, -1))[step]
    if step == 0:
        return posed(GRIN)
    face = Face(((-0.4, -0.5), (0.5, -0.6)), (0.1, 0), (0.35, 0.3), (step % 3, 1), 0.3, width=25,
                smile=9, gape=gape)
    return posed(face).moved(0, lift)


def jolt(step):
    face = Face(((-0.7, 0.3 - step * 0.5), (0.7, step * 0.5 - 0.6)), (0.45, 0), (0.4, -0.25), (-1, 2), 0.2,
                width=22, smile=-2, gape=9, smirk=(3, -2, 1)[step], grind=step)
    return sheared(posed(face), step, 2)


def search(frame):
    """Each eye hunts by itself; then both find you."""
    left = track(frame, (0, (0, 0.25)), (6, (-1, 0.4)), (16, (-1, 0.4)), (21, (0.2, -1)), (32, (0.2, -1)),
                 (37, (-0.8, 0.9)), (48, (-0.8, 0.9)), (51, (0.3, 0.8)))
    right = track(frame, (4, (0, 0.25)), (9, (1, -0.6)), (23, (1, -0.6)), (28, (1, 0.8)), (38, (1, 0.8)),
                  (43, (-1, -0.3)), (48, (-1, -0.3)), (51, (-0.3, 0.8)))
    hunting = replace(STARE, pupil=0.5, width=9, smirk=2, smile=-2)
    face = track(frame, (0, GRIN), (7, hunting), (48, hunting), (51, STARE), (57, STARE), (72, LEER))
    return posed(replace(face, look=(left, right)))


def sales_pitch(frame):
    """Patter, dancing brows, and a wink with a flash of the gold tooth."""
    talk, waggle = abs(math.sin(frame * 0.55)), math.sin(frame * 0.4)
    patter = Face(looking(waggle * 0.4, 0.2), (0.15, 0.1), (-0.15, -0.15), (1 + 2 * waggle, 1 - 2 * waggle),
                  0.62, width=21 - 6 * talk, smile=7, gape=3 + 12 * talk)
    picture = posed(track(frame, (0, GRIN), (4, patter), (46, patter), (52, WINK)))
    glint(picture, 62, 61, track(frame, (54, 0), (59, 10), (68, 0)))
    return picture.moved(round(track(frame, (0, 0), (4, waggle * 2), (46, waggle * 2), (52, 0))), 0)


WORM_PATH = spline([(69, 50), (72, 54), (81, 48), (82, 35), (70, 29), (54, 33), (52, 45), (50, 55), (52, 65)],
                   steps=10)


def worm(frame):
    """A worm leaves the cracked eye, tours the face and is eaten."""
    nose = min(len(WORM_PATH) + 26, max(0, round(frame * 1.3 - 4 + max(0, frame - 60) * 1.8)))
    x, y = WORM_PATH[min(nose, len(WORM_PATH) - 1)]
    look = tuple(tuple(np.clip([(x - ex) / 14, (y - ey) / 12], -1, 1)) for ex, ey, *_ in EYES)
    waiting = replace(STARE, look=look, pupil=0.45, width=10, gape=1)
    chewing = replace(SWEET, gape=1, smirk=3 * math.sin(frame * 1.2))
    picture = posed(track(frame, (0, GRIN), (6, waiting), (48, waiting), (58, replace(waiting, gape=13)),
                          (68, replace(waiting, gape=9)), (72, chewing)))
    body = WORM_PATH[max(0, nose - 26) : nose]
    if len(body) > 1:
        picture.shade(line(body, 3, 4.4), ROSE, INK)
        for x, y in body[::-3]:
            picture.dots([(x, y), (x, y + 1)], ROSE.dark)
    return picture


def boil(frame):
    """Grinding teeth; the clay reddens from the foot up until the steam blows."""
    picture = posed(replace(track(frame, (0, GRIN), (4, RAGE), (21, RAGE), (23, replace(RAGE, gape=19)),
                                  (27, replace(RAGE, gape=19)), (30, GRIN)), grind=frame % 2 * 2))
    level = round(track(frame, (0, 82), (20, 12), (25, 12), (30, 82)))
    flushed = picture.recoloured({TERRACOTTA: PEPPER})
    hot = (rect(0, level, WIDTH, HEIGHT) | rect(0, level - 4, WIDTH, 4) & dither()).raster(WIDTH, HEIGHT)
    picture.pixels[hot] = flushed.pixels[hot]
    for index, x in enumerate((24, 42, 60, 78) if 18 < frame < 29 else ()):
        age = (frame + index * 2) % 4
        for dx, dy, size in ((0, 3, 0.6), (-2, 0, 0.8), (2, -1, 1)):
            picture.ball(circle(x + dx, 14 - age * 2.5 + dy, (3 + age * 0.6) * size), BONE)
    return picture.moved((frame % 2 * 2 - 1) * (4 < frame < 28), 0)


def weep(frame):
    """Tears of black mud, which keep running when the grin comes back."""
    sob = replace(GRIEF, gape=5 + 3 * math.sin(frame * 1.3))
    picture = posed(track(frame, (0, GRIN), (6, sob), (28, sob), (33, LEER)))
    for x, top, start, speed in ((31, 50, 4, 1.5), (38, 51, 10, 0.5), (73, 51, 6, 1.7), (64, 51, 13, 0.4)):
        end = min(83, top + (frame - start) * speed)
        if end > top:
            tear = line([(x, top), (x, end)], 2) | circle(x + 1, end, 2) | ellipse(x + 1, top, 4, 1.5)
            picture.fill(tear, INK).dot(x, end - 1, VIOLET.light)
    return picture


def spin(frame):
    """One turn of the potter's wheel shows the face it keeps on the other side."""
    turn = track(frame, (0, 0), (9, math.pi), (17, math.pi), (26, 2 * math.pi))
    picture = bare_pot().copy()
    rows, columns = np.mgrid[:HEIGHT, :WIDTH]
    radius = 39 - (rows - 26) * 0.155
    seen = np.arcsin(np.clip((columns + 0.5 - MIDDLE) / radius, -1, 1))
    for face, facing in ((GRIN, 0), (replace(DOOM, slant=(-0.5, -0.5), smile=-9, width=13, gape=19), math.pi)):
        angle = seen - turn + facing
        layer = features(face).pixels[rows, (MIDDLE + radius * np.sin(angle)).astype(int)]
        layer[(np.cos(angle) < 0.05) | ~BELLY.raster(WIDTH, HEIGHT)] = 0
        picture.paste(Picture.of(layer))
    return picture


def split(frame):
    """The pot opens along its crack, and what lives inside looks out."""
    gap = round(track(frame, (12, 0), (18, 2), (24, 2), (34, 11), (70, 11), (74, 0)))
    slack = replace(STARE, look=((-0.5, -1), (0.5, -1)), lids=(0.4, 0.3), pupil=0.4, width=17, smile=-3, gape=9)
    whole = posed(track(frame, (0, GRIN), (12, slack), (73, slack), (76, STARE), (80, STARE), (86, GRIN)))
    if not gap:
        return whole.moved(frame % 2 if 4 < frame < 78 else 0, 0)
    seam = [(56, 0), (56, 14), (51, 24), (55, 33), (49, 44), (54, 54), (50, 66), (55, 74), (52, 88)]
    left = polygon([(0, 0), *seam, (0, HEIGHT)])
    picture = Picture(WIDTH, HEIGHT).fill(rect(34, 18, 36, 60), BLACK)
    for y in (21, 47, 74):
        picture.fill(curve([(36, y - 2), (52, y + 3 - gap / 5), (68, y - 3)]), GUM.mid)
    for index, (x, y, size) in enumerate(((53, 39, 6), (49, 28, 3), (57, 56, 4), (47, 54, 2.6), (50, 67, 3.6),
                                          (58, 28, 2.4), (58, 70, 2))):
        opened = track(frame, (28 + index * 3, 0), (32 + index * 3, 1))
        if opened > 0.2:
            look = track(frame, (50, (math.sin(index * 2 + frame // 7), 0)), (54, (0, 0.6)))
            eyeball(picture, x, y, size + 1, size * opened * 0.8, look, SOUL_RED, 0.7)
    for keep, side in ((left, -1), (EVERYWHERE - left, 1)):
        half = whole.copy().erase(EVERYWHERE - keep)
        half.fill(line(seam, 3) & half.shape(), TERRACOTTA.light).fill(line(seam) & half.shape(), INK)
        picture.paste(half.rotated(-side * gap * 0.25, (MIDDLE, 80)), side * round(gap * 0.6), 0)
    return picture


def sprout(frame):
    """Something grows at last. It does not last."""
    hope = Face(looking(0, -1), (0, 0), (-0.3, -0.3), (2, 1), 0.75, width=6, smile=0, gape=7)
    joy = replace(hope, width=17, smile=7, gape=9)
    loss = replace(GRIEF, look=looking(0.2, -1), width=10, gape=1)
    picture = posed(track(frame, (0, GRIN), (10, GRIN), (16, hope), (34, hope), (42, joy), (58, joy), (70, loss),
                          (84, loss), (88, STARE), (96, STARE), (100, replace(RAGE, gape=20)),
                          (109, replace(RAGE, gape=20)), (114, GRIN)))
    growth, wilt = track(frame, (4, 0), (40, 1)), track(frame, (56, 0), (78, 1))
    if growth > 0.1 and frame < 100:
        x, y = MIDDLE + 8 * wilt, 16 - 11 * growth + 7 * wilt
        colours = mix(PEA, WITHERED, round(wilt * 3) / 3)
        plant = curve([(MIDDLE - 1, 16), (MIDDLE - 1 + wilt * 2, 16 - 7 * growth), (x, y)], 2)
        for heading in (between(25, -50, wilt), between(155, 250, wilt)):
            plant |= petal((x + 0.5, y + 0.5), polar(x, y, 11 * growth - 3 * wilt, heading), 5 * growth - wilt)
        picture.shade(plant, colours, INK)
        if 38 < frame < 56:
            glint(picture, *((36, 6), (68, 8))[frame // 5 % 2], 2 + frame % 5, LAMP.light)
    elif frame >= 100:
        picture.dots([polar(58, 12, (frame - 97) * (1 + turn % 3 / 2), turn) for turn in range(0, 180, 17)],
                     WITHERED.light)
    return picture.moved((frame % 2 * 4 - 2) * (99 < frame < 110), 0)


def soul_hoard():
    """The six souls glitter in its mouth."""
    picture = posed(Face(lids=(0.3, 0.2), slant=(0.45, 0.45), pupil=0.6, width=27, smile=8, gape=19))
    for index, colours in enumerate(SOUL_RAMPS[1:]):
        across = index - 2.5
        small = grid(["lm.mm", "mmmmd", ".mmd.", "..d.."], dml=colours).padded().outlined()
        picture.centre(small, MIDDLE + across * 7, 68 - across * across * 0.6)
    return picture


def poses():
    smug = Face(looking(-0.5, 0.5), (0.55, 0.52), (0.05, -0.05), (-1, 1), width=18, smile=5, gape=1, smirk=4)
    jeer = Face(((0.8, 0), (-0.8, -0.3)), (0.45, 0), (0.3, -0.2), (-1, 2), 0.4, width=21, gape=13, tongue=9)
    sweet = posed(SWEET)
    for x in (27, 77):
        sweet.fill(ellipse(x, 56, 5, 2.5) & dither(), ROSE.light)
    waiting = replace(STARE, look=((0.2, 1), (-0.2, 1)), pupil=0.3, width=26, smile=11, gape=4)
    puzzled = Face(((0.6, 0.7), (-0.2, 0.7)), (0.4, 0), (0.15, -0.35), (-1, 3), 0.3, width=9, smile=-3, gape=5,
                   smirk=-2)
    afraid = Face(((-0.8, -0.2), (0.8, -0.2)), (0, 0), (-0.55, -0.55), (1, 0), 0.17, width=18, smile=-8, gape=13)
    return [posed(smug), posed(jeer), sweet, soul_hoard(), posed(waiting),
            posed(DOOM).recoloured({TERRACOTTA: mix(TERRACOTTA, GUM.dark, 0.55)}),
            glint(posed(WINK), 62, 61, 6), sweat(posed(puzzled), (19, 30)),
            sweat(posed(afraid), (18, 31), (50, 30), (80, 50))]


@sprite(origin="centre")
def spr_OMG_flower_pot_head():
    """The pot in the glasshouse, in front of every other part. Drawn black, it is a silhouette.

    0 a grin, 0-3 the laugh, 4 a soul is torn out, 162-164 a jolt (between idles, and when hurt).
    Idles: 5-86 searching, 87-161 a sales pitch, 165-247 the worm, 248-278 boiling over, 279-323
    weeping, 324-350 the potter's wheel, 351-437 splitting open, 438-552 the sprout.
    Poses: 553 smug, 554 jeering, 555 sweet, 556 hoarding the souls, 557 waiting, 558 deadly,
    559 winking, 560 bewildered, 561 afraid.
    """

    def play(idle, first, last):
        return [idle(frame) for frame in range(last - first + 1)]

    gagging = Face(((0.3, -1.2), (-0.3, -1.2)), (0, 0), (-0.4, -0.4), (1, 0), 0.3, width=13, smile=-2, gape=21)
    return [
        *play(laugh, 0, 3), posed(gagging), *play(search, 5, 86), *play(sales_pitch, 87, 161),
        *play(jolt, 162, 164), *play(worm, 165, 247), *play(boil, 248, 278), *play(weep, 279, 323),
        *play(spin, 324, 350), *play(split, 351, 437), *play(sprout, 438, 552), *poses(),
    ]
