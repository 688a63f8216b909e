"""The Flower Pot: chipped, unsold and empty, with a crack through one eye."""

from paint import *

CLAY = TERRACOTTA
CLAY_DEEP = rgba("#54283a")
CLAY_SHINE = rgba("#f8bc88")
EMBER = rgba("#ff3c3c")
THROAT = rgba("#4a1428")
SIZE = 52, 48
FACES = ("smile", "wink", "doubt", "proud", "alarm", "sulk", "hollow", "laugh", "sneer", "struck")
LEFT_EYE, RIGHT_EYE = (19, 27), (32, 27)


def turned(picture, shape, left, right, lean=0):
    """Shades clay as a cylinder between two edges, which close in by `lean` toward the foot."""

    def band(start, end):
        def edge(share, y):
            inset = lean * (y - 18) / 28
            return left + inset + (right - left - 2 * inset) * share, y

        return shape & polygon([edge(start, 0), edge(end, 0), edge(end, 48), edge(start, 48)])

    picture.fill(shape, CLAY.mid).fill(band(0.04, 0.26), CLAY.light)
    picture.fill(band(0.26, 0.33) & dither(), CLAY.light).fill(
        band(0.76, 0.84) & dither(), CLAY.dark
    )
    return picture.fill(band(0.84, 1.2), CLAY.dark)


def body():
    picture = Picture(*SIZE)
    belly = polygon([(7, 16), (45, 16), (40, 44), (12, 44)]) | ellipse(26, 43.5, 14, 3.5)
    rim = rect(4, 8, 44, 8) | ellipse(26, 8, 22, 4.5) | ellipse(26, 15.5, 22, 3.5)
    turned(picture, belly, 7, 45, lean=5)
    picture.fill(belly - belly.moved(0, -2), CLAY.dark)
    picture.fill(belly & rim.moved(0, 2), CLAY.dark).fill(belly & rim.moved(0, 1), CLAY_DEEP)
    turned(picture, rim, 4, 48)
    picture.fill(ellipse(26, 8, 22, 4.5), CLAY.light).fill(ellipse(26, 8, 19, 3), CLAY_DEEP)
    picture.fill(ellipse(26, 8, 19, 3) & ellipse(26, 11, 18, 3.5), SOIL.mid)
    picture.dots([(17, 9), (23, 8), (29, 10), (34, 9), (26, 9)], SOIL.light)
    picture.fill(line([(8, 12), (8, 15)]) | line([(10, 12), (14, 13)]), CLAY_SHINE)
    picture.dots([(13, 42), (14, 43), (15, 43), (14, 41), (16, 44), (18, 44), (13, 40)], MOSS.mid)
    # The chip, and the label on which nothing was ever written.
    picture.erase(polygon([(38, 2), (50, 2), (50, 11), (45, 9), (43, 10), (41, 6)]))
    picture.fill(line([(39, 5), (41, 8), (42, 10), (45, 10), (47, 11)]), CLAY_SHINE)
    label = grid(
        ["lllllll", "lmmmmmd", "ddddddd", "..Ww...", "..Ww...", "..Ww...", "..Ww..."],
        dml=PAPER,
        W=SAND.light,
        w=SAND.dark,
    )
    return picture.paste(label.padded().outlined().cropped(0, 0, 9, 8), 15, 1)


def price_tag(picture):
    picture.fill(line([(5, 16), (4, 21)]), PAPER.dark)
    tag = grid(
        ["..l..", ".lkm.", "llmmm", "lrmrm", "lmrmm", "lrmrm", "mmmmd"], dml=PAPER, k=INK, r=SCARF
    )
    return picture.paste(tag, 2, 21)


def open_eye(picture, at, look=(0, 0), lid=None, size=(4, 4.5), pupil=2.4):
    """`lid` is the upper lid's height at the eye's left and right, measured from its middle."""
    x, y = at
    white = ellipse(x, y, *size)
    if lid:
        white = white - polygon(
            [(x - 5, y - 7), (x + 5, y - 7), (x + 5, y + lid[1]), (x - 5, y + lid[0])]
        )
    picture.fill(white, BONE.light, outline=INK)
    px, py = x + look[0], y + look[1]
    picture.fill(white & ellipse(px, py, pupil, pupil * 1.25), INK)
    if pupil > 2:
        picture.fill(white & rect(px - 1, py - 2, 1, 2), WHITE)


def shut_eye(picture, at):
    x, y = at
    picture.fill(curve([(x - 4, y + 1), (x - 1, y - 2), (x, y - 2), (x + 3, y + 1)], 2), INK)


def socket(picture, at, slant, ember=1):
    x, y = at
    hole = ellipse(x, y, 5, 5.5)
    hole = hole - polygon(
        [(x - 6, y - 8), (x + 6, y - 8), (x + 6, y - 3 + slant), (x - 6, y - 3 - slant)]
    )
    picture.fill(hole, INK, outline=CLAY_DEEP)
    picture.fill(rect(x - ember, y, 2 * ember, 2 * ember), EMBER).dot(x - 1, y, LAMP.light)


