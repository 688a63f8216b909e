"""The Peashooter: a lean night watchman. In the tail of his pod, a pea for each brother."""

from paint import *

TENDRIL = ORANGE
REED = PAPER
LINING = rgba("#12261f")
WATCH_COAT = ramp("#2c3060", "#48548c", "#7484bc")

# The top six rows lie around the eyes, the rest around the mouth.
FACES = (
    """
    ............
    ............
    .####..####.
    .w##w..w##w.
    .w##w..w##w.
    ..dd....dd..
    ............
    ....####....
    """,
    """
    ............
    ............
    ............
    .#..#..#..#.
    ..##....##..
    .d..d..d..d.
    ............
    .....##.....
    """,
    """
    .......###..
    ..........#.
    .####..www..
    .w##w..w##w.
    ..dd...w##w.
    ............
    .........#..
    ....#####...
    """,
    """
    ssssssssssss
    ssssssssssss
    swwssssssww.
    sswwwsswwwss
    ssssssssssss
    dddddddddddd
    ............
    ....####....
    """,
    """
    ............
    ............
    .####..####.
    .##ww..##ww.
    ..dd....dd..
    ............
    ............
    ..###.......
    """,
    """
    ssssssssssss
    sOssssssssOs
    sOoOssssOoOs
    sOoooOOoooOs
    ssOOOssOOOss
    dddddddddddd
    ...######...
    ...#wwww#...
    ....####....
    """,
    """
    OssssssssssO
    OoOssssssOoO
    OowoOssOowoO
    sowwwOOwwwos
    sOoooOOoooOs
    ddOOddddOOdd
    ...######...
    ...#wwww#...
    ....####....
    """,
    """
    ..##....##..
    ............
    ..ww....ww..
    .w##w..w##w.
    .w##w..w##w.
    ..ww....ww..
    .....##.....
    .....##.....
    """,
    """
    ....#..#....
    ..##....##..
    .#........#.
    ..www..www..
    ..##w..##w..
    ..##b..##b..
    .........b..
    .....##.....
    ....#..#....
    """,
    """
    .#........#.
    ..##....##..
    .ww##..##ww.
    .ww#w..w#ww.
    ..ww....ww..
    ............
    ....####....
    ...#wwww#...
    ...######...
    """,
    """
    ..........b.
    ...#....#.bb
    .##......#bb
    ............
    .####..####.
    ..dd....dd..
    b....##.....
    b...#rr#....
    ....####....
    """,
)


def inked(picture):
    """Outlined, but not a second time where a part already has its own line."""
    return picture.recoloured({INK: CLEAR}).outlined().paste(picture)


def features(text, skin=PEA):
    return grid(
        text, {"#": INK}, w=BONE.light, d=skin.dark, s=LINING, b=ICE.mid, r=ROSE.dark,
        o=LAMP.mid, O=HEAT.mid,
    )


def reed(picture, start, end, joints=(0.3, 0.62), colours=REED):
    """A blowpipe, bound at its joints and open at `end`."""
    (x1, y1), (x2, y2) = start, end
    cane = line([start, end], 2.6)
    picture.shade(cane, colours, outline=INK)
    for t in joints:
        x, y = x1 + (x2 - x1) * t + 0.5, y1 + (y2 - y1) * t + 0.5
        picture.fill(cane & circle(x, y, 1.3), WOOD.light)
    return picture.fill(circle(x2 + 0.5, y2 + 0.5, 1.6), GOLD.mid).dot(x2, y2, INK)


def hooded_face(picture, x, y, face, skin=PEA, rim=POD.light):
    """A pea looking out of the split in a pod, centred on (x, y)."""
    picture.fill(ellipse(x, y, 9, 8.4), rim).fill(ellipse(x, y, 8.2, 7.7), LINING)
    pea = ellipse(x, y + 0.4, 7.1, 6.5)
    picture.fill(pea, skin.dark).fill(pea & pea.moved(-0.8, -0.9), skin.mid)
    picture.fill(ellipse(x - 2.5, y - 4.2, 2.6, 1), skin.light)
    drawn = Picture(*picture.size).paste(features(face, skin), x - 6, y - 3)
    if face.split()[0].count("s") > 6:  # The hood's shadow has fallen over the eyes.
        picture.fill(pea & rect(0, 0, picture.width, y + 2), LINING)
    return picture.paste(drawn)


