"""Marigold, the stage magician: a pom-pom of ruffles under a top hat, and a cape of leaves."""

from paint import *

HAT = ramp("#2c1c4c", "#4a2870", "#8048b0")
FRILL = ramp("#d0a878", "#ffe8b0", "#ffffff")
SKIN = ramp("#f0b050", "#ffdc90", "#fff4c8")
X, Y = 36, 50  # The middle of the bloom in the head's and the petals' pictures.
HEAD_ORIGIN = (72, 132)

EYES = {
    "open": ["#.....", ".####.", "#wo##.", "#w###.", "#w#p#.", ".wppw."],
    "shut": ["......", "......", "......", "#....#", ".####.", "#.#..."],
    "wink": ["......", "......", "..##..", ".#..#.", "#....#", "......"],
    "low": ["......", "......", "######", "#w###.", ".w#p#.", "..ww.."],
    "star": ["#.##..", ".#pp#.", "#poop#", "#poop#", ".#pp#.", "..##.."],
}
MOUTHS = {
    "smirk": ["........#", "..#....#.", "...####.."],
    "grin": ["#########", "#ooooooo#", ".##rrr##.", "..#####.."],
    "small": [".........", "...###...", "..#...#.."],
    "laugh": ["#########", "#ooooooo#", "#########", ".##rrr##.", ".#rrrrr#.", "..#####.."],
}


def ruffles(picture, radius, count, size, tones, crease, turn=0):
    """A ring of crinkled petals, paler toward the light."""
    for index in range(count):
        heading = turn + index * 360 / count
        spot = polar(X, Y, radius, heading)
        lobes = union(
            circle(*polar(*spot, size * 0.5, heading + fan), size * 0.62) for fan in (-75, 0, 75)
        )
        lit = 70 < heading % 360 < 200
        picture.fill(lobes, tones.light if lit else tones.mid, crease)
        picture.fill(lobes & circle(X, Y, radius), tones.mid if lit else tones.dark)


def top_hat(tilt, x, y):
    picture = Picture(72, 84)

    def worn(shape):
        return shape.moved(x, y).rotated(tilt, (x, y))

    crown = polygon([(-9, -14), (9, -14), (7, 0), (-7, 0)])
    picture.shade(worn(crown), HAT, shadow=3, light=2).shade(
        worn(crown & rect(-9, -6, 18, 4)), MAGENTA
    )
    picture.shade(worn(ellipse(0, 0, 14, 2.6)), HAT)
    return picture.fill(worn(star(4, -5, 3.6, 1.6)), GOLD.light).outlined()


def head(left_eye, right_eye, mouth, hat):
    picture = Picture(72, 84)
    picture.fill(circle(X, Y, 19), ORANGE.dark)
    ruffles(picture, 18, 15, 4.6, ORANGE, PEPPER.dark)
    ruffles(picture, 13.5, 13, 4, Ramp(ORANGE.mid, ORANGE.light, SUN.light), ORANGE.dark, 10)
    picture.shade(ellipse(X, Y + 0.5, 12, 11), SKIN, ORANGE.dark, shadow=2, light=1)
    legend = {"#": INK, "w": BONE.light, "o": WHITE, "p": MAGENTA.mid, "r": ROSE.mid}
    picture.paste(grid(EYES[left_eye], legend), X - 9, Y - 5)
    picture.paste(grid(EYES[right_eye], legend).mirrored(), X + 3, Y - 5)
    picture.paste(grid(MOUTHS[mouth], legend), X - 5, Y + 3)
    picture.paste(grid([".d.", "ddd", ".d."], d=PLUM.mid), X + 6, Y + 2)
    picture.fill(rect(X - 10, Y + 2, 3, 1), ROSE.mid)
    brow = {"small": (-6, -8), "laugh": (-9, -7)}.get(mouth, (-7, -8))
    arch = line([(X - 8, Y + brow[0]), (X - 4, Y + brow[1])])
    picture.fill(arch | arch.mirrored(X), ORANGE.dark)
    return picture.paste(top_hat(*hat))


