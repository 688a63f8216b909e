#!/usr/bin/python3
"""The checks that stand in for a pair of ears, and the timing that battles rely on."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

import numpy as np

import sounds
from audio import perform, samples
from audio.score import Score
from audio.source import read_with_uses
from jobs import AssetError

SCORE = """\
use band
tempo 120
length 8
cue 4 second
tune song C
  "C" C2 E2 G4 | "F" z2 A>c F2 z2 |
tune under C
  E8 | F8 |
section first song
  lead marimba
section second song -6dB
  lead trumpet
form first second+2
"""


def score_of(text):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "test.score"
        path.write_text(text)
        return Score(read_with_uses(path, sounds.THEMES)[0])


class ScoreTest(unittest.TestCase):
    def test_mistakes_fail_the_build(self):
        counter = SCORE.replace("lead trumpet", "lead trumpet; counter horn under")
        cases = [
            (SCORE.replace("C2 E2 G4", "C2 E2 G3"), "time units"),
            (SCORE.replace("F2 z2 |", "F2 z3 |"), "time units"),
            (SCORE.replace("C2 E2 G4", "C2 E2 F4"), "clashes with C in bar 1"),
            (counter.replace("E8 | F8", "E8 | _A8"), "under clashes with F in bar 2"),
            (counter.replace("E8 | F8", "E8 | F8 | E8"), "not as long"),
            (SCORE.replace("cue 4", "cue 4.05"), "second starts at"),
            (SCORE.replace("length 8", "length 7.9"), "the form lasts"),
            (SCORE.replace("length 8", "length 9+"), "the form lasts"),
            (SCORE.replace("marimba", "kazoo"), "unknown instrument"),
            (SCORE.replace("-6dB", "-70dB"), "falls silent"),
        ]
        for text, message in cases:
            with self.subTest(message), self.assertRaisesRegex(AssetError, message):
                perform.render(score_of(text))

    def test_figures_follow_the_transposed_chords(self):
        score = score_of(SCORE.replace("lead trumpet", "bass finger halves"))
        bass = score.form()[1][1].parts[0].notes
        d, a, g = 38, 45, 43
        self.assertEqual([(n.start, n.pitch) for n in bass], [(0, d), (2, a), (4, g), (6, g + 7)])

    def test_a_performance_keeps_its_length_cues_and_levels(self):
        sound = perform.render(score_of(SCORE.replace("trumpet", "piano")))
        self.assertEqual(len(sound), 8 * samples.RATE)

        envelope = np.abs(sound[round(3.9 * samples.RATE) : round(4.1 * samples.RATE)]).max(axis=1)
        onset = 3.9 + np.argmax(envelope > envelope.max() / 2) / samples.RATE
        self.assertAlmostEqual(onset, 4, delta=1 / 30)

        first, second = (samples.loudness(samples.block_powers(h)) for h in np.split(sound, 2))
        self.assertAlmostEqual(first - second, 6, delta=1.5)


if __name__ == "__main__":
    unittest.main()
