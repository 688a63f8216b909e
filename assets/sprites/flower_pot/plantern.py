"""Plantern, the old lamplighter: a glowing physalis husk that hangs from a crook of vine."""

from paint import *

HUSK = ramp("#c8501e", "#f08c28", "#ffbe50")
WHISKERS = POD
LINE = rgba("#4a1c24")
FACES = ("kind", "beaming", "stern", "worried")


def crook():
    picture = Picture(49, 60)
    for base, tip, bend in (
        ((30, 57), (13, 54), -2),
        ((31, 57), (46, 53), 2),
        ((36, 47), (23, 46), -2),
    ):
        picture.shade(petal(base, tip, 6, bend), LEAF, outline=INK)
        picture.fill(line([base, ((base[0] + tip[0]) / 2, (base[1] + tip[1]) / 2 - 1)]), LEAF.dark)
    vine = curve(
        [(29, 57), (35, 49), (42, 38), (45, 22), (42, 8), (34, 2.5), (26, 4), (24, 10)], 4.6, 2.2
    )
    picture.shade(vine, POD, shadow=1, light=1)
    picture.shade(petal((28, 4), (12, 3), 5, 1.5), LEAF, shadow=1, light=1)
    picture.fill(line([(26, 3), (18, 3)]), LEAF.dark)
    for y in (35, 37):  # A twine binding, where the old stem once split.
        picture.fill(line([(40, y), (45, y + 1)]) & vine, PAPER.dark)
    return picture


def husk():
    picture = Picture(49, 60)
    shell = blob(
        [
            (24.5, 11),
            (31, 9.5),
            (38, 14),
            (39.5, 22),
            (35, 31),
            (28, 36),
            (24.5, 38.4),
            (21, 36),
            (14, 31),
            (9.5, 22),
            (11, 14),
            (18, 9.5),
        ]
    )
    picture.shade(shell, HUSK, shadow=2, light=2)
    picture.fill(shell & circle(24.5, 23, 12.5) & dither(), HUSK.light)
    picture.fill(circle(24.5, 23, 11), HUSK.light).fill(circle(24.5, 23, 9), LAMP.mid)
    rib = curve([(22, 11), (15, 14), (13, 22), (17, 30), (23, 36)])
    picture.fill((rib | rib.mirrored(24.5)) & shell, HUSK.dark)
    picture.fill(line([(24, 11), (24, 14)]) | line([(24, 33), (24, 37)]), HUSK.dark)
    for tip in ((17, 13), (32, 13), (24.5, 14.5)):
        picture.shade(petal((24.5, 8.5), tip, 4), LEAF, shadow=1, light=1)
    return picture


EYES = {
    "kind": [".kk.", "kwkk", "kkkk", ".kk."],
    "beaming": ["....", ".kk.", "k..k", "k..k"],
    "stern": ["k...", "kkk.", "kwkk", ".kk."],
    "worried": ["..k.", ".kwk", ".kkk", "..k."],
}
BROWS = {
    "kind": ["..bbbb", "bbbbbs", "bs...."],
    "beaming": [".bbbb.", "bbssbb", "b....."],
    "stern": ["bb....", "sbbb..", ".ssbbb", "...ssb"],
    "worried": ["....bb", "..bbbs", "bbbs..", "bs...."],
}
MOUTHS = {
    "kind": ["k...k", ".kkk."],
    "beaming": ["kkkkk", "krrrk", ".kkk."],
    "stern": [".kkk.", "kkkkk", "k...k"],
    "worried": ["..k..", ".krk.", "..k.."],
}
MOUSTACHE = ["....bbb.bbb....", "b.bbbbbsbbbbb.b", "bbbbbs...sbbbbb", ".sss.......sss."]