@sprite(origin=HEAD_ORIGIN)
def spr_marigold_battle_head():
    """Stands 49 above the leaves, in front of the petals; the origin is under her chin.

    Her path lifts the origin to y 101, so the hat of frames 1 and 3 reaches no higher than that.

    Frames: 0 poised, eyes shut; 1 the performer's wink; 2 lonely; 3 laughing, starry-eyed.
    """
    return [
        head("shut", "shut", "smirk", (10, 32, 29)),
        head("open", "wink", "grin", (-16, 43, 33)),
        head("low", "low", "small", (24, 27, 34)),
        head("star", "star", "laugh", (-10, 40, 32)),
    ]


@sprite(origin=HEAD_ORIGIN)
def spr_marigold_battle_petal():
    """The outer frill, at the head's place and behind head and leaves. Pale, to take any tint."""
    picture = Picture(72, 84).fill(circle(X, Y, 24), FRILL.dark)
    ruffles(picture, 23.5, 18, 5, FRILL, mix(FRILL.dark, INK, 0.35), 4)
    return picture.erase(
        circle(X, Y, 17) | rect(0, Y + 19, 72, 20) & ellipse(X, Y + 30, 20, 14)
    ).outlined()


@sprite(origin=(80, 72))
def spr_marigold_battle_leaves():
    """Her cape, waistcoat, wand and cards; the anchor. Between the petals and the head in depth."""
    picture, x = Picture(84, 48), 40
    for reach, drop in ((24, 39), (17, 44), (8, 46)):
        for side in (-1, 1):
            base, tip = (x + side * 3, 17), (x + side * reach, drop)
            picture.shade(petal(base, tip, 9, side * 2), POD, INK)
            picture.fill(line([base, (x + side * reach * 0.85, drop - 5)]), POD.dark)
    picture.shade(curve([(x, 32), (x - 1, 40), (x + 1, 45)], 3), LEAF, INK)
    picture.shade(
        polygon(
            [(x - 7, 16), (x + 7, 16), (x + 5, 31), (x + 7, 38), (x, 34), (x - 7, 38), (x - 5, 31)]
        ),
        PLUM,
        INK,
    )
    picture.fill(polygon([(x - 4, 16), (x + 4, 16), (x, 29)]), BONE.light).dots(
        [(x, 29), (x, 32)], GOLD.light
    )
    for side, hand in ((-1, (x - 29, 21)), (1, (x + 28, 24))):
        picture.shade(curve([(x + side * 7, 22), (x + side * 18, 29), hand], 3.2, 2.4), LEAF, INK)
    picture.fill(line([(12, 25), (6, 8)], 2), HAT.light, INK).fill(
        line([(7, 11), (6, 8)], 2), WHITE
    )
    picture.fill(star(6, 6, 5, 2), GOLD.light, INK)
    for turn, pip in ((24, INK), (-6, SCARF.mid), (-36, SCARF.mid)):
        picture.fill(rect(66, 11, 6, 10).rotated(turn, (69, 25)), WHITE, INK)
        picture.fill(star(69, 15, 2.2, 1.2, 4).rotated(turn, (69, 25)), pip)
    picture.ball(circle(11.5, 21.5, 3.2), STEEL, INK).ball(circle(68.5, 24, 3.2), STEEL, INK)
    bow = polygon([(x, 22), (x - 6, 19), (x - 6, 25)])
    return picture.shade(bow | bow.mirrored(x), MAGENTA, INK).fill(circle(x, 22, 1.6), GOLD.mid)


def whole(frame=1):
    """The three layers together, 84 x 104."""
    picture = Picture(84, 104).paste(spr_marigold_battle_petal(), 4, 2)
    return picture.paste(spr_marigold_battle_leaves(), 0, 56).paste(
        spr_marigold_battle_head()[frame], 4, 2
    )
