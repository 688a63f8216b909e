"""Imp: a small zombie with odd eyes, one tusk, one shoe and a scarf too long for him."""

from paint import *

SKIN = ramp("#5f8468", "#86ab84", "#b4cfa0")
GENTLE = {
    "dmL": SKIN,
    "bCc": COAT,
    "rRp": SCARF,
    "h": VIOLET.mid,
    "H": VIOLET.light,
    "w": BONE.light,
    "k": INK,
    "o": INK,
    "t": WHITE,
    "s": SKIN.dark,
    "y": GOLD.mid,
    "uUv": WOOD,
    "x": SKIN.light,
}
# Ashen skin, a mourning coat, and sockets with nothing in them but an ember.
HOLLOW = {
    **GENTLE,
    "dmL": ramp("#4c5464", "#727e84", "#9ca8a0"),
    "bCc": ramp("#262040", "#3c3460", "#585084"),
    "rRp": ramp("#5c1428", "#a01838", "#d03430"),
    "h": SLATE.mid,
    "H": SLATE.light,
    "w": INK,
    "o": rgba("#ff3c3c"),
    "s": INK,
    "y": IRON.light,
    "x": WHITE,
}

FRONT_HEAD = """
    ......Hh.h......
    ....LLhhhhLL....
    ..LLLLLhLLLLmm..
    .LLLLLLLLLsLsmm.
    .LLwwwwLLLLsLmm.
    LLwwwwwwLLLLLLmm
    LLwwoowwLLwwwLmm
    LLwwoowwLLwowLmd
    LLwwwwwwLLwwwmmd
    .LLwwwwLLLLxLmd.
    .mLLLLLLLLLtmmd.
    .mmLLkkkkkktkmd.
    ..mmmLLLLmmmmd..
    ....mmmmmddd....
    """
BACK_HEAD = """
    ......h.Hh......
    ....LLhhhhLL....
    ..LLLLhHhhhLmm..
    .LLLLLLhhLhLLmm.
    .LLLLLLhLLLLLmm.
    LLLsLLLLLLLLLmmm
    LLssLsLLLLLLLmmm
    LLLLsLLLLLLLmmmd
    LLLsLssLLLLLmmmd
    .mLLLsLLLLLmmmd.
    .mmLLLLLLmmmmdd.
    .mmmmmmmmmmmmdd.
    ..mmmmmmmmmddd..
    ....dddddddd....
    """
RIGHT_HEAD = """
    ....h.Hh........
    ....LhhhhLLL....
    ..LLhhLLLLLLLm..
    .LLLLLLLLLLLLLm.
    .LLLLLLLLwwwwLm.
    LLLLLLLLwwwwwwLm
    LLLLLLLLwwwoowLm
    LLLmdLLLwwwoowLm
    mLLmdLLLwwwwwwLm
    .mLLmLLLLwwwwLmx
    .mmLLLLLLLLLLLmt
    .dmmLLLLLkkkkkkt
    ..dmmmmLLLLLmmm.
    ....dddmmmmmd...
    """
LEFT_HEAD = """
    ........Hh.h....
    ....LLLhhhhL....
    ..LLLLLLLLhhmm..
    .LLLLsLsLLLLLmm.
    .LLLLLsLLLLLLmm.
    LLLmmmmLLLLLLmmm
    LLLwwwwLLLLLLmmm
    LLLwowwLLLLdmmmd
    LLLwwwwLLLLdmmmd
    xmLLLLLLLLLmmmd.
    tmLLLLLLLLLmmdd.
    tkkkkkkLLLmmmdd.
    .mmLLLLLmmmmdd..
    ...mmmmmmddd....
    """
FRONT_COAT = """
    ppRRRRRRRr
    crRRrrrrrb
    cCpRCCCCCb
    cCRrCCyCCb
    cCRrCCCCCb
    CCrCCCyCbb
    bCCCCCCbbb
    bb.bbbb.bb
    """
