"""Small things drawn over every screen: the label bullet, touch keys, quit notice and static."""

import numpy as np
from paint import *

KEY_FACE = translucent(NIGHT.mid, 0.35)


@sprite()
def spr_menu_text_static_star():
    """A label's bullet, 14 x 28: drawn at the label's top, it sits level with the letters."""
    bullet = grid(
        ["...l...", "...m...", "lmmlmmd", ".mlmmd.", "..mmd..", ".mm.md.", ".d...d."], dml=UI
    )
    return Picture(7, 14).paste(bullet, 0, 3)


@sprite(origin="centre", pixel=1)
def spr_mobile():
    """The touch pad's four arrows, 48 x 48, meant for a scale of 2.5. Slim, to leave text legible."""
    chevron = polygon([(24, 0), (30, 6), (28, 8), (24, 4), (20, 8), (18, 6)])
    return Picture(48, 48).fill(
        union(chevron.rotated(turn, (24, 24)) for turn in range(0, 360, 90)), SPORE.mid
    )


def touch_key(letter, width, height, scale):
    """Stretched so that, drawn at `scale`, each of its pixels is 2 x 2 on the screen."""
    key = Picture(width, height).fill(
        rect(1, 1, width - 2, height - 2, height / 2 - 1), KEY_FACE, SPORE.light
    )
    key.centre(lettering(letter, WHITE, 16 if height > 16 else 12))
    return key.scaled(2 / scale[0], 2 / scale[1])


@sprite(origin="centre", pixel=1)
def spr_mobile_ordz():
    """The Z key, 48 across at a scale of 0.6."""
    return touch_key("Z", 24, 24, (0.6, 0.6))


@sprite(origin="centre", pixel=1)
def spr_mobile_ordx():
    """The X key, 48 across at a scale of 0.6."""
    return touch_key("X", 24, 24, (0.6, 0.6))


@sprite(origin="centre", pixel=1)
def spr_mobile_ordc():
    """The C key, 52 x 28 at a scale of 0.65 by 0.5."""
    return touch_key("C", 26, 14, (0.65, 0.5))


@sprite()
def spr_quitting():
    """The hold-to-quit notice in both languages. Frames 0 to 3 put out its three lamps in turn."""
    frames = []
    for out in range(4):
        picture = Picture(122, 19).fill(rect(1, 1, 120, 17, 3), INK, UI_GREEN)
        picture.paste(lettering("Quitting", WHITE, 12), 5, 5).paste(
            lettering("退出中", WHITE, 12), 57, 4
        )
        for lamp in range(3):
            picture.ball(circle(100 + lamp * 7.5, 9.5, 2.8), SLATE if lamp < out else LAMP)
        frames.append(picture)
    return frames


@sprite(origin="centre", pixel=1)
def spr_noise():
    """Six frames of static, 116 x 116: at a scale of 7 it covers the view at any angle."""
    rng = np.random.default_rng(7)
    tones = np.array([BLACK, SLATE.mid, STONE.light, SPORE.light, WHITE], np.uint8)
    frames = []
    for frame in range(6):
        roll = np.sin((np.arange(116) / 58 + frame / 3) * np.pi)[:, None] * 0.6
        level = rng.uniform(-0.5, 5, (116, 116)) + roll + rng.normal(0, 0.4, (116, 1))
        frames.append(Picture.of(tones[np.clip(level, 0, 4).astype(int)]))
    return frames
