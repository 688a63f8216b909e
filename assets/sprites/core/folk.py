"""The garden's people as the old tale remembers them, drawn at any size."""

from paint import *

SKIN = Ramp(ZOMBIE.mid, ZOMBIE.light, mix(ZOMBIE.light, BONE.light, 0.4))


class Sketch:
    """A picture drawn in its own units and enlarged before it is turned into pixels."""

    def __init__(self, width, height, scale):
        self.scale = scale
        self.picture = Picture(round(width * scale) + 2, round(height * scale) + 2)

    def _placed(self, shape):
        return shape.scaled(self.scale, self.scale).moved(1, 1)

    def fill(self, shape, colour, outline=None):
        self.picture.fill(self._placed(shape), colour, outline)
        return self

    def shade(self, shape, tones, outline=INK):
        self.picture.shade(self._placed(shape), tones, outline)
        return self

    def ball(self, shape, tones, outline=INK):
        self.picture.ball(self._placed(shape), tones, outline)
        return self


def face(sketch, x, y, mood):
    """Eyes and a mouth about (x, y): "glad", "cross", "sad" or "asleep"."""
    for side in (-1, 1):
        eye = x + side * 3
        if mood == "asleep":
            sketch.fill(rect(eye - 1.5, y - 1, 3, 1), INK)
        else:
            sketch.fill(rect(eye - 1, y - 2, 2, 3), INK).fill(rect(eye - 1, y - 2, 1, 1), WHITE)
        if mood in ("cross", "sad"):
            slope = side if mood == "sad" else -side
            sketch.fill(line([(eye - 2, y - 4 - slope * 0.8), (eye + 1, y - 4 + slope * 0.8)]), INK)
    if mood == "glad":
        sketch.fill(ellipse(x, y + 2, 2.6, 2.8) & rect(x - 3, y + 2, 6, 4), INK)
        sketch.fill(rect(x - 1, y + 4, 2, 1), ROSE.mid)
    elif mood == "cross":
        sketch.fill(rect(x - 2, y + 2, 4, 3), INK).fill(rect(x - 2, y + 2, 4, 1), WHITE)
    else:
        sketch.fill(rect(x - 1, y + 3, 2, 1), INK)


def buried_head(sketch, x, y, mood):
    sketch.shade(rect(x - 8, y - 8, 16, 15, 6.4), SKIN)
    if mood == "asleep":
        for left in (x - 6, x + 2):
            sketch.fill(rect(left, y - 1, 4, 1), INK)
    else:
        sketch.fill(circle(x - 3.5, y - 1.5, 3.2), BONE.light).fill(
            circle(x + 4, y - 1, 2.2), BONE.light
        )
        sketch.fill(rect(x - 4, y - 2, 2, 2, 0.6), INK).fill(
            rect(x + 3.6, y - 1.6, 1.3, 1.3, 0.4), INK
        )
        if mood in ("cross", "sad"):
            low, high = (y - 3.6, y - 6) if mood == "cross" else (y - 6, y - 3.6)
            sketch.fill(
                line([(x - 7, high), (x - 2, low)], 1.4)
                | line([(x + 1.5, low), (x + 6, high)], 1.4),
                INK,
            )
    if mood in ("cross", "yawn"):
        sketch.fill(ellipse(x, y + 4, 3, 2), INK).fill(
            ellipse(x - 0.5, y + 5.2, 1.5, 0.7), ROSE.dark
        )
    elif mood == "glad":
        sketch.fill(curve([(x - 4, y + 2.6), (x - 0.5, y + 4), (x + 3, y + 2.6)]), INK)
    else:
        sketch.fill(rect(x - 4, y + 4, 7, 1), INK)
    sketch.fill(polygon([(x + 0.8, y + 5.4), (x + 1.8, y + 1.8), (x + 2.8, y + 5.4)]), WHITE)


