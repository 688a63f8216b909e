#!/usr/bin/python3
"""Draws a labelled, enlarged contact sheet of sprites, straight from their sources."""

import argparse
import sys
from fnmatch import fnmatch

from PIL import Image, ImageColor, ImageDraw

import sprites

GAP = 6
LABEL_HEIGHT = 13


def select(patterns):
    """Sprites by name if a pattern starts with spr_, otherwise by GROUP or GROUP/FILE."""
    names = [pattern for pattern in patterns if pattern.startswith("spr_")]
    for source in sprites.sources():
        places = (source.parent.name, f"{source.parent.name}/{source.stem}")
        whole = any(fnmatch(place, pattern) for place in places for pattern in patterns)
        if whole or names:
            for sprite in sprites.declarations(source)[0]:
                if whole or any(fnmatch(sprite.name, name) for name in names):
                    yield sprite


def flow(images, width, gap):
    """Lays pictures out left to right, wrapping at `width`."""
    places, x, y, right, bottom = [], 0, 0, 0, 0
    for image in images:
        if x and x + image.width > width:
            x, y = 0, bottom + gap
        places.append((x, y))
        right, bottom = max(right, x + image.width), max(bottom, y + image.height)
        x += image.width + gap
    page = Image.new("RGBA", (right, bottom))
    for image, place in zip(images, places):
        page.paste(image, place)
    return page


def labelled(image, label, colour):
    card = Image.new("RGBA", (max(image.width, 6 * len(label)), image.height + LABEL_HEIGHT))
    ImageDraw.Draw(card).text((0, 1), label, fill=colour)
    card.paste(image, (0, LABEL_HEIGHT))
    return card


def enlarged_frame(baked, index, options):
    zoom = max(1, min(options.zoom, options.width // baked.size[0]))
    size = (baked.size[0] * zoom, baked.size[1] * zoom)
    tile = Image.new("RGBA", size, ImageColor.getrgb(options.background))
    tile.alpha_composite(baked.frames[index].image.resize(size, Image.NEAREST))
    if options.masks:
        marks = Image.new("RGBA", size)
        if baked.masks:
            mask = Image.fromarray(baked.masks[index % len(baked.masks)])
            marks.paste((255, 0, 255, 130), mask=mask.resize(size, Image.NEAREST))
        pen = ImageDraw.Draw(marks)
        left, top, right, bottom = (edge * zoom for edge in baked.box)
        pen.rectangle((left, top, right - 1, bottom - 1), outline="magenta")
        x, y = (value * zoom for value in baked.origin)
        pen.line((x - 5, y, x + 5, y), fill="cyan")
        pen.line((x, y - 5, x, y + 5), fill="cyan")
        tile.alpha_composite(marks)
    return labelled(tile, str(index), "gray") if len(baked.frames) > 1 else tile


def card(sprite, options):
    baked = sprite.bake()
    tiles = [enlarged_frame(baked, index, options) for index in range(len(baked.frames))]
    label = "{} {}x{} @{:g},{:g}".format(sprite.name, *baked.size, *baked.origin)
    return labelled(flow(tiles, options.width, GAP), label, "white")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="GROUP, GROUP/FILE or 'spr_name*'")
    parser.add_argument("out", help="the PNG to write")
    parser.add_argument("--zoom", type=int, default=2, help="enlargement over screen size")
    parser.add_argument("--width", type=int, default=1400)
    parser.add_argument("--background", default="#3a3650")
    parser.add_argument("--masks", action="store_true", help="show origins and masks")
    options = parser.parse_args()
    cards = [card(sprite, options) for sprite in select(options.patterns)]
    if not cards:
        sys.exit("no sprite matches")
    page = flow(cards, options.width, 3 * GAP)
    sheet = Image.new("RGB", (page.width + 2 * GAP, page.height + 2 * GAP), "#1c1c22")
    sheet.paste(page, (GAP, GAP), page)
    sheet.save(options.out)


if __name__ == "__main__":
    main()
