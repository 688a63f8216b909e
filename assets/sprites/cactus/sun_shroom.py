"""The Sun Shroom: a small chanterelle with glowing gills."""

from paint import *

STALK = ramp("#d89c54", "#f8dc98", "#fff4d0")

FRIENDLY = """
    ............
    ..##....##..
    .#w##..#w##.
    .####..####.
    ..##....##..
    pp..####..pp
    ....#rr#....
    .....##.....
    """
BRAVE = """
    .##......##.
    ...##..##...
    .#w#....#w#.
    .####..####.
    ..##....##..
    pp..####..pp
    ...#rrrr#...
    ...######...
    """
FLINCHING = """
    ............
    .##......##.
    ...##..##...
    .##......##.
    b..........b
    ...######...
    ...#wwww#...
    ...######...
    """
STRICKEN = """
    ..##....##..
    .#ww#..#ww#.
    .#w##..##w#.
    .#ww#..#ww#.
    .b##....##b.
    .b...##...b.
    .b..#rr#..b.
    ....#rr#....
    .....##.....
    """
WORRIED = """
    ...#....#...
    .##......##.
    ............
    ..w#....w#..
    ..##....##..
    ..##....##..
    pp........pp
    .....##.....
    ....#..#....
    """
FRIGHTENED = """
    ...##..##..b
    .##......#bb
    ..........bb
    .####..####.
    .##ww..##ww.
    .##bb..##bb.
    ............
    ...#.##.#...
    ....#..#.#..
    """
FLEEING = """
    ............
    ............
    ##...##.....
    ..#.#.......
    ##...##bb...
    ........bbb.
    ..###.......
    ..#r#.......
    ..###.......
    """


def shroom(face, hands, feet=((15, 33.5), (23, 33.5)), lean=0):
    """`hands` are the tips of the two arms; `lean` tips the cap, in degrees."""
    picture = Picture(38, 36)

    def tipped(shape):
        return shape.rotated(lean, (19, 20))

    for x, y in feet:
        picture.shade(ellipse(x, y, 3, 1.7), ORANGE)
    for shoulder, hand in zip(((13, 25), (24, 25)), hands):
        picture.shade(line([shoulder, hand], 2.6), STALK, shadow=1, light=0)
    stalk = blob([(10, 15), (19, 13), (28, 15), (26.6, 22), (26, 29), (23, 32.4), (15, 32.4), (12, 29), (11.4, 22)])
    picture.shade(stalk, STALK, shadow=1, light=1)

    gills = tipped(polygon([(2.5, 9), (35.5, 9), (31, 14), (26.5, 19), (23, 17.4), (15, 17.4), (11.5, 19), (7, 14)]))
    picture.fill(gills, LAMP.light)
    for step in range(-4, 5):
        picture.fill(tipped(line([(18.5 + step * 3.7, 9), (18.5 + step * 1.8, 18)])) & gills, SUN.mid)
    lobes = [(5, 8.4, 4), (11, 9, 4.4), (19, 9.4, 5), (27, 9, 4.4), (33, 8.2, 4)]
    cap = ellipse(19, 6.4, 15, 4.2) | union(ellipse(x, y, r, 2.4) for x, y, r in lobes)
    picture.shade(tipped(cap), ramp(ORANGE.mid, SUN.mid, SUN.light), shadow=2, light=1)
    picture.fill(tipped(ellipse(19, 5.6, 8, 1.7)), ORANGE.mid)
    picture.fill(tipped(ellipse(18, 5.2, 5.5, 1)), ORANGE.dark)

    features = grid(face, {"#": INK}, w=WHITE, p=ROSE.light, r=ROSE.mid, b=COLD.mid)
    picture = picture.paste(features, 13, 20).outlined()
    return picture.dots([(3, 17), (34, 19), (6, 21)], LAMP.mid)


@sprite(origin=(38, 42))
def spr_sun_shroom_battle():
    """76 x 72, also the portrait in the bridge talk. The feet are 28 below the origin.

    Faces: 0 friendly, 1 brave, 2 flinching, 3 stricken, 4 worried, 5 frightened, 6 running away left.
    """
    return [
        shroom(FRIENDLY, ((9, 29), (31, 21)), lean=4),
        shroom(BRAVE, ((6, 24), (31, 24)), feet=((13, 33.5), (25, 33.5))),
        shroom(FLINCHING, ((8, 20), (29, 20)), lean=-5),
        shroom(STRICKEN, ((7, 27), (30, 27))),
        shroom(WORRIED, ((10, 30), (27, 30)), lean=-3),
        shroom(FRIGHTENED, ((11, 29), (26, 29)), feet=((16.5, 33.5), (21.5, 33.5)), lean=3),
        shroom(FLEEING, ((7, 23), (30, 28)), feet=((11, 33), (28, 31)), lean=7),
    ]
