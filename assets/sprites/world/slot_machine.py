"""The slot machine, built into an old beehive, with its reels and its rainbow."""

from paint import *

REEL_LEFTS, REEL_TOP = (9, 23, 37), 23
RAINBOW = (
    SOUL_RED.mid,
    SOUL_ORANGE.mid,
    SOUL_YELLOW.mid,
    SOUL_GREEN.mid,
    SOUL_BLUE.mid,
    SOUL_PURPLE.mid,
)


def coin():
    rows = [
        "..mmmmm..",
        ".mlllmmd.",
        "mlmmdmmmd",
        "mlmdldmmd",
        "mlmdldmmd",
        "mmmdldmmd",
        "mmmmdmmdd",
        ".dmmmmdd.",
        "..ddddd..",
    ]
    return grid(rows, dml=GOLD)


def candy():
    rows = [
        "....mmm....",
        "l..mwlmm..l",
        "mlmwlmmwmlm",
        "mmdlmmwmdmm",
        "mdmmmwmmddd",
        "d..mwmdd..d",
        "....ddd....",
    ]
    return grid(rows, dml=MAGENTA, w=WHITE)


def rainbow():
    picture = Picture(12, 9)
    for index, colour in enumerate((RAINBOW[0], RAINBOW[2], RAINBOW[3], RAINBOW[4])):
        picture.fill(
            ellipse(6, 7, 6 - index, 7 - index) - ellipse(6, 7, 5 - index, 6 - index), colour
        )
    return picture.erase(rect(0, 7, 12, 2)).fill(rect(0, 7, 4, 2) | rect(8, 7, 4, 2), ICE.dark)


def bee():
    rows = ["..ww.w.", "...ww..", ".ykykk.", "yykykwk", ".ykykk."]
    return grid(rows, y=LAMP.light, k=INK, w=WHITE).padded().outlined(SEED.dark)


def price():
    rows = ["wwww......", "w......gg.", "www...gllg", "...w..glgg", "...w..gggg", "www....gg."]
    return grid(rows, w=WHITE, g=GOLD.mid, l=GOLD.light)


def machine(spinning):
    picture = Picture(60, 60)
    knob = (56, 44) if spinning else (56, 17)
    picture.fill(line([(53, 34), (56, 34), knob], 2), STEEL.mid).ball(
        circle(knob[0], knob[1], 3), SCARF
    )
    picture.shade(rect(8, 54, 7, 5) | rect(44, 54, 7, 5), WOOD, shadow=1, light=1)
    for y, half in ((2, 8), (6, 16), (11, 21), (16, 24)):  # Coils of straw.
        picture.shade(rect(29.5 - half, y, 2 * half, 6, 3), SUN, SEED.dark, 1, 1)
    picture.shade(rect(5, 20, 49, 36, 2), mix(POD, GLASS, 0.3), INK, 2, 1)
    picture.shade(rect(7, 21, 45, 19, 1), GOLD, shadow=1, light=1)
    for left in REEL_LEFTS:
        picture.fill(rect(left, REEL_TOP, 13, 15), BONE.light, outline=INK)
        picture.fill(rect(left, REEL_TOP, 13, 2) | rect(left, REEL_TOP + 14, 13, 1), BONE.dark)
    for index, x in enumerate(range(12, 48, 7)):
        colours = (LAMP if index % 2 else ICE) if spinning else PEPPER
        picture.paste(
            grid([".l.", "lmm", ".d."], dml=colours).padded().outlined(SEED.dark), x - 2, 14
        )
    picture.paste(bee(), 25, 5).paste(price(), 8, 45)
    picture.fill(rect(21, 46, 18, 7, 2), INK, outline=GOLD.mid).fill(
        rect(24, 51, 4, 2) | rect(30, 52, 4, 1), GOLD.light
    )
    return (
        picture.shade(rect(43, 43, 7, 9, 1), STEEL, INK, 1, 1)
        .fill(rect(46, 45, 1, 5), INK)
        .outlined()
    )


@sprite(origin="centre", mask=Box(30, 40, 90, 80))
def spr_slot_machine():
    """120 x 120, origin at the centre. Frame 0 idle, 1 spinning.

    The room's cells make it solid; the small mask keeps the reach for Z to about a step.
    """
    return [machine(False), machine(True)]


@sprite(origin="centre")
def spr_packet():
    """Laid over the machine at its position. Frame = reel x 3 + symbol (gold, candy, rainbow)."""
    symbols = (coin().padded().outlined(SEED.dark), candy().padded().outlined(PLUM.dark), rainbow())
    return [
        Picture(60, 60).centre(symbol, left + 6.5, REEL_TOP + 8)
        for left in REEL_LEFTS
        for symbol in symbols
    ]


@sprite(origin=(32, 480), mask=Box(26, 454, 38, 466))
def spr_slot_rainbow():
    """A shaft from above that splashes at the origin; draw it unrotated. Four frames loop.

    Its stripes stay distinct under a red tint. The mask is the spot where the heart was, small
    enough to walk out of during the warning.
    """
    stripes = [rgba(c) for c in ("#ff4058", "#b87820", "#fff860", "#78f088", "#e0e8ff", "#a060f0")]
    frames = []
    for frame in range(4):
        picture = Picture(32, 248)
        picture.fill(
            star(16, 239, 15 - frame % 2 * 3, 7, 8, frame * 11).scaled(1, 0.55, (16, 239)),
            stripes[1],
        )
        picture.fill(ellipse(16, 239, 8, 3.5), WHITE)
        for index, colour in enumerate(stripes):
            picture.fill(rect(10 + 2 * index, 0, 2, 239), colour)
            for y in range((frame * 8 + index * 13) % 32, 232, 32):
                picture.fill(rect(10 + 2 * index, y, 2, 6), WHITE)
        for spark in range(6):
            x, y = polar(16, 236, 9 + (frame + spark) % 4 * 2, 20 + spark * 28)
            picture.fill(rect(x - 1, y - spark % 3 * 4, 2, 2), WHITE)
        frames.append(picture)
    return frames
