"""Those whom the Peashooter remembers and imitates. Each origin is where the stem meets the leaves."""

from paint import *

from .peashooter import LINING, hooded_face, inked, leaves, reed, scarf, stem

WAX_POD = ramp("#8a7428", "#ccb440", "#f4e478")
FROST_POD = ramp("#3c6c9c", "#70b4d8", "#c8f2ff")
FROST_PEA = ramp("#68b0a8", "#b0ecd8", "#f0fff8")


def body(picture, x, y, coat, foliage=LEAF):
    """A coat and leaves, the stem's foot at (x, y)."""
    return picture.paste(leaves(foliage), x - 12, y - 5).paste(stem(coat), x - 5, y - 20)


def repeater():
    """The eldest: a wax pod with two tails, and a pipe for each hand."""
    picture = Picture(43, 48)
    reed(picture, (24, 30), (39, 11))
    reed(picture, (25, 34), (40, 19))
    body(picture, 20, 43, BRICK)
    pod = ellipse(20, 15, 10.2, 10)
    pod |= petal((21, 11), (2, 3), 8, 2.5) | petal((16, 15), (1.5, 18), 7, 2.5)
    picture.shade(pod, WAX_POD, outline=INK, shadow=1, light=1)
    for seam, seats in (([(12, 6), (8, 4), (5, 4)], ((10, 5), (7, 3))), ([(9, 14), (6, 14), (4, 16)], ((8, 13), (5, 14)))):
        picture.fill(curve(seam, 2.6), WAX_POD.dark)
        for x, y in seats:
            picture.paste(grid(["lm", "md"], dml=PEA), x, y)
    face = """
        .####..####.
        .####..####.
        ..w#w..w#w..
        ..w#w..w#w..
        ............
        ..#......#..
        ..########..
        ...#wwww#...
        ....####....
        """
    hooded_face(picture, 20, 15, face, rim=WAX_POD.light)
    scarf(picture, 20, 24, COAT)
    for x, y in ((28, 27), (29, 31)):
        picture.ball(circle(x, y, 1.8), PEA, outline=INK)
    return inked(picture)


def gatling_pea():
    """The loud one: a purple pod, goggles, and seven reeds bound into panpipes."""
    picture = Picture(29, 48)
    body(picture, 15, 43, MOSS)
    pod = ellipse(14.5, 12.5, 11, 10) | polygon([(6, 8), (13, 3), (22, 0.8), (20, 5), (22, 8)])
    picture.shade(pod, PLUM, outline=INK, shadow=1, light=1)
    goggles = """
        .OOO....OOO.
        OwbbO##OwbbO
        Ob#bO..Ob#bO
        .OOO....OOO.
        """
    hooded_face(picture, 14.5, 12, "............", rim=PLUM.light)
    picture.paste(grid(goggles, {"#": INK}, O=COPPER.mid, w=WHITE, b=GLASS.light), 8.5, 8)
    picture.fill(ellipse(14.5, 17, 2.4, 1.6), INK)
    for number, length in enumerate((15, 14, 12, 11, 9, 8, 6)):
        x = 4 + number * 3
        picture.fill(rect(x, 20, 2, length), PAPER.light, INK).fill(rect(x + 1, 20, 1, length), PAPER.dark)
        picture.paste(grid(["lm", "md"], dml=PEA), x, 19)
    picture.shade(rect(4, 23, 20, 2), PEPPER, shadow=1, light=0)
    for x in (3, 25.5):
        picture.ball(circle(x, 24, 2), PEA, outline=INK)
    return inked(picture)


