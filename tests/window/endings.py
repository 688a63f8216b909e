"""Ends the real game in the ways that leave no window to look at: an error, and the signals.

Run under an X server, in an empty folder: endings.py GAME
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

GAME = Path(sys.argv[1])
PATIENCE = 60  # seconds; generous, since other tests run alongside


def xdotool(*words):
    return subprocess.run(["xdotool", *words], capture_output=True).returncode == 0


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"Gave up waiting for {what}.")
        time.sleep(0.1)


def start(temporary):
    game = subprocess.Popen([GAME], stderr=subprocess.PIPE, text=True,
                            env={**os.environ, "TMPDIR": temporary})
    wait_for("the window", lambda: xdotool("search", "--name", "^TUSKMERE$", "windowfocus"))
    wait_for("the game's temporary folder", lambda: any(Path(temporary).iterdir()))
    return game


def a_failed_write_is_printed_and_ends_with_status_1(temporary):
    Path("TUSKMERE.ini").mkdir()  # the language cannot be stored
    game = start(temporary)
    deadline = time.monotonic() + PATIENCE
    # Again until it takes them; the error screen ignores them.
    while game.poll() is None and time.monotonic() < deadline:
        xdotool("key", "--delay", "200", "Down", "z")
        time.sleep(2)
    try:
        _, errors = game.communicate(timeout=PATIENCE)
    finally:
        game.kill()
    expected = f"Could not write {Path.cwd() / 'TUSKMERE.ini'}: Is a directory"
    assert expected in errors.splitlines(), f"stderr was: {errors}"
    assert game.returncode == 1, f"the game ended with status {game.returncode}"
    Path("TUSKMERE.ini").rmdir()


def a_signal_ends_the_game_and_removes_its_temporary_folder(temporary, number):
    game = start(temporary)
    game.send_signal(number)
    try:
        game.communicate(timeout=PATIENCE)
    finally:
        game.kill()
    assert game.returncode == -number, f"the game ended with status {game.returncode}"
    left = list(Path(temporary).iterdir())
    assert not left, f"{left} is left behind after signal {number}"


with tempfile.TemporaryDirectory() as temporary:
    a_failed_write_is_printed_and_ends_with_status_1(temporary)
    for number in (signal.SIGTERM, signal.SIGHUP):
        a_signal_ends_the_game_and_removes_its_temporary_folder(temporary, number)
print("every ending was as it should be")
