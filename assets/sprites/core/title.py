"""The language picker, the title menu's pictures and the after-battle room."""

from paint import *

from ..peashooter.peashooter import spr_i_peashooter
from ..world.imp import spr_imp_overworld
from .landscape import *
from .logo import spr_title_logo, word
from .soul import heart
from .tale import garden_gate, mere

NIGHT_WATER = rgba("#0a0a12")


def plank(picture, left, top, width, height, tones=WOOD):
    picture.shade(rect(left, top, width, height, 3), tones, INK, shadow=2, light=1)
    picture.dots(
        [(x, y) for x in (left + 2, left + width - 4) for y in (top + 2, top + height - 4)],
        GOLD.dark,
    )


def picker(english, confirming):
    picture = mere(320, 240, 104)
    picture.fill(rect(0, 104, 320, 136), translucent(INK, 0.35))
    for x in (8, 24, 42, 280, 298, 312):
        reeds(picture, x, 241, 56, x, INK, INK)
    fireflies(picture, 12, 4, (0, 120, 320, 90))
    picture.centre(word("TUSKMERE", 0.7).padded().outlined(), 160, 22)
    dim = mix(WOOD, NIGHT.dark, 0.55)
    for x, label, chosen in ((108, "English", english), (212, "中文", not english)):
        plank(picture, x - 44, 114, 88, 26, WOOD if chosen else dim)
        picture.centre(
            lettering(
                label,
                LAMP.mid if chosen else STONE.light,
                16 if label == "中文" else 14,
                heavy=label == "中文",
            ),
            x + 4,
            127,
        )
        if chosen and not confirming:
            picture.centre(heart().padded().outlined(), x - 32, 127)
    for x, heading in ((54, 180), (266, 0)):
        if not confirming:
            picture.fill(star(x, 127, 6, 3, 3, heading), LAMP.mid, INK)
    plank(picture, 116, 152, 88, 24, WOOD if confirming else dim)
    picture.centre(
        lettering("Begin" if english else "开始", LAMP.mid if confirming else SPORE.mid), 164, 164
    )
    if confirming:
        picture.centre(heart().padded().outlined(), 130, 164)
    hints = (("左右键选择，下键继续", "Pick, then press Down"), ("按 Z 或回车确认", "Press Z or Enter"))
    hint = lettering(hints[confirming][english], STARLIGHT, 12)
    return picture.centre(hint.padded().outlined(), 164, 190)


@sprite()
def spr_languages():
    """The picker, 640 x 480, placed at (0, 0). Frame = english + 2 * (1 on the confirm row)."""
    return [picker(english, confirming) for confirming in (0, 1) for english in (0, 1)]


def rooftop(width, height, ridge_y, moon_radius):
    colours = tuple(map(rgba, ("#160f24", "#2a1430", "#481a38", "#74243c")))
    picture = sky(Picture(width, height), colours, (0, 0, width, ridge_y))
    glow(picture, width * 0.55, ridge_y * 0.5, moon_radius * 1.7, PEPPER.mid, 0.07)
    moon(picture, width * 0.55, ridge_y * 0.5, moon_radius, Ramp(ROSE.dark, ROSE.mid, ROSE.light))
    for x, y in ((0.1, 0.3), (0.58, 0.62), (0.72, 0.2), (0.25, 0.7)):
        cloud(picture, width * x, round(ridge_y * y), width / 4, colours[1], colours[3])
    for x in range(6, width, 23):
        cottage(picture, x, ridge_y - x % 5, 10 + x % 7, colours[0])
    roof_tiles(picture, ridge_y, mix(BRICK, NIGHT.dark, 0.5))
    return picture


@sprite(origin="centre")
def spr_save_bg():
    """The picture behind the title menu, 640 x 480: 0 the garden gate, 1 the roof in the rain."""
    gateway = garden_gate(320, 240, 124)
    stand(gateway, spr_imp_overworld()[4], 160, 160)
    roof = rooftop(320, 240, 150, moon_radius=52)
    chimney = rect(62, 98, 30, 60)
    masonry(roof.fill(chimney, INK, INK), chimney, 1, mix(BRICK, NIGHT.dark, 0.35), (8, 4))
    roof.shade(rect(58, 93, 38, 6), STONE, INK)
    stand(roof, spr_i_peashooter().tinted(INK, 0.45), 178, 149, shadow=False)
    rain(roof, 260, 2)
    return [gateway, roof]


def marsh(picture, bank):
    picture.fill(ridge(bank + 3, 2, 1), THICKET.dark)
    for x in (4, 10, 304, 314):
        reeds(picture, x, 240, 34, x, THICKET.mid)
    tufts(picture, 30, 2, (0, bank + 3, 320, 9), (GRASS.mid,))


def vine_border(picture):
    width, height = picture.size
    edge = Picture(width, height)
    tones = mix(HEDGE, THICKET.dark, 0.3)
    edge.fill(EVERYWHERE - rect(3, 3, width - 6, height - 6, 16), THICKET.dark)
    for y in (3, height - 4):
        ivy(edge, [(x, y + (2 if x % 40 else -2)) for x in range(0, width + 1, 20)], y, tones)
    for x in (2, width - 3):
        ivy(edge, [(x + (2 if y % 40 else -2), y) for y in range(0, height + 1, 20)], x, tones, 4)
    for x in (18, width - 18):
        edge.fill(line([(x, 4), (x, 20)]), tones.mid)
    picture.paste(edge.outlined())
    for x in (18, width - 18):
        husk_lantern(picture, x + 0.5, 20)
    return picture