BACK_COAT = """
    ppRRRRRRRr
    crrrrrRRrb
    cCCCCCpRCb
    cCCCCCRrCb
    cUvCCCRrCb
    CuUCCCCrbb
    bCCCbCCbbb
    bb.bbbb.bb
    """
SIDE_COAT = """
    .pRRRRRRr
    .rrrrrRRr
    .cCCCCCCb
    .cCCCCCCb
    cCCCCCCCb
    cCCCCCCyb
    CCCCCCbbb
    b.bbbb.bb
    """
SCARF_TAILS = (
    ["..pR", ".pRr", ".Rr.", ".r.."],
    ["p..pR", "RRRRr", ".rr.."],
    ["..pR", "pRRr", "Rr.."],
    [".pRpR", "RRrRr", "r...."],
)
SHOE, BARE_FOOT = ["md.", "md.", "vUu"], ["md.", "md.", "Lmm"]
STRIDE = (0, 1, 0, -1)


def facing_us(look, phase, head, coat, feet):
    """Seen from the front or the back: the feet lift in turn and the arms swing against them."""
    stride = STRIDE[phase]
    bob = abs(stride)
    picture = Picture(22, 28)
    picture.paste(grid(feet[0], look).mirrored(), 7, 24 - 2 * (stride > 0))
    picture.paste(grid(feet[1], look), 12, 24 - 2 * (stride < 0))
    picture.paste(grid([".c", "cC", "cC", "Lm", "mm"], look), 4, 17 + bob + min(0, -stride) * 2)
    picture.paste(grid(["C.", "Cb", "Cb", "Lm", "md"], look), 16, 17 + bob + min(0, stride) * 2)
    picture.paste(grid(coat, look), 6, 16)
    return picture.paste(grid(head, look), 3, 2 + bob).outlined()


def in_profile(look, phase, leftward):
    """Seen from the side, arms held out as a zombie's should be."""
    stride = STRIDE[phase]
    bob = abs(stride)
    picture = Picture(22, 28)
    picture.paste(grid(BARE_FOOT, look), 11 + 2 * bob - 6 * (stride < 0), 24)
    picture.paste(grid(SHOE, look), 8 - bob + 6 * (stride < 0), 24)
    picture.paste(grid(["bbbmd"], look), 14, 18 + (stride > 0))
    picture.paste(grid(SIDE_COAT, look), 6, 16)
    picture.paste(grid(["ccccccLL", "bbbbbbmm", ".......m"], look), 10, 19 + (stride < 0))
    tail = grid(SCARF_TAILS[phase], look)
    picture.paste(tail, 7 - tail.width, 16)
    if leftward:
        picture = picture.mirrored()
    return picture.paste(grid(LEFT_HEAD if leftward else RIGHT_HEAD, look), 3, 2 + bob).outlined()


def imp(facing=0, phase=0, look=GENTLE):
    """Facing 0 down, 1 up, 2 left or 3 right."""
    if facing == 0:
        return facing_us(look, phase, FRONT_HEAD, FRONT_COAT, (SHOE, BARE_FOOT))
    if facing == 1:
        return facing_us(look, phase, BACK_HEAD, BACK_COAT, (BARE_FOOT, SHOE))
    return in_profile(look, phase, leftward=facing == 2)


# A half-width of 11 keeps his 4-pixel steps out of the walls from every arrival point.
@sprite(origin="bottom", mask=Box(11, 44, 33, 56))
def spr_imp_overworld():
    """44 x 56, origin between the feet; the mask is the feet alone, 22 x 12.

    Frame = facing (down, up, left, right) x 4 + walk phase, + 16 for the genocide look.
    """
    return [
        imp(f, phase, look) for look in (GENTLE, HOLLOW) for f in range(4) for phase in range(4)
    ]


@sprite(origin="centre")
def spr_walker_shadow():
    """A soft patch to draw under anyone who walks, 2 pixels above the feet's position."""
    return drop_shadow(Picture(18, 6), 9, 3, 9, 3, opacity=0.35)
