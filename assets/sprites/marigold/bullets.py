"""What Marigold throws. Whatever the game tints is drawn in whites."""

from paint import *

PALE = ramp("#a8a8b8", "#e4e4ec", "#ffffff")
COIN_MASK = Ellipse(inset=1)  # Wide enough to close a wall of coins 30 pixels apart.


def coin(tones, emblem):
    picture = Picture(15, 15).shade(circle(7.5, 7.5, 7.5), tones, shadow=1, light=1)
    picture.fill(circle(7.5, 7.5, 5.2), tones.dark)
    return picture.centre(grid(emblem, dml=tones))


@sprite(origin="centre", mask=COIN_MASK)
def spr_coin():
    """30 x 30, silver with a star."""
    return coin(
        Ramp(COBBLE.light, BONE.mid, WHITE),
        ["...l...", "...l...", "lllllmm", ".lllmm.", "..lmm..", ".lm.mm.", ".m...m."],
    )


@sprite(origin="centre", mask=COIN_MASK)
def spr_hot_coin():
    """30 x 30, orange with a flame."""
    return coin(HEAT, ["...l...", "..ll...", "..lll.l", ".llllll", ".llmll.", ".lmmml.", "..lll.."])


@sprite(origin="centre", mask=COIN_MASK)
def spr_cold_coin():
    """30 x 30, blue with a snowflake."""
    return coin(COLD, ["...l...", ".l.l.l.", "..lll..", "lllmlll", "..lll..", ".l.l.l.", "...l..."])


def cut_star(size, colours):
    """A star cut like a gem: each point has a bright and a dark facet."""
    middle = size / 2
    picture = Picture(size, size)
    for index, tones in enumerate(colours):
        heading = 90 + index * 72
        for side, colour in ((-36, tones.mid), (36, tones.light)):
            facet = [
                (middle, middle),
                polar(middle, middle, middle + 0.5, heading),
                polar(middle, middle, middle / 2, heading + side),
            ]
            picture.fill(polygon(facet), colour)
    return picture.fill(circle(middle, middle, size / 9), WHITE)


@sprite(origin="centre", mask=Ellipse(box=(6, 6, 20, 20)))
def spr_star():
    """26 x 26. Only its heart hurts, not its points."""
    return cut_star(13, [SOUL_YELLOW] * 5)


@sprite(origin="centre")
def spr_stormstar():
    """The star shell, 70 x 70."""
    return cut_star(31, [MAGENTA, PLUM, ICE, PEA, SUN]).padded(2).outlined(WHITE)


@sprite(origin="centre", mask=Box(3, 4, 11, 116))
def spr_m_pole():
    """A cyan-striped conjuror's cane, 14 x 120, upright at angle 0."""
    shaft = rect(1, 3, 5, 54)
    picture = Picture(7, 60).shade(shaft, PALE)
    picture.fill(shaft & Shape(lambda x, y: (x + y) % 8 < 4), SOUL_AQUA.mid)
    picture.fill(rect(5, 3, 1, 54), SOUL_AQUA.dark)
    return picture.ball(circle(3.5, 3.5, 3.5), GOLD).ball(circle(3.5, 56.5, 3.5), GOLD)


@sprite(origin="centre", mask=Ellipse(inset=3))
def spr_m_football():
    """52 x 32, flying along its length."""
    hide = petal((0, 8), (26, 8), 15.6)
    picture = Picture(26, 16).ball(hide, Ramp(TERRACOTTA.mid, TERRACOTTA.light, SUN.light))
    picture.fill(hide & (rect(5, 0, 2, 16) | rect(19, 0, 2, 16)), WHITE).fill(
        rect(9, 6, 8, 1), WHITE
    )
    return picture.fill(union(rect(x, 4, 1, 5) for x in (10, 12, 14)), WHITE)