MOUTHS = {
    "smile": [
        "k...............k",
        "kkk...........kkk",
        ".kwkkkkkkkkkkkwk.",
        ".kkwwwwwwwwwwwkk.",
        "..kktttttttttkk..",
        "...kktttpppttk...",
        ".....kkkkkkkk....",
    ],
    "wink": [
        "..............k",
        "k...........kkk",
        ".kkk.....kkkk..",
        "...kkkkkkppk...",
        "........kppk...",
        ".........kk....",
    ],
    "doubt": [".", ".", "......kkkkk", "..kkkk.....k", "kk.........."],
    "proud": [
        "................k",
        "k............kkkk",
        "kkkkkkkkkkkkkwwk.",
        ".kwwwbwwwbwywwwk.",
        "..kwwbwwwbwywkk..",
        "...kkkkkkkkkk....",
    ],
    "alarm": [
        "..kkkk..",
        ".kwwwwk.",
        "kttttttk",
        "kttttttk",
        "kttttttk",
        "kttppttk",
        ".kppppk.",
        "..kkkk..",
    ],
    "sulk": [".", ".", "...kkkkk...", ".kk.....kk.", "k...ddd...k"],
    "hollow": [
        "k...................k",
        "kk.................kk",
        ".kkk.kk..kkk..kk.kkk.",
        "..kkkkkkkkkkkkkkkkk..",
        "....kk.kkk.kkk.kk....",
        ".....k..k...k..k.....",
    ],
    "laugh": [
        "kk...................kk",
        "kkkkkkkkkkkkkkkkkkkkkkk",
        ".kwwwkwwwkwwwkwwwkwwwk.",
        ".ktwtttwtttwtttwtttwtk.",
        "..ktttttttttttttttttk..",
        "..kttttttpppppttttttk..",
        "...kttwtpppppppttwtk...",
        "....kwwwkwpppwkwwwk....",
        ".....kkkkkkkkkkkkk.....",
    ],
    "sneer": [
        "...............kk",
        ".............kkwk",
        "k........kkkkwwk.",
        ".kkkkkkkkwwbwwk..",
        "...kkwwbwwwkkk...",
        ".....kkkkkk......",
    ],
    "struck": [
        ".",
        "..kkk...kkk..",
        ".kwwwkkkwwwk.",
        "ktttttttttttk",
        "kttkkkttpppk.",
        ".kk...kkpppk.",
        "........kkk..",
    ],
}


def eyes(picture, face):
    if face == "smile":
        open_eye(picture, LEFT_EYE)
        open_eye(picture, RIGHT_EYE)
    elif face == "wink":
        shut_eye(picture, LEFT_EYE)
        open_eye(picture, RIGHT_EYE, look=(-1, 0))
    elif face == "doubt":
        open_eye(picture, LEFT_EYE, look=(-2, 1), lid=(0, 0), pupil=2)
        open_eye(picture, RIGHT_EYE, look=(-2, 0), pupil=2)
    elif face == "proud":
        shut_eye(picture, LEFT_EYE)
        shut_eye(picture, RIGHT_EYE)
    elif face == "alarm":
        open_eye(picture, LEFT_EYE, size=(5, 5.5), pupil=1)
        open_eye(picture, RIGHT_EYE, size=(5, 5.5), pupil=1)
        picture.fill(circle(42, 25, 2) | petal((42, 19), (42, 26), 3), ICE.mid, INK).dot(
            41, 24, WHITE
        )
    elif face == "sulk":
        open_eye(picture, LEFT_EYE, look=(1, 2), lid=(1, -3))
        open_eye(picture, RIGHT_EYE, look=(1, 2), lid=(-3, 1))
    elif face == "hollow":
        socket(picture, LEFT_EYE, 0)
        socket(picture, RIGHT_EYE, 0)
    elif face == "laugh":
        socket(picture, LEFT_EYE, 4)
        socket(picture, RIGHT_EYE, -4)
    elif face == "sneer":
        open_eye(picture, LEFT_EYE, look=(1, 1), lid=(-3, 1), pupil=1.6)
        open_eye(picture, RIGHT_EYE, look=(-1, 1), lid=(1, -3), pupil=1.6)
    else:
        for x, y in (LEFT_EYE, RIGHT_EYE):
            picture.fill(line([(x - 3, y - 3), (x + 2, y + 2)], 2), INK)
            picture.fill(line([(x + 2, y - 3), (x - 3, y + 2)], 2), INK)


