"""The things that do the throwing in the souls' turns. They are harmless, so they are kept dim."""

import random

from paint import *

from .relief import BRASS, CAST_IRON, ROOT, eyeball, rivets, root, sculpt, stain

NEWSPRINT = ramp("#2e2840", "#4c4460", "#686078")


@sprite(origin=(118, 64))
def spr_football_helmet():
    """A helmet worn by a knot of roots, facing left. The origin is near its back, so that it looks
    in from the edge when it rests at x 655."""
    picture = Picture(68, 76)
    for path in ([(30, 46), (27, 58), (31, 65), (26, 73)], [(40, 48), (43, 60), (39, 72)],
                 [(50, 48), (54, 60), (60, 68)], [(22, 44), (19, 56), (13, 63)]):
        root(picture, path, 6, hairs=2)
    picture.fill(ellipse(28, 35, 17, 17), INK)
    eyeball(picture, 18, 32, 3.2, 3, (-0.8, 0.2), pupil=0.45)
    eyeball(picture, 27, 32, 4.2, 3.6, (-0.8, 0.2), pupil=0.45)
    opening = polygon([(0, 25), (31, 27), (35, 34), (29, 44), (31, 60), (0, 60)])
    shell = (ellipse(38, 29, 28, 26) | ellipse(40, 45, 15, 11)) - opening
    sculpt(picture, shell, mix(PEPPER, INK, 0.25), 9, gloss=True)
    picture.fill(shell & (ellipse(38, 29, 25.5, 23.5) - ellipse(39, 30, 24.5, 22)) & rect(0, 0, 68, 26), BONE.dark)
    stain(picture, shell, PEPPER.dark, 1, 6, (30, 10, 30, 36))
    picture.fill(petal((39, 30), (52, 16), 8), BONE.dark, INK).fill(line([(37, 31), (48, 19)]), PEPPER.dark)
    picture.fill(line([(27, 6), (30, 12), (27, 15), (29, 20)]), INK)
    picture.fill(circle(43, 43, 3), INK, PEPPER.dark)
    cage = [curve([(35, 39), (18, 39), (4, 37)], 2), curve([(35, 48), (20, 53), (7, 50), (4, 37)], 2),
            curve([(34, 44), (18, 46), (5, 44)], 2), line([(15, 39), (16, 52)], 2),
            line([(11, 25), (8, 37)], 2)]
    sculpt(picture, union(cage), IRON, 2, gloss=True)
    return rivets(picture, [(34, 38), (34, 47)], STEEL)


@sprite(origin="bottom")
def spr_newspaper():
    """An open newspaper with someone behind it, 360 x 188. The origin is the middle of its foot."""
    picture = Picture(180, 94)
    rng = random.Random(8)
    page = polygon([(90, 10), (120, 4), (166, 2), (164, 94), (90, 94)])
    sculpt(picture, page.mirrored(90), NEWSPRINT, 2)
    sculpt(picture, page, NEWSPRINT, 2)
    picture.fill(rect(90, 11, 6, 84) & dither(), NEWSPRINT.dark).fill(rect(86, 11, 3, 84) & dither(), NEWSPRINT.light)
    for left in (21, 43, 65, 98, 120, 142):
        for y in range(23, 94, 3):
            cut = rng.randrange(3, 15)
            row = rect(left, y, 18 - rng.choice((0, 0, 0, 5)), 1) - rect(left + cut, y, 1, 1)
            picture.fill(row, NEWSPRINT.dark)
    for left, widths in ((21, (9, 5, 14, 8, 11)), (99, (13, 7, 10, 4, 15))):
        for width in widths:
            picture.fill(rect(left, 12, width, 6), SLATE.dark)
            picture.dots([(x, 13 + x % 4) for x in range(left + 1, left + width, 2)], NEWSPRINT.mid)
            left += width + 3
    picture.fill(rect(22, 58, 37, 27), NEWSPRINT.light, NEWSPRINT.dark)
    picture.fill(rect(30, 63, 21, 5) | polygon([(32, 69), (49, 69), (46, 83), (35, 83)]), SLATE.dark)
    picture.paste(grid(["l.....l", "l.....l", ".", "l.....l", ".lllll."], l=NEWSPRINT.light), 37, 72)
    crossword = union(rect(121 + 4 * x, 60 + 4 * y, 3, 3) for x in range(9) for y in range(6) if rng.random() < 0.72)
    picture.fill(rect(120, 59, 37, 25), SLATE.dark).fill(crossword, NEWSPRINT.light)
    for x, size in ((71, 6), (110, 7.5)):
        picture.fill(star(x, 30, size + 6, size + 3, 9).scaled(1, 0.8, (x, 30)), BLACK, NEWSPRINT.light)
        eyeball(picture, x, 30, size, size * 0.75, (0, -0.9), SOUL_PURPLE, 0.7)
    for side in (1, -1):
        for y in (40, 49, 58, 67):
            root(picture, [(90 + side * 82, y + 8), (90 + side * 80, y), (90 + side * 67, y + 1)], 7, end_width=3)
    return picture


@sprite(origin="centre")
def spr_catapult():
    """A wheelbarrow catapult, 112 x 72, rolling right. Frames: 0 cocked, 1 swinging, 2 thrown."""

    def thrown(heading):
        picture = Picture(56, 36)
        cup = polar(30, 24, 19, heading)
        sculpt(picture, line([(30, 24), cup], 3), ROOT, 2)
        bowl = (circle(*cup, 5.5) & rect(cup[0] - 6, cup[1] - 1, 12, 8)).rotated(heading - 170, cup)
        sculpt(picture, bowl, BRASS, 2, gloss=True)
        sculpt(picture, line([(27, 25), (37, 10), (44, 25)], 3), WOOD, 2)
        sculpt(picture, line([(2, 23), (12, 27), (50, 27)], 3), WOOD, 2)
        tray = polygon([(17, 20), (53, 18), (47, 28), (21, 28)])
        sculpt(picture, tray, mix(POD, INK, 0.1), 2)
        picture.fill(polygon([(19, 20), (51, 18.5), (50, 20), (19, 21.5)]), mix(POD.light, WHITE, 0.2))
        rivets(picture, [(22, 21), (29, 21), (36, 21)])
        eyeball(picture, 46, 22, 2.6, 2, (0.8, 0))
        for x in (18, 41):
            sculpt(picture, ring(x, 30, 5.5, 2), CAST_IRON, 2, gloss=True)
            picture.fill(star(x, 30, 4.5, 1, 4, heading), SAND.mid)
        return picture

    return [thrown(heading) for heading in (160, 120, 85)]
