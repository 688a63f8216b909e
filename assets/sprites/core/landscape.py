"""Scenery shared by the slides, the title pictures and the replay cards."""

import math
import random

import numpy as np
from paint import *


def ridge(y, swell, seed, length=40):
    """Everything below a rolling skyline."""
    rng = random.Random(seed)
    a, b = rng.uniform(0, 6), rng.uniform(0, 6)
    return Shape(
        lambda px, py: py
        > y + swell * (np.sin(px / length + a) + 0.4 * np.sin(px / length * 2.7 + b))
    )


def treeline(picture, y, colour, seed, size=7):
    rng = random.Random(seed)
    picture.fill(rect(0, y, picture.width, picture.height), colour)
    for x in range(0, picture.width + size, max(2, size - 2)):
        picture.fill(circle(x, y - rng.uniform(-1, size * 0.7), rng.uniform(0.5, 1) * size), colour)


def dead_tree(picture, x, y, height, colour, seed, lean=90):
    rng = random.Random(seed)

    def bough(start, heading, length, width):
        end = polar(*start, length, heading)
        knee = polar(*start, length / 2, heading + rng.uniform(-16, 16))
        picture.fill(curve([start, knee, end], max(1, width), max(1, width * 0.65)), colour)
        if length > height / 9:
            for side in (-1, 1):
                turn = side * rng.uniform(18, 48)
                bough(end, heading + turn, length * rng.uniform(0.55, 0.75), width * 0.6)

    bough((x, y), lean, height * 0.42, height / 10)


def cloud(picture, x, y, width, colour, rim=None):
    body = union(
        rect(x + dx * width, y + dy, share * width, 4, 2)
        for dx, dy, share in ((0, 0, 1), (0.2, -3, 0.5), (0.45, 3, 0.7))
    )
    picture.fill(body, colour)
    if rim:
        picture.fill(body - body.moved(0, 1), rim)