def buried(mood="glad", coat=WITHERED, hands=((5, 32), (27, 32)), hat=None, scale=1):
    """One of the buried, 32 x 44, with the hands where they are wanted."""
    sketch = Sketch(34, 44, scale)
    for x, tones in ((11, ZOMBIE), (18, WOOD)):
        sketch.shade(rect(x, 35, 4, 7), SLATE).shade(rect(x - 1, 41, 6, 3, 1), tones)
    for shoulder, hand in zip(((11, 24), (21, 24)), hands):
        sketch.shade(line([shoulder, hand], 3.6), coat).shade(
            circle(hand[0] + 0.5, hand[1] + 0.5, 2.2), ZOMBIE
        )
    hem = [(24, 37), (21, 35), (19, 38), (16, 35), (13, 38), (9, 36)]
    sketch.shade(polygon([(11, 21), (22, 21), *hem]), coat)
    sketch.fill(rect(18, 29, 3, 3), coat.light).fill(
        rect(16, 24, 1, 1) | rect(16, 28, 1, 1), GOLD.mid
    )
    buried_head(sketch, 16, 15, mood)
    if hat == "straw":
        sketch.shade(rect(10, 1, 12, 7, 3), SAND).shade(ellipse(16, 7.5, 13, 2), SAND)
        sketch.fill(rect(10, 4, 12, 1.5), ROSE.dark)
    elif hat == "shawl":
        sketch.shade(ellipse(16, 13, 10.5, 9.5) - rect(8.5, 9, 15, 20, 4), PLUM)
    else:
        sketch.fill(line([(14, 7), (12, 4)]) | line([(17, 7), (18, 3)]), INK)
    return sketch.picture


def yawning_imp():
    """Imp from the waist up, stretching; 112 x 100."""
    picture = Picture(112, 100)
    for arm in ([(42, 76), (22, 62), (14, 38)], [(70, 76), (90, 60), (96, 32)]):
        x, y = arm[-1]
        picture.shade(curve(arm, 14, 11), COAT, INK).shade(rect(x - 6, y - 3, 14, 5, 2), COAT, INK)
        picture.shade(rect(x - 6, y - 15, 13, 13, 5), SKIN, INK)
        picture.fill(union(rect(x + dx, y - 14, 1, 4) for dx in (-3, 0, 3)), ZOMBIE.dark)
    picture.shade(blob([(40, 68), (72, 68), (77, 86), (76, 106), (36, 106), (35, 86)]), COAT, INK)
    picture.fill(line([(59, 76), (60, 100)]), COAT.dark).ball(circle(65, 87, 2.6), GOLD, INK)
    picture.shade(blob([(44, 72), (54, 73), (53, 86), (55, 96), (45, 95), (45, 84)]), SCARF, INK)
    picture.shade(curve([(38, 66), (46, 71), (64, 71), (73, 65)], 9), SCARF, INK)
    skull = blob([(55, 12), (76, 18), (84, 38), (78, 58), (57, 67), (35, 59), (27, 39), (34, 19)])
    picture.shade(skull, SKIN, INK, shadow=5, light=2)
    for tip in ((44, 22), (52, 25), (60, 21), (47, 4), (57, 2)):
        picture.shade(petal((52, 13), tip, 6, 1), VIOLET, INK)
    picture.fill(circle(44, 38, 11), ZOMBIE.mid).ball(
        circle(44, 37, 10), BONE._replace(mid=BONE.light, dark=BONE.mid)
    )
    picture.fill(circle(46, 39, 4.4), INK).fill(rect(44, 37, 2, 2), WHITE)
    picture.fill(circle(44, 37, 10.5) & rect(0, 0, 112, 34), ZOMBIE.mid).fill(
        line([(33, 34), (54, 33)], 1.6), INK
    )
    picture.fill(curve([(62, 37), (68, 40), (75, 36)], 2), INK).ball(ellipse(77, 42, 1.8, 2.8), ICE)
    picture.fill(
        line([(66, 21), (75, 28)]) | line([(67, 25), (70, 22)]) | line([(71, 28), (74, 25)]),
        ZOMBIE.dark,
    )
    picture.dots([(57, 45), (60, 45)], ZOMBIE.dark).fill(ellipse(57, 56, 8, 7.5), INK).ball(
        ellipse(56, 61, 4.6, 2.6), ROSE
    )
    picture.shade(curve([(63, 59), (64, 55), (62, 50)], 4, 1), BONE._replace(mid=WHITE))
    picture.shade(ellipse(69, 15, 8, 3.4).rotated(-22, (69, 15)), SOIL, INK).shade(
        curve([(69, 13), (70, 8), (73, 5)], 2), LEAF, INK
    )
    return picture.shade(petal((73, 6), (85, 2), 6), LEAF, INK)