def flower_pot(face="smile"):
    """52 x 48 art pixels, standing on its lower edge; `face` is one of FACES."""
    picture = body()
    if face in ("hollow", "laugh"):
        picture = picture.tinted(CLAY_DEEP, 0.3)
    crack = line(
        [(41, 9), (38, 13), (39, 16), (35, 19), (35, 22), (32, 26), (35, 31), (38, 33), (37, 36)]
    )
    picture.fill(crack.moved(1, 0), CLAY.light).fill(crack, EMBER if face == "laugh" else INK)
    if face in ("smile", "wink", "proud"):
        picture.fill(rect(12, 32, 3, 1) | rect(37, 32, 3, 1), ROSE.light)
    eyes(picture, face)
    picture.fill(line([(35, 22), (34, 24)]), INK)
    mouth = grid(
        MOUTHS[face], k=INK, w=BONE.light, b=BONE.dark, t=THROAT, p=ROSE, y=GOLD, d=CLAY.dark
    )
    picture.paste(mouth, 26 - mouth.width // 2, 34)
    return price_tag(picture).outlined()


def jump_scare():
    """The face alone, 72 x 54: enlarged nine times it fills the screen."""
    picture = Picture(72, 54)
    belly = polygon([(3, 6), (69, 6), (62, 54), (10, 54)])
    scorched = mix(CLAY, CLAY_DEEP, 0.35)
    picture.shade(belly, scorched, shadow=7, light=4).fill(belly & rect(0, 7, 72, 3), CLAY_DEEP)
    picture.shade(rect(0, -3, 72, 10, 2), CLAY, shadow=2).erase(
        polygon([(56, 0), (68, 0), (62, 5)])
    )
    for points in (
        [(61, 5), (57, 9), (58, 12), (52, 17)],
        [(53, 27), (58, 31), (57, 34)],
        [(14, 0), (17, 5), (14, 10), (18, 15)],
        [(36, 7), (34, 12), (37, 16), (35, 21)],
    ):
        picture.fill(line(points), EMBER, outline=CLAY_DEEP)
    hole = blob([(9, 12), (20, 14), (32, 22), (27, 28), (15, 27), (9, 20)])
    for shape, x, size in ((hole, 21, 3.5), (hole.mirrored(36), 50, 2.2)):
        picture.fill(shape, BLACK, outline=CLAY_DEEP)
        picture.fill(circle(x, 21.5, size), EMBER).fill(circle(x, 21.5, size - 1.4), LAMP.light)
    for x, length in ((14, 5), (19, 3), (54, 4)):
        picture.fill(rect(x, 27, 1, length), BLACK)
    maw = blob([(8, 31), (22, 34), (36, 33), (50, 34), (64, 31), (57, 47), (36, 53), (15, 47)])
    picture.fill(maw, BLACK, outline=CLAY_DEEP).fill(
        maw & ellipse(36, 47, 13, 6) & dither(), THROAT
    )
    for index, x in enumerate(range(15, 60, 6)):
        upper = petal((x, 22), (x, 43 - abs(index - 3.5) // 1.5 + 2 * (index in (1, 6))), 6.5)
        lower = petal((x + 3, 60), (x + 3, 46 - abs(index - 3) * 1.2), 6)
        picture.shade(maw & (upper | lower if index < 7 else upper), BONE, shadow=1, light=1)
    return picture


@sprite(origin="bottom", pixel=1)
def spr_flower_pot_battle():
    """104 x 96, origin under its foot.

    Frames: 0 a salesman's smile, 1 wink, 2 doubtful side-glance, 3 proud, 4 alarmed, 5 sulking,
    6 hollow-eyed, 7 cackling, 8 sneering, 9 knocked silly, 10 the jump scare, which fills the
    screen at nine times its size with the origin at (320, 474), and is dim because it is added to
    itself.
    """
    scare = Picture(104, 96).paste(jump_scare().tinted(BLACK, 0.45), 16, 42)
    return [flower_pot(face).scaled(2) for face in FACES] + [scare]


@sprite(origin=(52, 82))
def spr_flower_pot_dialog():
    """The portrait, to be placed 101 below the band's top. Faces 0 to 8 as in battle."""
    return [flower_pot(face) for face in FACES[:9]]


@sprite(origin=(26, 42), mask=Box(8, 32, 44, 46))
def spr_flower_pot_overworld():
    """Waiting on the ground with its shadow; one frame, origin under its foot.

    The mask is the ground it stands on, where Imp cannot.
    """
    pot = grid(
        """
        .....PPP..............
        .....PPp..............
        ...lllvllllllll.......
        .llxxxvxxxxxxxxls.....
        lllxxoooooooooxxlsl...
        lslllllllllllllkmmd...
        lsllmmmmmmmmmmkmmdd...
        .lllmmmmmmmmmmkmddd...
        .pxxxxxxxxxxxkxxxx....
        .plllwwmmmmwwkmmdd....
        PPplwkkwmmwkkwmmd.....
        Prplwkkwmmwkkwmdd.....
        ppplmwwmmmmwwkmdd.....
        ...lkmmmmmmmmmkd......
        ...llkwwwwwwwkdd......
        ...llmkkrrrkkmdd......
        ....lmmmkkkmmdd.......
        ....ggmmmmmmddd.......
        .....gdddddddd........
        """,
        dml=CLAY,
        x=CLAY_DEEP,
        s=CLAY_SHINE,
        o=SOIL,
        k=INK,
        w=BONE.light,
        r=ROSE,
        g=MOSS,
        P=PAPER.light,
        p=PAPER.mid,
        v=WOOD.light,
    )
    picture = drop_shadow(Picture(26, 25), 13, 21, 10, 3)
    return picture.paste(pot.padded().outlined(), 2, 1)
