"""Rounded, weathered shading for the boiler, and the fittings that recur all over it."""

import math
import random

import numpy as np
from paint import *
from paint.picture import grown, shifted

ROOT = ramp("#4a3448", "#86685c", "#b89c7c")
BRASS = ramp("#6c4428", "#a87c34", "#dcb858")
CAST_IRON = ramp("#26243c", "#44465e", "#6c7490")
VERDIGRIS = ramp("#24463a", "#3c7c6c", "#6cb498")
OLD_COPPER = mix(COPPER, INK, 0.18)
BILE = ramp("#3f7d3a", "#a4d83c", "#f0ffb0")  # The boiler burns green.
GUM = ramp("#38122c", "#7c1c34", "#c04858")

_LIGHT = np.array([-0.42, -0.66, 0.62])


def _blurred(field):
    for axis in (0, 1):
        field = (np.roll(field, 1, axis) + 2 * field + np.roll(field, -1, axis)) / 4
    return field


def _brightness(mask, depth):
    """How squarely each pixel faces the light, when the mask's edge is rounded over `depth`."""
    inside, distance = np.pad(mask, 3, mode="edge"), 0.0
    for step in range(depth):
        distance = distance + inside
        inside = ~grown(~inside, corners=True) if step % 2 else ~grown(~inside)
    height = _blurred(_blurred(depth * np.sqrt(1 - (1 - distance / depth) ** 2)))
    dy, dx = np.gradient(height)
    facing = (-dx * _LIGHT[0] - dy * _LIGHT[1] + _LIGHT[2]) / np.sqrt(dx * dx + dy * dy + 1)
    return facing[3:-3, 3:-3]


def sculpt(picture, shape, material, depth=3, gloss=False, grain=0.0, outline=INK):
    """A solid with edges rounded over `depth` pixels, casting a shadow on what lies under it."""
    mask = shape.raster(*picture.size)
    if outline:
        under = shifted(grown(mask), 1, 2) & picture.solid
        picture.pixels[under, :3] = picture.pixels[under, :3] * 0.6 + np.array(INK[:3]) * 0.4
        picture.pixels[grown(mask)] = outline
    light = _brightness(mask, depth)
    light += np.random.default_rng(int(mask.sum())).uniform(-grain, grain, mask.shape)
    if depth > 4:
        light += np.where(dither().raster(*picture.size), 0.025, -0.025)
    tones = [(-9, mix(material.dark, INK, 0.45)), (0.02, material.dark), (0.42, material.mid),
             (0.8, material.light)]
    if gloss:
        tones.append((0.965, mix(material.light, WHITE, 0.55)))
    for threshold, colour in tones:
        picture.pixels[mask & (light > threshold)] = colour
    return picture


def rivets(picture, points, material=CAST_IRON):
    for x, y in points:
        picture.dot(x, y, mix(material.light, WHITE, 0.3)).dot(x + 1, y + 1, INK)
        picture.dot(x + 1, y, material.mid).dot(x, y + 1, material.dark)
    return picture


def _crosswise(path, index, reach):
    """The two points `reach` to either side of a path's point."""
    (x1, y1), (x2, y2) = path[max(0, index - 1)], path[min(len(path) - 1, index + 1)]
    heading = math.degrees(math.atan2(y1 - y2, x2 - x1))
    return polar(*path[index], reach, heading + 90), polar(*path[index], reach, heading - 90)


def pipe(picture, points, width, material=OLD_COPPER, collars=(), collar=BRASS):
    """A bent pipe, with a collar at each given share of its length."""
    path = spline(points)
    sculpt(picture, line(path, width), material, max(2, round(width / 2)), gloss=True)
    for share in collars:
        ends = _crosswise(path, round(share * (len(path) - 1)), width / 2)
        sculpt(picture, line(ends, 2.5 + width / 7), collar, 2, gloss=True)
    return picture