def _stalk(sketch, x, top, ground, raised):
    sketch.shade(curve([(x, top), (x - 1.5, (top + ground) / 2), (x, ground - 1)], 2.4), LEAF)
    for side in (-1, 1):
        sketch.shade(petal((x, ground - 1), (x + side * 11, ground - 4), 4.5), LEAF)
        sketch.shade(petal((x, top + 14), (x + side * 14, top + (7 if raised else 19)), 4), LEAF)


def bloom(mood="glad", petals=SUN, scale=1):
    sketch = Sketch(34, 52, scale)
    _stalk(sketch, 17, 19, 51, mood != "sad")
    sketch.fill(star(17, 16, 15, 11, 12, 15), petals.dark, INK)
    for heading in range(0, 360, 30):
        sketch.shade(petal(polar(17, 16, 5, heading), polar(17, 16, 16, heading), 5), petals, None)
    sketch.shade(circle(17, 16, 8.6), Ramp(SEED.mid, SEED.light, WALNUT.light), SEED.dark)
    face(sketch, 17, 16, mood)
    sketch.picture = sketch.picture.outlined()
    return sketch.picture


def pea_pod(mood="glad", scale=1):
    sketch = Sketch(32, 50, scale)
    _stalk(sketch, 16, 20, 49, mood != "sad")
    sketch.shade(petal((14, 35), (20, 0), 19, -2), POD).fill(
        petal((15, 31), (18, 6), 13, -1), POD.dark
    )
    sketch.shade(circle(16, 18, 7), PEA)
    face(sketch, 16, 18, mood)
    return sketch.picture


def prickly_pear(mood="glad", scale=1):
    sketch = Sketch(38, 46, scale)
    for x, turn in ((7, 35), (31, -35)):
        sketch.shade(ellipse(x, 26, 4.5, 7.5).rotated(turn, (x, 26)), CACTUS)
    sketch.shade(ellipse(19, 35, 9, 11), CACTUS)
    for x, y in ((12, 6), (19, 3.5), (26, 6)):
        sketch.ball(ellipse(x, y, 2.4, 3.2), MAGENTA)
    sketch.shade(ellipse(19, 16, 10, 10.5), CACTUS)
    for x, y in (
        (5, 23),
        (8, 28),
        (31, 24),
        (15, 32),
        (22, 31),
        (19, 37),
        (14, 39),
        (23, 40),
        (19, 8),
    ):
        sketch.fill(rect(x, y, 1, 1.6), BONE.light)
    face(sketch, 19, 17, mood)
    return sketch.picture


def toadstool(mood="glad", cap=ORANGE, scale=1):
    sketch = Sketch(24, 24, scale)
    sketch.shade(rect(6, 8, 12, 16, 4), PAPER).shade(
        ellipse(12, 10, 12, 9) & rect(0, 0, 24, 10.5), cap
    )
    sketch.fill(circle(8, 5, 1.6) | circle(16, 6, 1.3), PAPER.light)
    face(sketch, 12, 16, mood)
    return sketch.picture


def watering_can(scale=1):
    sketch = Sketch(24, 15, scale)
    sketch.shade(ring(5, 8, 5, 1.6), STEEL).shade(line([(13, 11), (20, 4)], 2), STEEL)
    sketch.shade(ellipse(21.5, 3.5, 1.6, 3).rotated(40, (21.5, 3.5)), COPPER)
    sketch.shade(rect(5, 4, 10, 10, 1.5), STEEL).fill(rect(5, 7, 10, 1), STEEL.dark)
    return sketch.picture


def reaching_hand(scale=1):
    """Imp's hand and cuff, 16 x 24, pointing up."""
    sketch = Sketch(17, 24, scale)
    fingers = [((6, 10), (3, 3)), ((7.5, 9), (7, 1)), ((9, 10), (11, 2)), ((10, 12), (14, 8))]
    hand = union(
        [rect(6, 12, 5, 8), circle(8.3, 11, 4), *(line(finger, 2.2) for finger in fingers)]
    )
    sketch.shade(hand, SKIN).shade(rect(4.5, 17, 8, 7), COAT)
    sketch.fill(circle(10, 19.5, 0.8), GOLD.mid)
    return sketch.picture