def plantern(face):
    legend = dict(k=LINE, w=WHITE, b=WHISKERS.mid, s=WHISKERS.dark, r=ROSE)
    head = husk()
    eye, brow = grid(EYES[face], **legend), grid(BROWS[face], **legend)
    for x in (19.5, 29.5):  # Spectacles.
        head.fill(circle(x, 22.5, 3.6), LAMP.light).fill(ring(x, 22.5, 4.5, 1), COPPER.dark)
    head.fill(rect(23, 21, 3, 1), COPPER.dark)
    head.paste(eye, 18, 21).paste(eye.mirrored() if face in ("stern", "worried") else eye, 27, 21)
    lift = {"kind": 15, "beaming": 14, "stern": 16, "worried": 14}[face]
    head.paste(brow, 16, lift).paste(brow.mirrored(), 27, lift)
    head.paste(grid(MOUTHS[face], **legend), 22, 30)
    head.paste(grid(MOUSTACHE, **legend), 17, 27 - (face == "beaming"))
    if face == "worried":
        head.paste(grid([".i", "ii", "wi"], i=ICE, w=WHITE), 35, 16)
    return crook().outlined().paste(head.outlined())


@sprite(origin="bottom")
def spr_plantern_battle_bracket():
    """98 x 120, origin at the foot; the husk's middle is 67 above it, and the top 78 rows are
    the portrait. Frames: 0 kind, 1 beaming, 2 stern, 3 worried.
    """
    return [plantern(face) for face in FACES]


@sprite(origin="centre")
def spr_plantern_battle_light():
    """His halo, 104 x 104 and translucent; draw it just behind the bracket."""
    picture = glow(Picture(52, 52), 26, 24, 24, ORANGE.light, 0.11, 6)
    for degrees, distance in ((20, 23), (125, 24), (165, 21), (215, 23), (290, 22)):
        picture.dot(*polar(26, 26, distance, degrees), LAMP.light)
    return picture


SMALL_HUSK = """
    ....gGGg.....
    ..llgmGgmmm..
    .llmllllllmd.
    llmlyyyyylmdd
    lmlyyyyyyylmd
    lmlyyyyyyylmd
    lmlyyyyyyylmd
    lmlyyyyyyylmd
    .mmlyyyyylmd.
    .mdmlllllmdd.
    ..mdmlllmdd..
    ....mmmmd....
    .....mmd.....
    ......d......
    """
SMALL_FACES = (
    [".bb...bb.", ".........", "..k...k..", "..k...k..", ".........", "b.bb.bb.b", ".bb...bb."],
    ["..d...d..", ".d..d..d.", ".d..d..d.", ".d..d..d.", "..d.d.d..", "..d.d.d..", "...ddd..."],
    ["..bb.....", ".......d.", "..k.....d", "..k.....d", "........d", "bbb..b.d.", "b.bbb..d."],
)


def walking_plantern(facing, step):
    """Facing 0 down, 1 up or 2 left. He shuffles on two leaves, and the husk swings as he goes."""
    stem = Picture(28, 36)
    stem.shade(petal((15, 32), (7, 32 - 2 * step), 4), LEAF, shadow=1, light=1)
    stem.shade(petal((15, 32), (23, 30 + 2 * step), 4), LEAF, shadow=1, light=1)
    stem.shade(
        curve([(14, 31), (19, 25), (22, 15), (21, 6), (16, 3), (12, 5), (12, 8)], 3, 1.8),
        POD,
        shadow=1,
        light=1,
    )
    stem.shade(petal((15, 4), (6, 3), 3.4, 1), LEAF, shadow=1, light=1)
    head = grid(SMALL_HUSK, dml=HUSK, y=LAMP.mid, g=LEAF.dark, G=LEAF.mid)
    head.paste(
        grid(SMALL_FACES[facing], b=WHISKERS, k=LINE, d=HUSK.dark), 0 if facing == 2 else 2, 3
    )
    figure = stem.outlined().paste(head.padded().outlined(), 5 + step * (facing == 2), 7 + step)
    picture = glow(
        drop_shadow(Picture(28, 36), 15, 33, 8, 2.5), 12.5, 14, 12.5, strength=0.1, rings=2
    )
    picture.paste(figure)
    return picture.mirrored() if facing == 1 else picture


@sprite(origin=(28, 68), mask=Box(14, 58, 46, 72))
def spr_plantern_overworld():
    """56 x 72 with halo and shadow, origin at the foot. Two frames each: down, up, left, right.

    The mask is the ground under his leaves, where Imp cannot stand.
    """
    frames = [walking_plantern(facing, step) for facing in range(3) for step in range(2)]
    return frames + [frame.mirrored() for frame in frames[4:]]