def mist(picture, y, depth, seed, colour=SPORE.light, opacity=0.13):
    rng = random.Random(seed)
    for _ in range(picture.width // 16):
        width = rng.randrange(30, 80)
        left, top = rng.randrange(-30, picture.width), y + rng.randrange(depth)
        picture.fill(rect(left, top, width, rng.choice((2, 3, 4)), 2), translucent(colour, opacity))


def masonry(picture, shape, seed, tones=STONE, brick=(12, 6), mortar=SLATE.mid):
    rng = random.Random(seed)
    width, height = brick
    wall = Picture(*picture.size, mortar)
    for row, y in enumerate(range(0, picture.height, height)):
        for x in range(-(row % 2) * width // 2, picture.width, width):
            face = rng.choice((tones.dark, tones.mid, tones.mid))
            wall.fill(rect(x, y, width - 1, height - 1), face)
            wall.fill(rect(x, y, width - 2, 1), mix(face, tones.light, 0.7))
    return picture.paste(wall.erase(EVERYWHERE - shape))


def ivy(picture, points, seed, tones=HEDGE, size=5):
    rng = random.Random(seed)
    picture.fill(curve(points), tones.dark)
    for index, spot in enumerate(spline(points, steps=5)):
        tip = polar(*spot, size * rng.uniform(0.8, 1.3), rng.uniform(-60, 40) + 180 * (index % 2))
        picture.shade(petal(spot, tip, size * 0.7), tones)


def gate(picture, x, ground, width, height, lit=True, bars=SLATE.dark):
    """An arched iron gate between two pillars with lamps."""
    half, post = width // 2, max(6, width // 5)
    for dx in range(-half + 2, half, max(4, width // 9)):
        top = ground - height * (0.8 + 0.28 * math.cos(dx / half * math.pi / 2))
        picture.fill(line([(x + dx, ground), (x + dx, top)]), bars)
        picture.fill(star(x + dx + 0.5, top, 3, 1.2, 4), bars)
    for level in (0.12, 0.66):
        picture.fill(rect(x - half, round(ground - height * level), width, 2), bars)
    picture.fill(ring(x, ground - height * 0.39, height * 0.16, 1.5), bars)
    for left in (x - half - post, x + half):
        top, middle = ground - height, left + post / 2
        picture.shade(rect(left, top, post, height), STONE, INK, shadow=post // 4, light=1)
        for y in range(top + 8, ground, 8):
            picture.fill(rect(left, y, post, 1), STONE.dark)
        picture.shade(rect(left - 2, top - 3, post + 4, 4), COBBLE, INK)
        if lit:
            glow(picture, middle, top - 8, post * 2.2, rings=4, strength=0.07)
        picture.shade(rect(middle - 2, top - 11, 5, 7), LAMP if lit else SLATE, INK)
        picture.fill(
            polygon([(middle - 5, top - 11), (middle, top - 16), (middle + 6, top - 11)]), INK
        )


def husk_lantern(picture, x, y, size=4, lit=True):
    """A physalis husk hanging from (x, y)."""
    if lit:
        glow(picture, x, y + size, size * 3.4, strength=0.07)
    husk = circle(x, y + size, size) | polygon(
        [(x - size * 0.8, y + size * 1.5), (x + size * 0.8, y + size * 1.5), (x, y + size * 2.8)]
    )
    picture.fill(husk, ORANGE.mid, INK).fill(
        husk & ellipse(x, y + size * 1.2, size * 0.6, size * 1.3), LAMP.mid
    )
    picture.fill(circle(x, y + size * 1.1, size * 0.36), LAMP.light)


def headstone(picture, x, ground, width, tilt=0, tones=STONE):
    height = width * 1.35
    slab = rect(x - width / 2, ground - height, width, height + width / 2, width / 2.2)
    slab = slab.rotated(tilt, (x, ground)) & rect(0, 0, picture.width, ground)
    picture.shade(slab, tones, INK, light=1)
    for row, share in ((0.62, 0.5), (0.45, 0.36), (0.28, 0.44)):
        words = rect(x - width * share / 2, ground - height * row, width * share, 1)
        picture.fill(words.rotated(tilt, (x, ground)), tones.dark)
    picture.fill(ellipse(x, ground, width * 0.7, 1.6), GRASS.dark)


def reeds(picture, x, ground, height, seed, colour=THICKET.dark, heads=WOOD.dark, count=6):
    rng = random.Random(seed)
    for index in range(count):
        foot, lean = x + rng.uniform(-5, 5), rng.uniform(-0.3, 0.3) * height
        top = ground - height * rng.uniform(0.55, 1)
        if index % 2:
            picture.fill(petal((foot, ground + 4), (foot + lean * 1.5, top), 2.4, lean / 4), colour)
        else:
            picture.fill(
                curve([(foot, ground), (foot + lean / 4, (ground + top) / 2), (foot + lean, top)]),
                colour,
            )
            picture.fill(
                line([(foot + lean, top), (foot + lean * 0.85, top + height / 7)], 2.6), heads
            )


def blossoms(picture, count, seed, area):
    rng = random.Random(seed)
    left, top, width, height = area
    for _ in range(count):
        colour = rng.choice((SUN.mid, ROSE.mid, STARLIGHT, MAGENTA.light))
        flower = grid([".p.", "pcp", ".p.", ".s.", ".s."], p=colour, c=LAMP.light, s=HEDGE.mid)
        picture.paste(flower, left + rng.randrange(width), top + rng.randrange(height))


def fireflies(picture, count, seed, area):
    rng = random.Random(seed)
    left, top, width, height = area
    for _ in range(count):
        x, y = left + rng.randrange(width), top + rng.randrange(height)
        picture.fill(circle(x + 0.5, y + 0.5, 2.4), translucent(LAMP.mid, 0.2)).dot(
            x, y, LAMP.light
        )


def rain(picture, count, seed, colour=COAT.light):
    rng = random.Random(seed)
    for _ in range(count):
        x, y = rng.randrange(picture.width + 4), rng.randrange(-6, picture.height)
        picture.fill(line([(x, y), (x - 2, y + 6)]), translucent(colour, 0.3))
    return picture


def cottage(picture, x, ground, width, colour=NIGHT.dark):
    half = width / 2
    picture.fill(rect(x - half, ground - width * 0.7, width, width), colour)
    eaves = ground - width * 0.65
    picture.fill(
        polygon([(x - half - 2, eaves), (x, eaves - width * 0.6), (x + half + 2, eaves)]), colour
    )
    picture.fill(rect(x + half / 3, eaves - width * 0.55, 2, width / 2), colour)
    picture.fill(rect(round(x - half / 2), round(eaves + 2), 2, 3), SUN.mid)


def sunburst(picture, x, y, colour, count=12, turn=0):
    for index in range(count):
        heading = turn + index * 360 / count
        edges = [polar(x, y, 500, heading + side * 90 / count) for side in (-1, 1)]
        picture.fill(polygon([(x, y), *edges]), colour)


def roof_tiles(picture, top, tones):
    for row, y in reversed(list(enumerate(range(top, picture.height, 7)))):
        for x in range(-(row % 2) * 6, picture.width, 12):
            picture.shade(rect(x, y - 2, 11, 10, 4), tones, INK, shadow=1, light=1)
    picture.shade(rect(-2, top - 3, picture.width + 4, 4), tones, INK)


def stand(picture, figure, x, ground, shadow=True):
    """Puts a figure's feet at (x, ground)."""
    figure = figure.trimmed()
    if shadow:
        drop_shadow(picture, x, ground - 1, figure.width * 0.42, max(2, figure.width / 10))
    picture.paste(figure, x - figure.width // 2, ground - figure.height)


def feathered(picture, depth=6):
    """With its edges dithered away, like a picture in an old book."""
    result = picture.copy()
    for step in range(depth):
        inner = rect(
            step + 1,
            step + 1,
            picture.width - 2 * step - 2,
            picture.height - 2 * step - 2,
            12 - step,
        )
        result.erase((EVERYWHERE - inner) & dither(1 - (step + 0.5) / depth))
    return result
