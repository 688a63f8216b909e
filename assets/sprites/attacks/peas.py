"""Peas, the blaster and its beam.

Walls of peas stand on a 26-pixel pitch. The mask is 24 across, so the 4-pixel hit-box cannot pass
between neighbours, and nearly square, so that a fast wall cannot step over it.
"""

from paint import *

PEA_MASK = Given(rect(1, 1, 24, 24, radius=10))
BEAM_WIDTH, BEAM_LENGTH = 24, 700

PLAIN = """
    ....mmmmm....
    ..mmlllmmmm..
    .mmlwwllmmmm.
    .mlwwlllmmmd.
    mmlwlllmmmmmd
    mmllllmmmmmmd
    mmmllmmmmmmdd
    mmmmmmmmmmmdd
    mmmmmmmmmmddd
    .mmmmmmmmddd.
    .dmmmmmdddmd.
    ..ddddddmmd..
    ....ddddd....
"""
HOT = """
    ....ddddd....
    ..ddmmlmmdd..
    .ddmmmllmmdd.
    .dmmmlllmmmd.
    ddmlmllllmmdd
    dmmlllwllmlmd
    dmlllwwllllmd
    dmllwwwwlllmd
    dmllwwwwwllmd
    .dmllwwwllmd.
    .ddmlllllmdd.
    ..ddmmmmmdd..
    ....ddddd....
"""
COLD_PEA = """
    ....lllmm....
    ..llmmmmmmm..
    .llmmmwmmmmm.
    .lmwmmwmmwmd.
    lmmmlmlmlmmmd
    lmmmmlwlmmmmd
    lmwwlwwwlwwdd
    mmmmmlwlmmmdd
    mmmmlmlmlmddd
    .mmwmmwmmwdd.
    .dmmmmwddddd.
    ..ddddddddd..
    ....ddddd....
"""


@sprite(origin="centre", mask=PEA_MASK)
def spr_pea_normal():
    """26 x 26. Braking peas look the same."""
    return grid(PLAIN, dml=PEA, w=WHITE)


@sprite(origin="centre", mask=PEA_MASK)
def spr_hot_pea_normal():
    return grid(HOT, dml=HEAT, w=LAMP.light)


@sprite(origin="centre", mask=PEA_MASK)
def spr_cold_pea_normal():
    return grid(COLD_PEA, dml=COLD, w=WHITE)


@sprite(origin="centre", mask=Ellipse(inset=1), pixel=1)
def spr_pea_large():
    """The giant pea's body: the size of a pea, for scale 10. spr_pea_large_skin is drawn instead."""
    return Picture(26, 26).ball(circle(13, 13, 13), PEA)


@sprite(origin="centre")
def spr_pea_large_skin():
    """260 x 260: what the player sees of the giant pea, in pixels of the common size."""
    picture, pea = Picture(130, 130), circle(65, 65, 64)
    picture.fill(pea, POD.mid, POD.dark)
    tones = (PEA.dark, mix(PEA.dark, PEA.mid), PEA.mid, mix(PEA.mid, PEA.light), PEA.light)
    for tone, x, y, radius in zip(tones, (62, 58, 55, 49, 45), (61, 56, 52, 45, 40), (61, 56, 48, 31, 18)):
        picture.fill(pea & circle(x, y, radius + 3) & dither(), tone).fill(pea & circle(x, y, radius), tone)
    picture.fill(pea - pea.moved(-2, -2) - rect(0, 0, 70, 130), PEA.dark)
    picture.fill(ellipse(39, 32, 11, 5.5).rotated(40, (39, 32)) | circle(27, 48, 2.6), WHITE)
    scar = petal((100, 48), (96, 88), 9, 4)
    picture.shade(scar, mix(PEA, PAPER, 0.55), PEA.dark, 2, 1)
    return picture.fill(curve([(101, 55), (102, 68), (98, 81)]), PEA.dark)


def blaster(opening):
    """A pod that glares, and splits from the tip as `opening` goes from 0 to 1."""
    picture = Picture(36, 38)
    picture.fill(ellipse(18, 22, 8, 8), POD.dark)
    picture.ball(circle(18, 25 + opening, 4 + 2 * opening), mix(PEA, WHITE, 0.7 * opening))
    shell = blob([(18, 13), (11, 11), (6.5, 17), (8, 26), (13, 32), (18, 36), (18, 30), (18, 20)])
    half = (shell & rect(0, 0, 18, 38)).rotated(-24 * opening, (13, 14))
    for side in (half, half.mirrored(18)):
        picture.shade(side, LEAF, shadow=2, light=1)
    picture.ball(ellipse(18, 14, 11, 8), PEA, POD.dark)
    picture.shade(curve([(17.5, 6), (17.5, 3), (20, 1.5), (23, 2.5)], 2), POD)
    for tip in ((6, 8), (30, 8), (18, 13)):
        picture.shade(petal((18, 5), tip, 4.5), POD)
    eye = grid(["##....", "#w##..", "#www##", ".#ww#.", "..##.."], {"#": INK},
               w=mix(WHITE, SCARF.light, opening))
    return picture.paste(eye, 10, 13).paste(eye.mirrored(), 20, 13).outlined()


@sprite(origin=(36, 52))
def spr_peablaster():
    """Fires downward. Frame 0 is shut and frame 5 wide open; the origin is the muzzle."""
    return [blaster(step / 5) for step in range(6)]


@sprite(origin=(BEAM_WIDTH, 4), mask=Box(3, 2, 2 * BEAM_WIDTH - 3, 2 * BEAM_LENGTH))
def spr_laser():
    """48 wide. It runs down from the muzzle, far enough to cross the screen as its blaster recoils."""
    picture = Picture(BEAM_WIDTH, BEAM_LENGTH)
    for inset, colour in ((0, PEA.dark), (1, PEA.mid), (3, PEA.light), (6, WHITE)):
        radius = BEAM_WIDTH / 2 - inset
        picture.fill(rect(inset, inset / 2, 2 * radius, 2 * BEAM_LENGTH, radius), colour)
    return picture
