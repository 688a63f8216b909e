"""Plays the real game in a real window, with real key events, from the picker into a battle.

Run under an X server of 640 x 480, in an empty folder: real_window.py GAME
"""

import subprocess
import sys
import time
from collections import Counter
from pathlib import Path

from PIL import Image, ImageGrab

GAME = Path(sys.argv[1])
PATIENCE = 120  # seconds; generous, since other tests run alongside

TITLE_CURSOR = (390, 205, 410, 225)
SPEECH_BUBBLE = (440, 150, 600, 230)
ARENA = (194, 260, 446, 388)
TOUCH_KEY_X = (492, 406, 540, 426)


def soul_colours():
    """The commonest colour of each frame of the soul."""
    sheet = Image.open(GAME.parent / "sprites/spr_soul.png").convert("RGBA")
    side = 8
    frames = [
        sheet.crop((x, y, x + side, y + side)).getdata()
        for y in range(0, sheet.height, side)
        for x in range(0, sheet.width, side)
    ]
    bright = [[p[:3] for p in frame if p[3] and max(p[:3]) > 150] for frame in frames]
    return {Counter(pixels).most_common(1)[0][0] for pixels in bright if pixels}


SOUL_COLOURS = soul_colours()


def pixels(area):
    return list(ImageGrab.grab(area).convert("RGB").getdata())


def soul_x(area):
    """Where the soul is within an area of the screen, or None."""
    width = area[2] - area[0]
    found = [area[0] + i % width for i, pixel in enumerate(pixels(area)) if pixel in SOUL_COLOURS]
    return sum(found) / len(found) if found else None


def xdotool(*words):
    return subprocess.run(["xdotool", *words], capture_output=True).returncode == 0


def tap(key):
    xdotool("key", key)
    time.sleep(0.2)


def wait_for(what, condition, tapping=None):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"Gave up waiting for {what}.")
        tap(tapping) if tapping else time.sleep(0.05)
    print(f"saw {what}", flush=True)


def left_moves_the_soul():
    start = soul_x(ARENA)
    if start is None or abs(start - 320) > 4:
        return False
    xdotool("keydown", "Left")
    time.sleep(0.6)
    end = soul_x(ARENA)
    xdotool("keyup", "Left")
    # Further than a single frame of the key would take it.
    return end is not None and end < start - 20


def play(game):
    wait_for("the window", lambda: xdotool("search", "--name", "^TUSKMERE$", "windowfocus"))
    wait_for("the picker", lambda: len(set(pixels(ARENA))) > 3)
    tap("Down")
    xdotool("keydown", "z")  # confirms, and held on it skips the slides
    wait_for("the language stored", Path("TUSKMERE.ini").exists)
    wait_for("the title", lambda: soul_x(TITLE_CURSOR))
    xdotool("keyup", "z")
    wait_for("the replay cards", lambda: not soul_x(TITLE_CURSOR), tapping="z")
    tap("Right")
    wait_for("the Sunflower's save", Path("TUSKMERE.sav").exists, tapping="z")
    wait_for("her speech", lambda: min(max(pixels(SPEECH_BUBBLE), key=min)) > 220, tapping="z")

    with_overlay = pixels(TOUCH_KEY_X)
    assert any(pixel != (0, 0, 0) for pixel in with_overlay), "the touch overlay is not shown"
    wait_for("a held arrow move the soul", left_moves_the_soul, tapping="z")

    tap("Escape")
    time.sleep(2)
    assert game.poll() is None, "a tap of Esc ended the game"
    xdotool("keydown", "Escape")
    wait_for("a held Esc quit", lambda: game.poll() is not None)
    assert game.returncode == 0, f"the game ended with status {game.returncode}"


with subprocess.Popen([GAME]) as running:
    try:
        play(running)
    finally:
        running.kill()
