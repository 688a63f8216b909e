"""Raded's cellar, where what is left of the garden is kept in jars."""

from paint import *

from ..core import folk
from ..core.landscape import masonry


def specimen_jar(picture, x, shelf, specimen):
    specimen = specimen.trimmed().tinted(POD.dark, 0.6)
    half, top = specimen.width // 2 + 5, shelf - specimen.height - 12
    glass = rect(x - half, top, 2 * half, shelf - top, 5)
    picture.fill(glass, THICKET.dark, GLASS.dark).fill(
        glass & rect(0, top + 5, 320, 99), GRASS.light
    )
    picture.paste(specimen, x - specimen.width // 2, top + 8)
    picture.fill(rect(x - half + 2, top + 7, 1, 12), GLASS.mid)
    picture.dots(
        [(x + half - 4, top + 8), (x + half - 6, top + 13), (x + half - 3, top + 19)], LEAF.light
    )
    picture.shade(rect(x - half + 1, top - 3, 2 * half - 2, 4), COPPER, INK)


@sprite()
def spr_raded_laboratory():
    """The ending's scenery, 640 x 288, placed at (0, 0) behind him. He stands at x 320."""
    picture = masonry(Picture(320, 144), rect(0, 0, 320, 124), 5, SLATE, (16, 8), INK)
    picture.fill(rect(0, 124, 320, 20), SLATE.dark)
    vat = rect(124, 4, 72, 124, 8)
    picture.fill(vat, THICKET.dark, GLASS.dark)
    breach = star(160, 70, 70, 34, 9, 75)
    picture.fill(vat - breach, THICKET.light).fill(vat & breach - breach.moved(1, 1), GLASS.mid)
    picture.shade(rect(120, -2, 80, 9, 2), IRON, INK).shade(rect(120, 118, 80, 10, 2), IRON, INK)
    picture.fill(ellipse(160, 133, 58, 5), GRASS.light)
    for left in (14, 214):
        for shelf in (56, 116):
            picture.shade(rect(left, shelf, 92, 4), WOOD, INK)
    for x, shelf, specimen in (
        (40, 56, folk.toadstool("asleep")),
        (80, 56, folk.prickly_pear("asleep", 0.7)),
        (60, 116, folk.bloom("asleep", scale=0.8)),
        (260, 56, folk.pea_pod("asleep", 0.75)),
        (238, 116, folk.toadstool("asleep", PLUM)),
        (282, 116, folk.bloom("asleep", ROSE, 0.7)),
    ):
        specimen_jar(picture, x, shelf, specimen)
    for step in range(5):
        picture.fill(
            EVERYWHERE - ellipse(160, 66, 108 + step * 16, 62 + step * 4), translucent(BLACK, 0.18)
        )
    return picture.erase(rect(0, 139, 320, 5) & dither()).tinted(BLACK, 0.25)
