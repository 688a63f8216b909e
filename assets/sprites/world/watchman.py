"""The Peashooter outside battle: his figure on the roof and his portrait."""

import numpy as np
from paint import *
from paint.picture import shifted

from ..peashooter.peashooter import FACES, LINING, REED, TENDRIL, WATCH_COAT, features, inked

LEGEND = {
    "#": INK, "k": LINING, "w": BONE.light, "dml": POD, "qpP": PEA, "toO": TENDRIL, "bcC": WATCH_COAT,
    "r": REED.mid, "g": GOLD.mid,
}
FRONT = """
    ......llllll.......g
    ...lllmmmmmmll.....r
    ..lmmmmllllmmmd...r.
    .lmPmmlkkkklmmd...r.
    .lkmmlkPPppklmmd.r..
    lPmdlkPpppppklmd.r..
    lkd.lk##pp##klmdr...
    lmd.lkw#ppw#klmdr...
    md..lkppppppklmd....
    d...lkqp##pqkldd....
    .....lkqqqqkldd..OO.
    .....OoOooOoot..O..o
    ......tooootOOOo..o.
    .......Cccb.....oo..
    """
BACK = """
    g.......llllll......
    r.....llmmmmmmlll...
    .r...lmmmmlmmmmmmd..
    .r...lmmmldmmmmmmmd.
    ..r.lmmmmldmmmdmmmd.
    ..r.lmmmmldmmmmdmmmd
    ...rlmmmmldmmmmd.mmd
    ...rlmmmmldmmmmd.mmd
    ....lmmmmldmmmdd..md
    ....mmmmmldmmmdd...d
    .OO..mmmmmdmddd.....
    O..o..OoOooOoot.....
    .o..oOOtooooot......
    ..oo.....Cccb.......
    """
PROFILE = """
    .....lllllll........
    ...llmmmmmmmllll....
    ..llllmmmmmmmmmmll..
    ..kkkklmmmmmmmPkmmd.
    ..PPppklmmmmdmmmPkmd
    .PpppppklmmmmddmmmPd
    .p##pppklmmmmd..dmmd
    .p#wpppklmmmmd...dmd
    .ppppppklmmmdd....md
    ..##pqklmmmmd.....d.
    ...qqklmmddd........
    ....OoOooOot...OOO..
    .....toooottOOO...o.
    .......Ccb......oo..
    """
COAT_FRONT = """
    ..Ccccb..
    .CCcgbcb.
    .Cbccbbb.
    .Cbcgbbb.
    .pqtgtpq.
    ..Cccbb..
    ..Cccbb..
    .CCccbcb.
    .Ccccbcb.
    .ggggtgt.
    """
COAT_BACK = COAT_FRONT.replace("cg", "cc")


def walker(facing, step):
    """Facing 0 down, 1 up, 2 left or 3 right; on the second step a leaf lifts."""
    picture = Picture(26, 32)
    foot = grid(["PP....", "pPPPp.", ".qqppq"], LEGEND)
    picture.fill(rect(12, 25, 2, 5), PEA.dark).paste(foot, 6 + step, 28 - step).paste(foot.mirrored(), 14, 28)
    picture.paste(grid(COAT_BACK if facing == 1 else COAT_FRONT, LEGEND), 8, 16)
    head = grid((FRONT, BACK, PROFILE, PROFILE)[facing], LEGEND)
    picture.paste(head, (4, 2, 4, 4)[facing], 2 + step)
    if facing >= 2:  # He leans on his pipe as on a staff.
        picture.fill(rect(2, 8, 1, 23), REED.mid).dot(2, 7, GOLD.mid).dots([(2, 14), (2, 25)], WOOD.light)
        picture.fill(line([(9, 18), (4, 20)], 2), WATCH_COAT.light).fill(rect(2, 19, 2, 2), PEA.mid)
    return (picture.mirrored() if facing == 3 else picture).outlined()


@sprite(origin="bottom", mask=Box(10, 54, 42, 64))
def spr_peashooter_overworld():
    """52 x 64, origin between the feet. Frame = facing (down, up, left, right) x 2 + step.

    The mask is the ground under his feet, where Imp cannot stand.
    """
    return [walker(facing, step) for facing in range(4) for step in range(2)]