def snow_pea():
    """The youngest: a flat frosted pod hung with icicles, and a pipe of ice."""
    picture = Picture(44, 52)
    reed(picture, (30, 38), (39, 9), colours=ICE, joints=())
    body(picture, 25, 47, STEEL, mix(LEAF, FROST_POD, 0.7))
    pod = blob([(32, 27), (35, 19), (33, 11), (26, 6.5), (17, 5.5), (8, 8), (2.5, 14), (8, 14),
                (14, 16), (15.5, 22), (18, 27)])
    for x, length in ((5, 5), (8, 9), (11, 6), (13, 9)):
        picture.shade(polygon([(x - 1.3, 13), (x + 1.5, 13), (x + 0.4, 15 + length)]), ICE)
    picture.shade(pod, FROST_POD, outline=INK, shadow=1, light=1)
    drifts = [(10, 7.5, 2.2), (14, 6, 2.6), (19, 5, 3), (24, 5.5, 3), (28, 7, 2.6), (31, 9, 2)]
    picture.shade(union(circle(*drift) for drift in drifts), ramp("#a8c8e8", "#eaffff", "#ffffff"))
    picture.ball(circle(3.5, 13, 2.4), ICE)
    face = """
        ............
        ..##....##..
        .#w##..#w##.
        .####..####.
        ..##....##..
        rr........rr
        ....#..#....
        .....##.....
        """
    hooded_face(picture, 25, 19, face, FROST_PEA, ICE.light)
    scarf(picture, 25, 28, ROSE)
    picture.shade(line([(20, 29), (17, 33), (14, 34)], 2.4), ROSE)
    picture.ball(circle(32, 35, 1.8), FROST_PEA, outline=INK)
    return inked(picture)


@sprite(origin=(38, 83))
def spr_repeater():
    """86 x 96: the memory ghost."""
    return repeater()


@sprite(origin=(38, 83))
def spr_i_repeater():
    """86 x 96: the copy."""
    return repeater()


@sprite(origin=(29, 83))
def spr_gatling_pea():
    """58 x 96: the memory ghost."""
    return gatling_pea()


@sprite(origin=(29, 83))
def spr_i_gatling_pea():
    """58 x 96: the copy. His pipes fire from 41 above the origin."""
    return gatling_pea()


@sprite(origin=(48, 91))
def spr_snow_pea():
    """88 x 104: the memory ghost."""
    return snow_pea()


@sprite(origin=(48, 91))
def spr_i_snow_pea():
    """88 x 104: the copy."""
    return snow_pea()


@sprite(origin=(50, 130))
def spr_imitater():
    """100 x 140: a mimic vine masked by an ivy leaf, no two leaves alike. Pale, to show when faint."""
    picture = Picture(50, 70)
    pale = mix(LEAF, WHITE, 0.7)
    picture.shade(curve([(25, 66), (19, 56), (29, 46), (22, 36), (25, 26)], 5, 3), pale)
    picture.shade(petal((24, 65), (5, 63), 7, 2) | petal((26, 65), (46, 64), 7, -2), pale)
    borrowed = (
        ((20, 55), star(9, 48, 8, 4), SUN),
        ((29, 47), ellipse(41, 47, 5, 7), CACTUS),
        ((22, 37), petal((14, 38), (2, 27), 8), PLUM),
        ((24, 33), star(42, 31, 7, 4.5, 8), ORANGE),
    )
    for start, leaf, colours in borrowed:
        left, top, right, bottom = leaf.bounds
        picture.fill(line([start, ((left + right) / 2, (top + bottom) / 2)], 1.5), pale.mid)
        picture.shade(leaf, mix(colours, WHITE, 0.6))
        picture.fill(line([start, ((left + right) / 2, (top + bottom) / 2)]) & leaf, colours.dark)
    tips = ((25, 0), (10, 7), (40, 7), (7, 23), (43, 23))
    mask = union(petal((25, 28), tip, 14) for tip in tips)
    picture.shade(mask, mix(PEA, WHITE, 0.7), outline=INK, shadow=1, light=1)
    picture.fill(union(line([(24.5, 28), tip]) for tip in tips) & mask & mask.moved(0, 2), pale.dark)
    picture.fill(ellipse(20, 17, 2.4, 3.2) | ellipse(30, 17, 2.4, 3.2), LINING).dots([(20, 16), (30, 16)], WHITE)
    return inked(picture)
