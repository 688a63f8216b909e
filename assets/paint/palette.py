"""The one palette. Colours are RGBA tuples; a material is a ramp whose shadows lean violet."""

from typing import NamedTuple


class Ramp(NamedTuple):
    dark: tuple
    mid: tuple
    light: tuple


def rgba(colour):
    """Accepts "#rrggbb", an RGB or RGBA tuple, or a ramp (its middle tone)."""
    if isinstance(colour, Ramp):
        return colour.mid
    if isinstance(colour, str):
        colour = bytes.fromhex(colour.lstrip("#"))
    return (*colour, 255)[:4]


def ramp(dark, mid, light):
    return Ramp(rgba(dark), rgba(mid), rgba(light))


def mix(a, b, amount=0.5):
    """The colour, or ramp, that lies `amount` of the way from a to b."""
    if isinstance(a, Ramp):
        targets = b if isinstance(b, Ramp) else (b, b, b)
        return Ramp(*(mix(tone, target, amount) for tone, target in zip(a, targets)))
    return tuple(round(x + (y - x) * amount) for x, y in zip(rgba(a), rgba(b)))


def translucent(colour, opacity):
    return (*rgba(colour)[:3], round(255 * opacity))


CLEAR = (0, 0, 0, 0)
BLACK = rgba("#000000")
WHITE = rgba("#ffffff")
INK = rgba("#140f1e")  # Outlines and pupils.
STARLIGHT = rgba("#cfd0f0")

# The interface and its signals.
UI_GREEN = rgba((80, 125, 45))
UI = ramp("#2c4a1e", UI_GREEN, "#8cc152")
HEAT = ramp("#c8401a", "#ff8420", "#ffc878")
COLD = ramp("#2a62c8", "#42b4ff", "#c8f2ff")
SOUL_RED = ramp("#a01838", "#e8283c", "#ffb0b0")
SOUL_ORANGE = ramp("#c05a18", "#ff9424", "#ffdca8")
SOUL_YELLOW = ramp("#c8a018", "#ffec3c", "#ffffd8")
SOUL_GREEN = ramp("#148040", "#2cd048", "#c0ffb8")
SOUL_AQUA = ramp("#1c9cb4", "#48ecf0", "#e0ffff")
SOUL_BLUE = ramp("#2028a8", "#3058ff", "#a8c0ff")
SOUL_PURPLE = ramp("#7820a0", "#c840e8", "#f4c0ff")

# The garden after dusk. DUSK runs from the zenith to the horizon.
DUSK = tuple(map(rgba, ("#1b1838", "#241d44", "#2b2350", "#53346b", "#9a4f6a")))
NIGHT = ramp("#1b1838", "#2b2350", "#33285a")
VIOLET = ramp("#33285a", "#53346b", "#6f6aa8")
GRASS = ramp("#1a3634", "#24463a", "#2c5a36")
THICKET = ramp("#14282e", "#1a3634", "#24463a")
HEDGE = ramp("#2c5a36", "#3f7d3a", "#5da040")
SOIL = ramp("#3a2c3e", "#5c4544", "#7c5e4e")
SAND = ramp("#8a6c58", "#b89868", "#dcc48c")
STONE = ramp("#453e58", "#575070", "#6f6888")
SLATE = ramp("#1f1a30", "#2e2840", "#453e58")
COBBLE = ramp("#4d3d52", "#7a6a70", "#a09098")
FENCE = ramp("#382e37", "#4d3d52", "#6b5870")
BRICK = ramp("#5e2c3c", "#9a4440", "#c46c54")
WATER = ramp("#1e2c5c", "#2e5088", "#5c90c0")
GLASS = ramp("#3c6078", "#68a4ac", "#c0ece4")
MOON = ramp("#cfc39a", "#f0e6c0", "#fffbe8")
LAMP = ramp("#e09a32", "#ffe27a", "#fff8d0")

# Plants.
LEAF = ramp("#2c5a36", "#5da040", "#7fbf4d")
PEA = ramp("#3f8a3a", "#7fcf45", "#d0f58a")
POD = ramp("#1e4838", "#357a44", "#62ac58")
CACTUS = ramp("#27584e", "#43906a", "#7cc48a")
MOSS = ramp("#3c4430", "#66733a", "#9aa650")
WITHERED = ramp("#43323c", "#75603f", "#a08c58")
SUN = ramp("#c9722a", "#f2b632", "#ffe27a")
SEED = ramp("#5a3424", "#8a5632", "#b07a44")
ORANGE = ramp("#a8401e", "#ec7c22", "#ffb648")
PEPPER = ramp("#7c1c34", "#d03430", "#ff7c58")
MAGENTA = ramp("#78205e", "#c8388c", "#f884bc")
ROSE = ramp("#9a3c48", "#d9605a", "#ffb0b0")
PLUM = ramp("#4a2870", "#8048b0", "#bc88e0")
SPORE = ramp("#5a4c78", "#8c7ca8", "#c4b8d8")
WOOD = ramp("#43282c", "#70462e", "#9c6c3e")
WALNUT = ramp("#6c4230", "#a8743e", "#d4a462")

# Folk and their things.
ZOMBIE = ramp("#52705f", "#7a9a7c", "#a8c098")
COAT = ramp("#3c4c88", "#5a78b8", "#8cacdc")
SCARF = ramp("#9a2438", "#e8283c", "#ff7868")
TERRACOTTA = ramp("#7a3834", "#bc5e3a", "#e48c58")
BONE = ramp("#a89c94", "#dcd4bc", "#f4f0dc")
PAPER = ramp("#b89c78", "#e4d0a0", "#f8f0d0")
IRON = ramp("#34344c", "#5c6078", "#9098ac")
STEEL = ramp("#687090", "#a8b4c8", "#e8f0f8")
COPPER = ramp("#6c3430", "#b0643c", "#e8a468")
GOLD = ramp("#9c6424", "#e0ac30", "#fff09c")
ICE = ramp("#5a98c8", "#9fe0f0", "#eaffff")
