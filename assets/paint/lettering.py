"""Words as pictures, in English or Chinese."""

import functools

from PIL import Image, ImageDraw, ImageFont

from .palette import WHITE, rgba
from .picture import Picture

_TERMINUS = "/usr/share/fonts/opentype/terminus/terminus-{}.otb"
_ZEN_HEI = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
_ZEN_HEI_SHARP = 2
_UNIFONT = "/usr/share/fonts/opentype/unifont/unifont.otf"


@functools.cache
def _font(face, size):
    path, index = {
        "bold": (_TERMINUS.format("bold"), 0),
        "plain": (_TERMINUS.format("normal"), 0),
        "hei": (_ZEN_HEI, _ZEN_HEI_SHARP),
        "unifont": (_UNIFONT, 0),
    }[face]
    return ImageFont.truetype(path, size, index, layout_engine=ImageFont.Layout.BASIC)


def lettering(text, colour=WHITE, size=None, face=None, spacing=0, heavy=False):
    """Text, trimmed to its ink; lines are centred. `heavy` doubles the upright strokes.

    Faces and their sizes: "bold" and "plain" (12, 14 ... 24, 28, 32), "hei" (12 to 16), "unifont"
    (16). The default is bold 14 for English and hei 13 for Chinese.
    """
    face = face or ("bold" if text.isascii() else "hei")
    size = size or {"hei": 13, "unifont": 16}.get(face, 14)
    font, rows = _font(face, size), text.split("\n")
    pitch = spacing + heavy
    widths = [sum(round(font.getlength(letter)) + pitch for letter in row) for row in rows]
    image = Image.new("RGBA", (max(widths) + 2 * size, (len(rows) + 1) * (size + 2)))
    pen = ImageDraw.Draw(image)
    pen.fontmode = "1"
    for number, (row, width) in enumerate(zip(rows, widths)):
        x = (image.width - width) // 2
        for letter in row:
            for dx in range(1 + heavy):
                pen.text((x + dx, 2 + number * (size + 2)), letter, rgba(colour), font)
            x += round(font.getlength(letter)) + pitch
    return Picture.of(image).trimmed()
