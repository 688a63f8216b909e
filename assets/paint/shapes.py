"""Unsmoothed regions that a picture can fill or shade.

Coordinates are art pixels and may be fractional. Pixel (0, 0) is the square from (0, 0) to (1, 1),
so circle(8, 8, 8) exactly fills a 16 x 16 picture. Angles are degrees, anticlockwise from the right.
"""

import math

import numpy as np


class Shape:
    """A test on points. Combine shapes with | (either), & (both) and - (without)."""

    def __init__(self, contains, bounds=None):
        self.contains = contains
        self.bounds = bounds  # (left, top, right, bottom) when known; it only saves time.

    def raster(self, width, height):
        """The pixels whose centres are inside, as a boolean array."""
        inside = np.zeros((height, width), bool)
        left, top, right, bottom = self.bounds or (0, 0, width, height)
        left, top = max(0, math.floor(left) - 1), max(0, math.floor(top) - 1)
        right, bottom = min(width, math.ceil(right) + 1), min(height, math.ceil(bottom) + 1)
        if left < right and top < bottom:
            y, x = np.mgrid[top:bottom, left:right] + 0.5
            inside[top:bottom, left:right] = self.contains(x, y)
        return inside

    def __or__(self, other):
        return union([self, other])

    def __and__(self, other):
        bounds = self.bounds or other.bounds
        return Shape(lambda x, y: self.contains(x, y) & other.contains(x, y), bounds)

    def __sub__(self, other):
        return Shape(lambda x, y: self.contains(x, y) & ~other.contains(x, y), self.bounds)

    def _mapped(self, forward, backward):
        bounds = None
        if self.bounds:
            left, top, right, bottom = self.bounds
            bounds = _bounds([forward(x, y) for x in (left, right) for y in (top, bottom)])
        return Shape(lambda x, y: self.contains(*backward(x, y)), bounds)

    def moved(self, dx, dy):
        return self._mapped(lambda x, y: (x + dx, y + dy), lambda x, y: (x - dx, y - dy))

    def scaled(self, sx, sy, about=(0, 0)):
        cx, cy = about
        return self._mapped(
            lambda x, y: (cx + (x - cx) * sx, cy + (y - cy) * sy),
            lambda x, y: (cx + (x - cx) / sx, cy + (y - cy) / sy),
        )

    def mirrored(self, axis_x):
        return self.scaled(-1, 1, (axis_x, 0))

    def rotated(self, degrees, about):
        cx, cy = about

        def turn(angle):
            cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
            return lambda x, y: (
                cx + (x - cx) * cos + (y - cy) * sin,
                cy - (x - cx) * sin + (y - cy) * cos,
            )

        return self._mapped(turn(degrees), turn(-degrees))


EVERYWHERE = Shape(lambda x, y: np.ones(x.shape, bool))
_BAYER = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16


def _bounds(points, margin=0):
    xs, ys = zip(*points)
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def polar(x, y, distance, degrees):
    """The point at a distance and heading from (x, y)."""
    angle = math.radians(degrees)
    return x + distance * math.cos(angle), y - distance * math.sin(angle)


def union(shapes):
    shapes = list(shapes)

    def contains(x, y):
        inside = np.zeros(x.shape, bool)
        for shape in shapes:
            inside |= shape.contains(x, y)
        return inside

    if not shapes or not all(shape.bounds for shape in shapes):
        return Shape(contains)
    return Shape(contains, _bounds([c for s in shapes for c in (s.bounds[:2], s.bounds[2:])]))


def dither(density=0.5):
    """An ordered pattern covering that share of the pixels; 0.5 is a checker. Use with &."""
    return Shape(lambda x, y: _BAYER[(y // 1 % 4).astype(int), (x // 1 % 4).astype(int)] < density)


def rect(left, top, width, height, radius=0):
    """A rectangle, its corners rounded by `radius`."""
    right, bottom = left + width, top + height

    def contains(x, y):
        dx = np.maximum(0, np.maximum(left + radius - x, x - right + radius))
        dy = np.maximum(0, np.maximum(top + radius - y, y - bottom + radius))
        return (x < right) & (y < bottom) & (dx * dx + dy * dy <= radius * radius)

    return Shape(contains, (left, top, right, bottom))


def ellipse(cx, cy, rx, ry):
    return Shape(
        lambda x, y: ((x - cx) * ry) ** 2 + ((y - cy) * rx) ** 2 < (rx * ry) ** 2,
        (cx - rx, cy - ry, cx + rx, cy + ry),
    )


def circle(cx, cy, radius):
    return ellipse(cx, cy, radius, radius)


def ring(cx, cy, radius, width=1):
    return circle(cx, cy, radius) - circle(cx, cy, max(0, radius - width))


def polygon(points):
    points = list(points)

    def contains(x, y):
        inside = np.zeros(x.shape, bool)
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if y1 != y2:
                inside ^= ((y1 > y) != (y2 > y)) & (x < x1 + (y - y1) * (x2 - x1) / (y2 - y1))
        return inside

    return Shape(contains, _bounds(points))


def star(cx, cy, outer, inner, points=5, degrees=90):
    return polygon(
        polar(cx, cy, inner if i % 2 else outer, degrees + i * 180 / points)
        for i in range(2 * points)
    )


def spline(points, closed=False, steps=8):
    """Points along a smooth curve that passes through the given ones."""
    given = np.array(list(points), float)
    ends = (given[-1:], given[:2]) if closed else (given[:1], given[-1:])
    padded = np.concatenate([ends[0], given, ends[1]])
    t = np.arange(steps)[:, None] / steps
    result = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        bend = (2 * a - 5 * b + 4 * c - d) + t * (3 * (b - c) + d - a)
        result.extend(map(tuple, b + t * (c - a + t * bend) / 2))
    return result if closed else result + [tuple(given[-1])]


def blob(points):
    """A smooth closed shape through the points."""
    return polygon(spline(points, closed=True))


def line(points, width=1, end_width=None):
    """Straight strokes through the centres of the given pixels, tapering to `end_width`."""
    points = [(x + 0.5, y + 0.5) for x, y in points]
    widths = np.linspace(width, width if end_width is None else end_width, len(points))

    def contains(x, y):
        inside = np.zeros(x.shape, bool)
        for (x1, y1), (x2, y2), w1, w2 in zip(points, points[1:], widths, widths[1:]):
            dx, dy = x2 - x1, y2 - y1
            t = np.clip(((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy or 1), 0, 1)
            # The nudge settles ties, so that a stroke two wide covers two pixels and not three.
            distance = np.hypot(x - x1 - t * dx - 0.01, y - y1 - t * dy - 0.013)
            inside |= distance <= (w1 + t * (w2 - w1)) / 2
        return inside

    return Shape(contains, _bounds(points, widths.max()))


def curve(points, width=1, end_width=None):
    """Like `line`, but smooth: stems, vines, tendrils."""
    return line(spline(points), width, end_width)


def petal(base, tip, width, bend=0):
    """A pointed leaf or petal from base to tip, its middle pushed sideways by `bend`."""
    (x1, y1), (x2, y2) = base, tip
    length = math.hypot(x2 - x1, y2 - y1) or 1
    nx, ny = (y2 - y1) / length, (x1 - x2) / length

    def edge(t, side):
        swell = math.sin(math.pi * t)
        offset = side * width / 2 * abs(swell) ** 0.8 + bend * swell
        return x1 + (x2 - x1) * t + nx * offset, y1 + (y2 - y1) * t + ny * offset

    return polygon([edge(i / 10, 1) for i in range(10)] + [edge(1 - i / 10, -1) for i in range(10)])
