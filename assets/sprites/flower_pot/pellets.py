"""What flies in the first battle: the pot's dead seeds, and the fireflies that drive it off."""

from paint import *


@sprite(origin="centre", mask=Pixels(inset=1))
def spr_seed():
    """16 x 16, a striped seed, to be spun; one frame."""
    return grid(
        """
        .....lll
        ...llwwl
        ..lwwswm
        .lwsswm.
        lwsswwm.
        lwswwm..
        lwwwm...
        .mmm....
        """,
        l=WHITE,
        w=PAPER.light,
        m=PAPER.dark,
        s=SEED.light,
    )


@sprite(origin="centre")
def spr_f_firefly():
    """24 x 24; four frames of wingbeat and glimmer."""
    wings = (["w...w", "ww.ww", "....."], [".....", "ww.ww", "w...w"])
    frames = []
    for index, radius in enumerate((4, 5, 6, 5)):
        picture = glow(Picture(12, 12), 5.5, 7, radius - 0.5, PEA.light, strength=0.22, rings=2)
        picture.paste(grid(wings[index % 2], w=ICE.light), 3, 2)
        bug = grid(
            [".r.", ".b.", "ybY", "yYy", "yYy", ".y."], r=ROSE, b=WOOD.light, y=LAMP.mid, Y=WHITE
        )
        frames.append(picture.paste(bug, 4, 3))
    return frames