def scarf(picture, x, y, colours=TENDRIL):
    """Coils of tendril round a neck whose middle is (x, y)."""
    coils = grid(
        """
        lm..........md
        mllmllmllmlmmd
        .dmmdmmdmmdmd.
        ...dddddddd...
        """,
        dml=colours,
    )
    return picture.paste(coils, x - 7, y - 2)


def head(face):
    picture = Picture(36, 24)
    reed(picture, (24, 18), (32, 2), joints=(0.5,))
    pod = blob([(24, 20), (27, 13), (25, 5.5), (19, 1.6), (12, 1.2), (6, 2.4), (2, 7), (1.3, 13),
                (2.6, 18), (4.5, 14), (7, 12), (7.8, 16), (10, 20)])
    picture.shade(pod, POD, outline=INK, shadow=1, light=1)
    picture.fill(curve([(9, 3.4), (6, 5), (3.6, 8.6)], 3.2), LINING)
    for x, y in ((8, 3), (5, 5), (3, 8)):
        picture.paste(grid("lm\nmd", dml=PEA), x, y)
    hooded_face(picture, 17, 12, FACES[face])
    scarf(picture, 17, 21)
    curl = grid(
        """
        ......lll.
        .....l...m
        .....l.m.m
        lm....mm.m
        .mmlllmmd.
        """,
        dml=TENDRIL,
    )
    return inked(picture.paste(curl, 24, 17))


def stem(coat=WATCH_COAT):
    return grid(
        """
        ...lmmd...
        ...lmmd...
        ...lmmd...
        ..llmmdd..
        .llmmmmmd.
        .lmmgdmmd.
        .ldmmdmdd.
        .ldmgdmdd.
        .ldmmdmdd.
        .pPbGbbpP.
        .PPmmdmPP.
        ..lmmdmd..
        ..lmmdmd..
        .llmmdmmd.
        .lmmmdmmd.
        .lmmmdmmd.
        .GGGGbGbb.
        ....pP....
        ....pP....
        ...ppPP...
        """,
        dml=coat, g=GOLD.light, G=GOLD.mid, b=WOOD.mid, p=PEA.mid, P=PEA.dark,
    ).outlined()


def leaves(colours=LEAF):
    return grid(
        """
        .......................
        .ll.................ll.
        .lllll...........llllm.
        .mllllll.......lllllmd.
        .mmddllll.....lllddmmd.
        ..mmmdddllmmmlldddmmd..
        ..dmmmmmddmmmddmmmmdd..
        ...ddmmmmdmmddmmmddd...
        .....ddddd.d.ddddd.....
        .......................
        """,
        dml=colours,
    ).outlined()


def figure(face):
    """The three layers as they stand together."""
    return Picture(36, 45).paste(leaves(), 4, 35).paste(stem(), 12, 20).paste(head(face))


@sprite(origin=(36, 23))
def spr_peashooter_battle_head():
    """72 x 48. Faces: 0 watchful, 1 eyes closed, 2 wry, 3 a glare from the hood's shadow,
    4 looking aside, 5 and 6 eyes burning (low, high), 7 surprised, 8 grieving, 9 angry, 10 spent.
    """
    return [head(face) for face in range(len(FACES))]


@sprite(origin=(7, 38))
def spr_peashooter_battle_stem():
    """20 x 40: his watch coat. Draw it over the leaves and under the head."""
    return stem()


@sprite(origin=(23, 7))
def spr_peashooter_battle_leaves():
    """46 x 20: the leaves he stands on."""
    return leaves()


@sprite(origin=(32, 77))
def spr_i_peashooter():
    """72 x 90: a whole copy of him, for the finale's figures and the climb."""
    return figure(5)