def hose(picture, points, width, material=CAST_IRON, pitch=3):
    """A ribbed rubber hose."""
    path = spline(points, steps=40)
    body = line(path[::5] + path[-1:], width)
    sculpt(picture, body, material, max(2, round(width / 2)))
    travelled = 0
    for index in range(1, len(path)):
        travelled += math.dist(path[index - 1], path[index])
        if travelled >= pitch:
            travelled -= pitch
            picture.fill(line(_crosswise(path, index, width)) & body, translucent(INK, 0.5))
    return picture


def root(picture, points, width, material=ROOT, hairs=0, end_width=1):
    """A tapering root with `hairs` crooked rootlets."""
    path = spline(points)
    rng = random.Random(str(points))
    parts = [line(path, width, end_width)]
    for _ in range(hairs):
        index = rng.randrange(len(path) // 4, len(path) - 1)
        reach = width * (1 - index / len(path)) / 2 + rng.uniform(2, 4)
        knee = rng.choice(_crosswise(path, index, reach))
        tip = knee[0] + rng.uniform(-3, 4), knee[1] + rng.uniform(1, 6)
        parts.append(curve([path[index], knee, tip], 2, 1))
    return sculpt(picture, union(parts), material, max(2, round(width / 2)), grain=0.12)


def gauge(picture, x, y, radius, needle):
    """A pressure gauge whose needle points at `needle` degrees."""
    sculpt(picture, circle(x, y, radius), BRASS, 2, gloss=True)
    dial = circle(x, y, radius - 1.6)
    picture.fill(dial, PAPER.mid).fill(dial - dial.moved(1, 1), PAPER.dark)
    danger = polygon([(x, y), polar(x, y, radius * 2, 55), polar(x, y, radius * 2, -25)])
    picture.fill(dial & danger - circle(x, y, radius * 0.35), PEPPER.mid)
    if radius > 5:
        picture.dots([polar(x, y, radius - 2.5, turn) for turn in (90, 130, 170, 210)], INK)
    return picture.fill(line([(x - 0.5, y - 0.5), polar(x - 0.5, y - 0.5, radius - 2.5, needle)]), INK)


def valve(picture, x, y, radius):
    spokes = [line([polar(x - 0.5, y - 0.5, radius - 1, turn + half) for half in (0, 180)])
              for turn in (0, 90)]
    sculpt(picture, union([ring(x, y, radius, 2), *spokes]), PEPPER, 2)
    return picture.fill(circle(x, y, 1.5), BRASS.light)


def stain(picture, shape, colour, seed, count, area):
    """Dithered patches of rust or moss, kept to `shape`."""
    rng = random.Random(seed)
    left, top, width, height = area
    for _ in range(count):
        x, y, size = left + rng.random() * width, top + rng.random() * height, rng.uniform(1.5, 3)
        patch = circle(x, y, size * 0.6) | (ellipse(x, y + 1, size, size * 1.5) & dither())
        picture.fill(patch & shape, colour)
    return picture


def eyeball(picture, x, y, rx, ry, look=(0, 0), iris=BILE, pupil=0.5):
    """A bloodshot eye. `look` runs from -1 to 1 on each axis; `pupil` is the iris's share."""
    white = ellipse(x, y, rx, ry)
    picture.fill(white, mix(BONE.dark, ROSE.dark, 0.3), INK)
    picture.fill(white & white.moved(-0.8, -1.3), BONE.light)
    if rx > 5:
        for turn in (20, 75, 150, 205, 255, 320):
            vein = [polar(x - 0.5, y - 0.5, rx * share, turn + bend)
                    for share, bend in ((1.2, 0), (0.85, 7), (0.68, -5))]
            picture.fill(line(vein) & white, ROSE.mid)
    x, y = round(x + look[0] * rx * 0.55), round(y + look[1] * ry * 0.55)
    radius = max(1.2, min(rx, ry) * pupil)
    disc = circle(x, y, radius) & white
    if radius < 2.2:
        return picture.fill(disc, INK)
    picture.fill(disc, iris.dark).fill(circle(x, y + 0.5, radius - 0.9) & white, iris.mid)
    picture.fill(circle(x, y, radius * 0.52) & white, INK)
    return picture.fill(rect(round(x - radius * 0.5), round(y - radius * 0.5), 1, 1) & white, WHITE)
