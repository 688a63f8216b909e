"""What the machine throws. Every origin is the middle, and whatever has a nose faces right."""

import random

from paint import *

from .relief import BRASS, sculpt

PORCELAIN = ramp("#9c94b8", "#e0dcec", "#ffffff")
ASH_WOOD = ramp("#8a6c58", "#d4b884", "#f8ecc0")
BANKNOTE = ramp("#3f8a3a", "#9cdc84", "#e8fcd0")


@sprite(origin="centre", mask=Ellipse(inset=2))
def spr_seed_omg():
    """A striped seed, 20 x 12."""
    return grid(
        """
        .lllll....
        llkkkkll..
        llllllllll
        mlkkkkklm.
        mmllllmm..
        .mmmmd....
        """,
        dml=BONE, k=VIOLET.mid,
    )


@sprite(origin="centre", mask=Ellipse(box=(6, 6, 42, 42)))
def spr_robot_ball():
    """A whirling ball from the firebox, 48 across. Frame 0 cold, 1 hot."""

    def ball(colours):
        picture = Picture(24, 24)
        for turn in range(0, 360, 60):
            picture.fill(petal(polar(12, 12, 6, turn), polar(12, 12, 12.5, turn - 45), 5, 2), colours.dark)
        picture.fill(circle(12, 12, 9.5), colours.mid)
        for turn in range(0, 360, 120):
            picture.fill(petal((12, 12), polar(12, 12, 9.5, turn), 3.5, -2.5), colours.light)
        return picture.fill(circle(12, 12, 4), colours.light).fill(circle(12, 12, 2.4), WHITE)

    return [ball(COLD), ball(HEAT)]


@sprite(origin="centre", mask=Pixels(inset=4))
def spr_hummer():
    """A mallet, 36 x 40, head up."""
    picture = Picture(18, 20)
    picture.shade(rect(7, 1, 4, 18, 1), ASH_WOOD).shade(rect(7, 14, 4, 5, 1), ROSE)
    sculpt(picture, rect(2, 3, 14, 6) | rect(1, 2, 4, 8, 1) | rect(13, 2, 4, 8, 1), STEEL, 2, gloss=True)
    return picture.fill(rect(5, 3, 1, 6) | rect(12, 3, 1, 6), STEEL.dark).outlined()


@sprite(origin="centre", mask=Pixels(inset=4, per_frame=True))
def spr_vase_chunk():
    """Eight shards of a painted vase, about 18 across."""

    def shard(number):
        rng = random.Random(number)
        corners = 3 + number % 3
        outline = polygon(polar(6, 6, rng.uniform(4.6, 6), number * 50 + 360 * (i + rng.random() * 0.4) / corners)
                          for i in range(corners))
        picture = Picture(12, 12).shade(outline, PORCELAIN, shadow=1, light=1)
        pattern = (line([(0, 4), (11, 7)]), ring(4, 4, 4), star(6, 6, 3, 1, 4), petal((3, 8), (9, 3), 3))
        return picture.fill(pattern[number % 4] & outline, (PLUM, LEAF)[number % 4 == 3]).outlined()

    return [shard(number) for number in range(8)]


@sprite(origin="centre", mask=Box(6, 8, 40, 22))
def spr_poolcleaner():
    """A pond scrubber on wheels, 48 x 28, its brush in front."""
    return grid(
        """
        ..ss....................
        .s..s...................
        .s...s...wwwww..........
        s.....swwwwwwwwww.......
        ......wwwwwwwkkkkw......
        ....wwwwwwwwwkyykww.....
        ...wwwwwwwwwwwkkkwww.p.p
        ..wwwwwwwwwwwwwwwwsspppp
        ..rrrrrrrrrrrrrrrrspPPp.
        ..ssssssssssssssssspPPpp
        ..dskkkssssskkksdddpppp.
        ...kssskdddksssk...p.p.p
        ...ksdsk...ksdsk........
        ....sss.....sss.........
        """,
        dsw=STEEL, k=IRON.mid, y=LAMP, r=MAGENTA, p=PEA.mid, P=PEA.light,
    )


@sprite(origin="centre")
def spr_phono():
    """A gramophone with a morning glory for a horn, 56 x 60, facing left. Harmless."""
    picture = Picture(28, 30)
    sculpt(picture, rect(10, 22, 16, 7, 1), WOOD, 2)
    picture.fill(rect(11, 20, 13, 2), IRON.mid).fill(rect(16, 20, 3, 1), ROSE).fill(rect(15, 25, 6, 1), GOLD)
    sculpt(picture, curve([(23, 21), (24, 15), (20, 12), (14, 12)], 2.5, 5), BRASS, 2, gloss=True)
    sculpt(picture, polygon([(6, 2), (12, 8), (19, 10), (19, 15), (12, 17), (6, 23)]), PLUM, 3)
    sculpt(picture, ellipse(6, 12.5, 5, 11), mix(PLUM, WHITE, 0.3), 2)
    picture.fill(star(6, 12.5, 10, 3, 5).scaled(0.42, 1, (6, 12.5)), BONE.light)
    return picture.fill(ellipse(6.5, 12.5, 1.6, 3), INK)


@sprite(origin="centre", mask=Pixels(inset=1))
def spr_sb():
    """A pair of quavers, 24 x 24."""
    return grid(
        """
        ........llll
        ....llllllll
        ...llllmmmml
        ...lmmm....l
        ...l.......l
        ...l.......l
        ...l.....lll
        ...l....llll
        .lll....lllm
        llll.....mm.
        lllm........
        .mm.........
        """,
        l=SOUL_PURPLE.light, m=PLUM.light,
    )


@sprite(origin="centre", mask=Ellipse(inset=2))
def spr_money():
    """A banknote with the pot's portrait, 26 x 16."""
    return grid(
        """
        lllllllllllll
        ldmmmmmmmmmdl
        lmmmdddddmmml
        lmlmmdldmmlml
        lmlmmdddmmlml
        lmmmmdddmmmml
        ldmmmmmmmmmdl
        mmmmmmmmmmmmm
        """,
        dml=BANKNOTE,
    )


@sprite(origin="centre", mask=Given(rect(4, 10, 46, 4) | rect(48, 3, 12, 18)))
def spr_rake():
    """64 x 24, tines first. Lanes 33 apart leave room to rest between two heads."""
    picture = Picture(32, 12)
    picture.fill(rect(0, 5, 24, 2), ASH_WOOD.mid).fill(rect(0, 5, 24, 1), ASH_WOOD.light)
    picture.shade(rect(0, 4, 6, 4, 1), ROSE)
    picture.fill(line([(19, 5), (24, 2)]) | line([(19, 6), (24, 9)]), STEEL.dark)
    for y in (0, 3.4, 6.8, 10):
        picture.fill(rect(25, round(y), 7, 1), STEEL.light).fill(rect(25, round(y) + 1, 4, 1), STEEL.dark)
    return picture.fill(rect(24, 0, 2, 12), STEEL.mid).fill(rect(24, 0, 1, 12), STEEL.light)