@sprite(origin="bottom", mask=Pixels(inset=1))
def spr_m_pogo():
    """38 x 88; the origin is its foot."""
    picture = Picture(19, 44).shade(rect(8, 2, 3, 40), STEEL)
    picture.shade(rect(7, 5, 5, 20), COAT).shade(rect(1, 1, 17, 3), STEEL).shade(
        rect(1, 25, 17, 3), STEEL
    )
    for x in (0, 14):
        picture.shade(rect(x, 0, 5, 5, 1), COAT)
    picture.fill(line([(6 + 6 * (turn % 2), 28 + turn * 1.7) for turn in range(7)]), WHITE)
    return picture.fill(star(9.5, 13.5, 4.6, 2), GOLD.light).shade(rect(7, 40, 5, 4, 1), COAT)


@sprite(origin="centre", mask=Ellipse(inset=2))
def spr_m_boom_effect():
    """A spark of green confetti, 22 x 14, pointing right."""
    return grid(
        [
            "......m....",
            "d....mlm...",
            ".dmmmlllm..",
            "..mllwwwllm",
            ".dmmmlllm..",
            "d....mlm...",
            "......m....",
        ],
        dml=SOUL_GREEN,
        w=WHITE,
    )


@sprite(origin="centre", mask=Ellipse(inset=3))
def spr_m_basketball():
    """60 x 60, white, to be tinted."""
    ball = circle(15, 15, 15)
    seams = rect(14.5, 0, 1, 30) | rect(0, 14.5, 30, 1) | ring(-2, 15, 12) | ring(32, 15, 12)
    return Picture(30, 30).ball(ball, PALE).fill(ball & seams, IRON.mid)


@sprite(mask=Box(2, 7, 12, 21))
def spr_m_letter():
    """Only a mask: the space of one capital of the English font, from its top-left corner."""
    return Picture(7, 14)


def light_shaft(width, length, frame):
    """Pale stripes with a white core and a run of sparkles."""
    stripes = (
        "#ff9c9c",
        "#ffd49c",
        "#fffca8",
        "#ffffff",
        "#ffffff",
        "#b8ffc0",
        "#a8dcff",
        "#dcb0ff",
    )
    picture = Picture(width, length)
    for x in range(width):
        picture.fill(rect(x, 0, 1, length), stripes[x * len(stripes) // width])
    for index, y in enumerate(range(-frame * 8, length, 16)):
        picture.fill(star(3.5 if index % 2 else width - 3.5, y + 0.5, 4.5, 1.3, 4), WHITE)
    return picture


@sprite(origin="bottom", mask=Box(2, 0, 30, 1000))
def spr_rainbow():
    """The pillar, 32 x 1000, standing up from its origin. Four frames."""
    return [light_shaft(16, 500, frame) for frame in range(4)]


@sprite(origin="top", mask=Box(3, 6, 37, 1200))
def spr_rainbow_laser():
    """The beam, 40 x 1200, hanging down from its origin."""
    return light_shaft(20, 600, 0).erase(rect(0, 0, 20, 10) - circle(10, 10, 10))


@sprite(origin=(0, 120), mask=Pixels(inset=3))
def spr_sword_effect():
    """The slash: a crescent to the right of its origin, reaching 120 pixels."""
    picture = Picture(60, 120)
    for shift, colour in ((17, MAGENTA.mid), (13, MAGENTA.light), (9, WHITE)):
        picture.fill(circle(0, 60, 60) - ellipse(0, 60, 60 - shift, 60), colour)
    for heading, radius in ((-30, 50), (6, 47), (38, 52)):
        picture.fill(star(*polar(0, 60, radius, heading), 4, 1.2, 4), WHITE)
    return picture


@sprite(origin="centre", mask=Box(8, 2, 26, 8))
def spr_gunbolt():
    """A marigold seed, 28 x 10, pointing right."""
    return grid(
        ["ff............", ".fff.mlllll...", "..fffmwwwwwwwl", ".fff.mmmmmm...", "ff............"],
        dml=PEA,
        f=BONE.light,
        w=WHITE,
    )
