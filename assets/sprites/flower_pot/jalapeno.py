"""The training jalapeno: a stubby pepper coach who never takes the whistle off."""

from paint import *


def coach(shouting):
    picture = Picture(56, 60)
    for x, toe in ((22, -1), (33, 1)):
        picture.fill(line([(x, 47), (x + toe, 55)], 2), POD.mid)
        picture.shade(rect(x - 3 + 2 * toe, 55, 8, 4, 1.5), BONE, shadow=1).dot(
            x + toe, 56, COAT.mid
        )
    picture.fill(curve([(17, 31), (9, 35), (10, 39), (17, 42)], 2.4), POD.light)
    fist = (48, 17) if shouting else (48, 25)
    picture.fill(curve([(38, 32), (46, 32), fist], 2.4), POD.light).ball(
        circle(fist[0] + 0.5, fist[1], 3.4), LEAF
    )
    skin = blob(
        [
            (28, 11),
            (38, 13),
            (42, 24),
            (40, 38),
            (38, 46),
            (44, 50),
            (36, 53),
            (24, 49),
            (16, 38),
            (14, 23),
            (18, 13),
        ]
    )
    picture.shade(skin, PEPPER, outline=INK, shadow=3, light=2)
    picture.fill(curve([(17, 24), (17, 30), (19, 36)]), ROSE.light)
    picture.shade(curve([(28, 10), (28, 5), (32, 2), (35, 3)], 4, 2), POD, shadow=1, light=1)
    picture.shade(ellipse(28, 13, 12, 5) & rect(0, 0, 56, 15), LEAF, shadow=1)
    band = skin & rect(0, 15, 56, 4)
    picture.fill(band, BONE.light, outline=INK).fill(band & rect(0, 16, 56, 1), COAT.mid)
    picture.fill(band & rect(37, 17, 9, 2), BONE.dark)
    eye = grid(["kkk....", ".kkkkk.", ".wwkkkk", ".wwkkw.", ".wwkkw.", "..www.."], k=INK, w=WHITE)
    picture.paste(eye, 19, 21).paste(eye.mirrored(), 30, 21)
    if shouting:
        mouth = [
            ".kkkkkkkk.",
            "kwwwwwwwwk",
            "kkkkkkkkkk",
            "kkkkkkkkkk",
            "kkkppppkkk",
            ".kppppppk.",
            "..kkkkkk..",
        ]
    else:
        mouth = ["..........", "kkkkkkkkkk", "kwwbwwbwwk", ".kwbwwbwk.", "..kkkkkk.."]
    picture.paste(grid(mouth, k=INK, w=WHITE, b=BONE.dark, p=ROSE), 23, 29)
    picture.fill(curve([(16, 33), (22, 39), (28, 41), (35, 39), (40, 33)]), SUN.light)
    whistle = grid(["llllll", "lkmmdd", "lmmd..", ".dd..."], dml=STEEL, k=INK)
    return picture.paste(whistle.padded().outlined(), 25, 40).outlined()


@sprite(origin="bottom")
def spr_training_jalapeno():
    """112 x 120, origin under his shoes. Frame 0 grinning, 1 shouting."""
    return [coach(False), coach(True)]


@sprite(origin=(24, 56))
def spr_training_jalapeno_overworld():
    """48 x 62 with his shadow, origin under his shoes; one frame."""
    figure = grid(
        """
        ..........GG......
        .........Gg.......
        ........Gg........
        .....GGGGGgg......
        ....GGGGGgggg.....
        ...wwwwwwwwwwb....
        ...ccccccccccc..GG
        ...lkkmmmmmkkd..Gg
        ...lwkkmmmkkwd..g.
        ...lwwkmmmkwwd..g.
        ..Glmmmmmmmmmd.g..
        .G.lmmkkkkkmmdg...
        G..ymmkwwwkmmy....
        G..lymmkkkmmyd....
        .G.lmyymmmyydd....
        ..G.lmmsssmdd.....
        ....lmmsSmmdd.....
        .....lmmmmmdd.....
        ......mmmmmddd.d..
        .......ddmmddddd..
        ......g..dddddd...
        ......g....g......
        ......g....g......
        ....wwb....wwb....
        """,
        dml=PEPPER,
        G=LEAF.light,
        g=POD.mid,
        w=WHITE,
        b=BONE.dark,
        c=COAT,
        k=INK,
        y=SUN.light,
        s=STEEL.light,
        S=STEEL.dark,
    )
    return drop_shadow(Picture(24, 31), 12, 28, 9, 2.5).paste(figure.padded().outlined(), 2, 3)
