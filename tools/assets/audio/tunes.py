"""Tunes: a line of ABC notes with the chords written above it."""

import re
import tempfile
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path
from typing import NamedTuple

from . import midi, samples

QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "5": (0, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10),
    "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9),
    "aug": (0, 4, 8),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
}
CHORD = re.compile(r"([A-G][#b]?)(.*?)(?:/([A-G][#b]?))?")


class Chord(NamedTuple):
    name: str
    root: int
    intervals: tuple
    bass: int

    def holds(self, pitch):
        return (pitch - self.root) % 12 in self.intervals

    def transposed(self, semitones):
        return self._replace(root=self.root + semitones, bass=self.bass + semitones)


@dataclass
class Tune:
    bars: int
    bar_length: float  # in quarter notes
    notes: list
    changes: list  # (start, end, chord), without gaps

    @property
    def length(self):
        return self.bars * self.bar_length

    def chord_at(self, time):
        return next(chord for _, end, chord in self.changes if time % self.length < end)


def pitch_class(name):
    return ("C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")) % 12


def midi_pitch(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def parse_chord(name, block):
    match = CHORD.fullmatch(name)
    if not match or match[2] not in QUALITIES:
        raise block.error(f"unknown chord {name}")
    root, quality, bass = match.groups()
    return Chord(name, pitch_class(root), QUALITIES[quality], pitch_class(bass or root))


def changes_of(names_by_bar, bar_length, block):
    """The chords of a bar share it equally; a bar without any keeps the one before."""
    starts = []
    for bar, names in enumerate(names_by_bar):
        for index, name in enumerate(names):
            if not starts or starts[-1][1].name != name:
                starts.append(((bar + index / len(names)) * bar_length, parse_chord(name, block)))
    ends = [start for start, _ in starts[1:]] + [len(names_by_bar) * bar_length]
    return [(start, end, chord) for (start, chord), end in zip(starts, ends)]


def notes_of(bars, key, meter, unit, block):
    header = f"X:1\nM:{meter}\nL:{unit}\nK:{key}\n"
    header += "%%MIDI ratio 3 1\n%%MIDI chordattack 0\n%%propagate-accidentals octave\n"
    header += "%%MIDI beat 104 99 92 4\n"  # The usual accents would swallow every syncopation.
    # abc2midi excuses a short first or last bar, so the tune goes between two bars of rest.
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder) / "tune.abc", Path(folder) / "tune.mid"
        source.write_text(header + "Z |\n" + " |\n".join(bars) + " |\nZ | Z |\n")
        report = samples.run(["abc2midi", source, "-o", result]).decode()
        if complaints := re.findall(r"(?:Warning|Error).*?: (.*)", report):
            raise block.error("; ".join(complaints))
        return midi.read_notes(result.read_bytes())


def parse_tune(block):
    """`tune NAME KEY [METER] [L=UNIT]` over ABC, or `changes NAME [METER]` over chord names."""
    meter = next((word for word in block.words if re.fullmatch(r"\d+/\d+", word)), "4/4")
    unit = next((word[2:] for word in block.words if word.startswith("L=")), "1/8")
    bar_length = float(Fraction(meter) * 4)
    bars = " ".join(block.body).strip("| ").split("|")
    if block.keyword == "changes":
        notes, names = [], [bar.split() for bar in bars]
    else:
        names = [re.findall(r'"(.*?)"', bar) for bar in bars]
        bars = [re.sub(r'".*?"', "", bar) for bar in bars]
        notes = notes_of(bars, block.words[1], meter, unit, block)
        notes = [note._replace(start=note.start - bar_length) for note in notes]
    return Tune(len(bars), bar_length, notes, changes_of(names, bar_length, block))


def clashes(notes, tune):
    """Yields (bar, chord name) wherever a note is held a semitone above a tone of its chord, or
    a minor third is held against a major one. Passing notes are free."""
    for note in notes:
        for start, end, chord in tune.changes:
            begin = max(start, note.start)
            held = min(end, note.start + note.length) - begin
            stressed = begin == start or begin % tune.bar_length == 0
            if held < (1 if stressed else 1.5) or chord.holds(note.pitch):
                continue
            degree = (note.pitch - chord.root) % 12
            if chord.holds(note.pitch - 1) or (degree == 3 and 4 in chord.intervals):
                yield int(begin // tune.bar_length) + 1, chord.name
