"""The pieces of the town's puzzles: spike tiles, lamps, keys and wall-nuts."""

from paint import *

from .markers import WHOLE_CELL


def spike_tile(raised):
    picture = Picture(20, 20).fill(rect(0, 0, 20, 20), SLATE.dark)
    picture.shade(rect(0, 0, 19, 19), mix(IRON, SLATE, 0.3), shadow=1, light=1)
    thorn = grid(
        ["..w..", "..w..", ".kwd.", ".lwd.", ".lmd.", "llmdd", "lmmdd", ".rrr."],
        dml=BONE,
        w=WHITE,
        k=BONE.mid,
        r=ROSE.dark,
    )
    for x, y in ((2, 8), (12, 8), (7, 13), (2, 18), (12, 18)):
        if raised:
            picture.paste(thorn.padded().outlined(), x - 1, y - 9)
        else:
            picture.paste(
                grid([".kkk.", "kkdkk", ".lll."], k=INK, d=BONE.dark, l=IRON.light),
                x,
                y - 4 + (y < 10),
            )
    return picture


@sprite(origin="centre", mask=WHOLE_CELL)
def spr_spiketile():
    """One cell, origin at the centre. Frame 0 raised, 1 lowered."""
    return [spike_tile(True), spike_tile(False)]


@sprite(origin="centre")
def spr_switch():
    """A stand's bellflower lamp; 64 x 64, origin at the centre. Frame 0 off, 1 lit."""
    bell = [
        "....ggg....",
        "...gGGGg...",
        "...lmmmd...",
        "..llmmmdd..",
        "..lmmmmmd..",
        "..lmlmdmd..",
        ".llmlmdmdd.",
        "llmmlmdmmdd",
        "l.mm.m.md.d",
        "....yyy....",
        ".....y.....",
    ]
    frames = []
    for glass, bulb in ((mix(PLUM, SLATE, 0.45), IRON.mid), (LAMP, WHITE)):
        picture = Picture(32, 32)
        if glass is LAMP:
            glow(picture, 16.5, 16, 15, strength=0.16)
        frames.append(
            picture.paste(
                grid(bell, dml=glass, g=LEAF.dark, G=LEAF.light, y=bulb).padded().outlined(), 10, 9
            )
        )
    return frames


@sprite(origin="centre", mask=WHOLE_CELL)
def spr_switch_ur1():
    """One cell, origin at the centre. Only the mask matters: the room paints the lever."""
    return Picture(20, 20)


@sprite(origin="centre", mask=Box(0, 0, 64, 64))
def spr_key():
    """All six bowling keys, origin at the centre.

    The mask reaches 32 each way, so whoever sets a key off still touches it when it acts.
    """
    key = grid(
        """
        ..lll.............
        .lmmmm............
        lmd.gmm...........
        lm.gG.mllllllllllm
        lm.g..mmmmmmmmmmmd
        mml..mmd....md.md.
        .mmmmmd.....md.md.
        ..ddd.......dd..d.
        """,
        dml=GOLD,
        g=LEAF.mid,
        G=PEA.light,
    )
    picture = glow(Picture(32, 32), 16, 16, 14, strength=0.1, rings=2)
    return picture.centre(key.padded().outlined()).dots(
        [(22, 9), (21, 10), (23, 10), (22, 11), (22, 10)], WHITE
    )


def wall_nut():
    """A walnut in a brickwork cap, frowning with its teeth set, ready to be bowled."""
    picture = Picture(26, 26)
    shell = ellipse(13, 13.5, 11.5, 11)
    picture.ball(shell, WALNUT)
    for side in (curve([(4, 11), (3, 15), (4, 19)]), curve([(7, 21), (9, 23), (12, 24)])):
        picture.fill((side | side.mirrored(13)) & shell, WALNUT.dark)
    picture.fill(curve([(6, 9), (5, 12)]) & shell, WALNUT.light)
    cap = grid(
        [
            "..llmdlllmdllm..",
            ".dddddddddddddd.",
            "lmdlllmdlllmdlmm",
            "mmdmmmmdmmmmdmmd",
            "dddddddddddddddd",
        ],
        dml=BRICK,
    )
    picture.paste(cap.padded().outlined(), 4, 1)
    face = grid(
        [
            "kk......kk",
            ".kkk..kkk.",
            ".wwk..kww.",
            ".wkk..kkw.",
            "..........",
            "..kkkkkk..",
            "..kwkwwk..",
            "..kkkkkk..",
        ],
        k=INK,
        w=BONE.light,
    )
    return picture.paste(face, 8, 10).outlined()


@sprite(origin="centre", mask=Ellipse(inset=6))
def spr_wall_nut_bowling():
    """52 x 52, origin at the centre; one frame, to be spun."""
    return wall_nut()