def under_logo_shadow(picture):
    """The menu shows only the logo's shadow. A pale logo with a rim of lamplight lies just under
    it, so that the shadow reads as letters lit from behind."""
    logo = Picture(320, 240).centre(spr_title_logo(), 161, 51)
    rim = logo.outlined(LAMP.mid).outlined(LAMP.dark).outlined(INK)
    rim.erase(rect(0, 66, 320, 30))
    ribbon = rect(134, 66, 54, 17, 3)
    picture.paste(rim).shade(ribbon, PAPER, INK, 1, 1)
    return picture.paste(logo.recoloured({BONE: Ramp(PLUM.light, SOUL_PURPLE.light, WHITE), LEAF: PEA}))


@sprite(origin="centre")
def spr_save_bg_mask():
    """The frame over the saved picture, 640 x 480. Two dark panes keep the labels legible."""
    picture = under_logo_shadow(Picture(320, 240))
    for left, width in ((20, 164), (190, 114)):
        pane = rect(left, 94, width, 116, 5)
        picture.fill(pane, translucent(BLACK, 0.8), translucent(UI.dark, 0.9))
    return vine_border(picture)


@sprite(origin="centre")
def spr_title_backdrop():
    """Behind the title menu while there is no save, 640 x 480. Dark wherever the labels stand."""
    picture = sky(Picture(320, 240), (*DUSK[1:4], rgba("#76416a"), DUSK[4]), (0, 0, 320, 92))
    stars(picture, 60, 3, (0, 0, 320, 44))
    for x, y, width in ((4, 52, 46), (268, 44, 50), (60, 12, 40), (214, 14, 36)):
        cloud(picture, x, y, width, VIOLET.mid, DUSK[4])
    picture.fill(ridge(86, 3, 4), VIOLET.dark)
    for x, size in ((20, 12), (38, 8), (282, 8), (298, 11)):
        cottage(picture, x, 88, size)
    treeline(picture, 93, NIGHT_WATER, 3, 5)
    marsh(picture, 222)
    for x, width, tilt in ((212, 11, 8), (232, 8, -6)):
        headstone(picture, x, 225, width, tilt, SLATE)
    fireflies(picture, 5, 5, (200, 196, 104, 24))
    return vine_border(under_logo_shadow(picture))


@sprite(origin="centre")
def spr_replay_backdrop():
    """Around the replay cards, 640 x 480. It is drawn over the logo, and leaves it a hole."""
    picture = sky(Picture(320, 240, NIGHT_WATER), (BLACK, rgba("#100e22"), *DUSK[:3], VIOLET.mid), (0, 0, 320, 176))
    stars(picture, 90, 6, (0, 0, 320, 130))
    picture.fill(ridge(166, 4, 2), NIGHT.mid)
    for x, height, lean in ((10, 120, 82), (312, 110, 98)):
        dead_tree(picture, x, 180, height, NIGHT_WATER, x + 1, lean)
    treeline(picture, 180, NIGHT_WATER, 4, 6)
    picture.shade(rect(-2, 190, 324, 4), mix(WOOD, INK, 0.35), INK)
    marsh(picture, 234)
    logo = Picture(320, 240).centre(spr_title_logo(), 160, 50)
    return picture.erase(logo.shape())


@sprite(origin="centre")
def spr_tick():
    """The box beside "English": 0 empty, 1 ticked."""
    box = Picture(14, 14).fill(rect(1, 3, 10, 10) - rect(2, 4, 8, 8), UI_GREEN)
    return [box, box.copy().fill(line([(3, 7), (5, 10), (11, 2)], 2), UI.light, BLACK)]


@sprite()
def spr_room25_backdrop():
    """The after-battle room, 640 x 480, placed at (0, 0), behind everything.

    Its sign, whose board spans (4, 12) to (188, 120), is left blank for the room to write on in
    the player's language. The chooser belongs at (320, 256) and spr_logo at x 320; the rows of the
    chooser's title and key help are left dark.
    """
    picture = sky(
        Picture(320, 240, BLACK), (DUSK[3], DUSK[2], DUSK[0], NIGHT_WATER), (0, 0, 320, 76)
    )
    stars(picture, 40, 5, (0, 0, 320, 50))
    picture.fill(rect(0, 76, 320, 164), NIGHT_WATER)
    picture.shade(rect(-2, 169, 324, 4), mix(WOOD, INK, 0.35), INK)
    picture.fill(ridge(230, 2, 3), THICKET.dark)
    for x in (6, 22, 298, 314):
        reeds(picture, x, 240, 40, x, THICKET.mid)
    tufts(picture, 30, 2, (0, 228, 320, 9), (GRASS.mid,))
    for x in (16, 79):
        picture.fill(rect(x, 0, 1, 8), SAND.dark)
    plank(picture, 2, 6, 92, 54, mix(WOOD, INK, 0.3))
    return picture
