"""Accompaniment: figures that follow a tune's chords, drum beats, and a second voice in thirds."""

import re
from dataclasses import dataclass

from .midi import Note

STEP = re.compile(r"([13578a-hXP<]|\+\d+)([',]*)")
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "swirl": 40, "floor": 41, "hat": 42,
    "pedal": 44, "low": 45, "open": 46, "mid": 47, "crash": 49, "high": 50, "ride": 51,
    "china": 52, "bell": 53, "tambourine": 54, "cowbell": 56, "cymbals": 57, "bongo": 60,
    "conga": 63, "tumba": 64, "agogo": 67, "shaker": 70, "whistle": 71, "guiro": 73,
    "clave": 75, "tick": 76, "tock": 77, "triangle": 81, "sleigh": 83, "castanet": 85,
}  # fmt: skip
STROKES = {"X": 120, "x": 98, "o": 66}


@dataclass
class Pattern:
    """Steps are (start, length, what), with times in bars."""

    bars: int
    steps: list

    def repeated(self, tune):
        for first in range(0, tune.bars, self.bars):
            for start, length, what in self.steps:
                if first + start < tune.bars:
                    begin = round((first + start) * tune.bar_length, 6)
                    yield begin, min(length * tune.bar_length, tune.length - begin), what


def parse_figure(block):
    """The steps of a bar share it equally: `.` rests and `-` holds."""
    bars, steps = " ".join(block.words[1:] + block.body).split("|"), []
    for bar, text in enumerate(bars):
        words = text.split()
        for index, word in enumerate(words):
            if word == "-" and steps:
                steps[-1][1] += 1 / len(words)
            elif word == "." or STEP.fullmatch(word):
                steps.append([bar + index / len(words), 1 / len(words), word])
            else:
                raise block.error(f"unknown step {word}")
    return Pattern(len(bars), [step for step in steps if step[2] != "."])


def parse_beat(block):
    """A line is a drum and its bars, such as `snare ....x..o ....x.xX`."""
    rows, steps = [line.split() for line in block.body], []
    bars = max(len(row) - 1 for row in rows)
    for drum, *grids in rows:
        if drum not in DRUMS or not set("".join(grids)) <= {".", *STROKES}:
            raise block.error(f"cannot read the line of {drum}")
        for bar in range(bars):
            grid = grids[bar % len(grids)]
            if len(grid) not in (4, 6, 8, 10, 12, 16, 20, 24, 32):
                raise block.error(f"a bar of {drum} has {len(grid)} steps")
            for index, stroke in enumerate(grid):
                if stroke != ".":
                    steps.append((bar + index / len(grid), 1 / 16, (DRUMS[drum], STROKES[stroke])))
    return Pattern(bars, steps)


def pitches(step, chord, next_chord, floor):
    """Digits count from the chord's bass note; letters climb its tones from the floor, which
    keeps the voices close from one chord to the next."""
    name, octaves = STEP.fullmatch(step).groups()
    bass = floor + (chord.bass - floor) % 12
    tones = [pitch for pitch in range(floor, floor + 60) if chord.holds(pitch)]

    def above_bass(interval):
        return bass + (chord.root + interval - bass) % 12

    fifth = above_bass(chord.intervals[:3][-1])
    if name == "X":
        result = tones[: max(3, len(chord.intervals))]
    elif name == "P":
        result = [bass, fifth, bass + 12]
    elif name == "<":
        result = [floor + (next_chord.bass - floor) % 12 - 1]
    elif name.isalpha():
        result = [tones[ord(name) - ord("a")]]
    elif name[0] == "+":
        result = [bass + int(name)]
    else:
        seventh = above_bass(chord.intervals[3]) if len(chord.intervals) > 3 else bass + 12
        third = above_bass(chord.intervals[1])
        result = [{"1": bass, "3": third, "5": fifth, "7": seventh, "8": bass + 12}[name]]
    return [pitch + 12 * (octaves.count("'") - octaves.count(",")) for pitch in result]


def figure_notes(figure, tune, floor):
    """A step held across a change of chord is struck again if a beat or more of it is left."""
    for start, length, step in figure.repeated(tune):
        for change, change_end, chord in tune.changes:
            begin, end = max(start, change), min(start + length, change_end)
            if end > begin and (begin == start or end - begin > 0.99):
                velocity = 98 if begin % 1 == 0 else 86
                for pitch in pitches(step, chord, tune.chord_at(start + length + 0.01), floor):
                    yield Note(begin, end - begin, pitch, velocity)


def beat_notes(beat, tune):
    return [Note(start, length, *stroke) for start, length, stroke in beat.repeated(tune)]


def harmonised(notes, tune):
    """A second voice on the nearest chord tone at least a minor third under the melody."""
    for note in notes:
        chord = tune.chord_at(note.start)
        below = next(step for step in range(3, 13) if chord.holds(note.pitch - step))
        yield note._replace(pitch=note.pitch - below)