def smoothly_doubled(picture):
    """Twice the size, with staircases filled in to slopes."""
    pixels = picture.padded().pixels
    codes = np.ascontiguousarray(pixels).view(np.uint32)[..., 0]
    result = codes.repeat(2, 0).repeat(2, 1)
    for row, dy in enumerate((1, -1)):
        for column, dx in enumerate((1, -1)):
            beside, over = shifted(codes, dx, 0), shifted(codes, 0, dy)
            corner = (beside == over) & (beside != shifted(codes, -dx, 0)) & (over != shifted(codes, 0, -dy))
            result[row::2, column::2] = np.where(corner, beside, codes)
    return Picture.of(result[..., None].view(np.uint8)[2:-2, 2:-2])


def portrait(face):
    picture = Picture(66, 60)
    cane = line([(50, 53), (56, 6)], 4)
    picture.shade(cane, REED, INK, 1, 1).fill(cane & (rect(0, 18, 66, 2) | rect(0, 34, 66, 2)), WOOD.light)
    picture.shade(ellipse(56.5, 5.5, 3.2, 3), GOLD).fill(ellipse(56.5, 4.5, 1.6, 1), INK)
    coat = blob([(16, 66), (19, 51), (27, 46), (43, 46), (51, 51), (54, 66)]) & rect(0, 0, 66, 59)
    picture.shade(coat, WATCH_COAT, INK, 3, 1)
    picture.fill(rect(36, 48, 1, 11) | rect(23, 54, 1, 5) | rect(46, 54, 1, 5), WATCH_COAT.dark)
    picture.ball(circle(33, 53, 1.6), GOLD).ball(circle(33, 57, 1.6), GOLD).shade(star(42, 54, 3, 1.5), GOLD)

    pod = blob([(48, 42), (54, 28), (50, 12), (38, 3.5), (24, 2.5), (12, 6), (4, 15), (2, 27), (5, 39),
                (9, 29), (14, 25), (16, 33), (21, 42)])
    picture.shade(pod, POD, INK, 2, 2)
    picture.fill(curve([(22, 6), (13, 9), (7, 17), (5, 26)], 6.5, 4), LINING, POD.light)
    for x, y, radius in ((18.5, 7.5, 3), (12, 11.5, 3), (7.5, 18, 2.8)):
        picture.ball(circle(x, y, radius), PEA)
    picture.fill(ellipse(35, 26, 17, 16.5), POD.light).fill(ellipse(35, 26, 15.6, 15.2), LINING)
    pea = ellipse(35, 27.5, 14, 13.2)
    picture.fill(pea, PEA.dark).fill(pea & pea.moved(-1.5, -1.8), PEA.mid)
    picture.fill(ellipse(29, 18, 4.5, 1.6).rotated(20, (29, 18)), PEA.light)
    if face.split()[0].count("s") > 6:
        picture.fill(pea & rect(0, 0, 66, 31), PEA.dark).fill(pea & rect(0, 0, 66, 30), LINING)
    looks = features(face.replace("d" * 12, "." * 12)).recoloured({LINING: CLEAR})
    picture.paste(smoothly_doubled(looks), 23, 20)

    picture.shade(curve([(46, 45), (52, 50), (58, 50), (60, 45), (57, 42), (54, 45), (56, 46)], 3, 1), TENDRIL, INK)
    for sag in (47, 43):
        coil = curve([(21, sag - 5), (27, sag - 1), (35, sag), (43, sag - 1), (48, sag - 5)], 4)
        picture.shade(coil, TENDRIL, INK, 1, 1)
        picture.fill(coil & union(line([(x, sag + 2), (x + 3, sag - 6)]) for x in range(22, 48, 5)), TENDRIL.dark)
    return inked(picture)


@sprite(origin=(60, 94))
def spr_peashooter_dialog():
    """132 x 120, to stand 71 across and 101 down its band. The faces are those of his battle head."""
    return [portrait(face) for face in FACES]
