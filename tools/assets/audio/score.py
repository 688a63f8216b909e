"""Scores: who plays what in each section, and the order of the sections."""

import re
import statistics
from dataclasses import dataclass, field, replace
from typing import NamedTuple

from jobs import AssetError

from . import patterns, tunes
from .midi import Note


class Role(NamedTuple):
    level: float  # in dB against the lead
    floor: int  # the lowest pitch of its figures
    pan: int
    reverb: int


ROLES = {
    "lead": Role(0, 60, 0, 70),
    "double": Role(-6, 60, 18, 80),
    "counter": Role(-4.5, 55, -22, 75),
    "bass": Role(-4, 33, 0, 15),
    "comp": Role(-7, 53, -30, 55),
    "riff": Role(-6, 40, 26, 30),
    "pad": Role(-9, 52, 8, 110),
    "arp": Role(-8, 57, 32, 85),
    "bell": Role(-10, 72, -36, 120),
    "boom": Role(-6, 38, -10, 80),
    "drums": Role(-2.5, 0, 0, 35),
}
MANNERS = {"thirds", "short", "echo", "swell", "ebb", "warp", "crash"}
SETTINGS = {"use", "tempo", "swing", "room", "length", "level", "cue", "form"}


class Instrument(NamedTuple):
    bank: int
    program: int
    centre: int | None  # Melodies move by octaves to lie around this pitch. None for a drum kit.
    cents: int = 0


@dataclass
class Part:
    instrument: Instrument
    role: Role
    level: float
    manners: set
    notes: list


@dataclass
class Section:
    name: str
    length: float  # in quarter notes
    tempo: float
    level: float
    parts: list
    effects: list

    @property
    def seconds(self):
        return self.length * 60 / self.tempo


@dataclass
class Options:
    """The words after a name: `-3dB`, `+12`, `key=value` and plain words."""

    level: float = 0
    shift: int = 0
    values: dict = field(default_factory=dict)
    words: list = field(default_factory=list)

    @staticmethod
    def of(words):
        options = Options()
        for word in words:
            if word.endswith("dB"):
                options.level = float(word[:-2])
            elif word[0] in "+-":
                options.shift = int(word)
            elif "=" in word:
                options.values.update([word.split("=")])
            else:
                options.words.append(word)
        return options

    def span(self, bar_length, whole):
        """Where `bars=5-8` starts and ends, in quarter notes."""
        if "bars" not in self.values:
            return 0, whole
        first, last = self.values["bars"].split("-")
        return (int(first) - 1) * bar_length, int(last) * bar_length


def between(notes, start, end):
    kept = [note for note in notes if start <= note.start < end]
    return [note._replace(length=min(note.length, end - note.start)) for note in kept]


def moved(notes, later=0, higher=0):
    return [note._replace(start=note.start + later, pitch=note.pitch + higher) for note in notes]


class Score:
    def __init__(self, blocks):
        self.settings = [block for block in blocks if block.keyword in SETTINGS]
        self.named, self.tunes, self.sections = {}, {}, {}
        for block in blocks:
            if block.keyword not in SETTINGS:
                kind = block.keyword if block.keyword in ("section", "instrument") else "material"
                if self.named.setdefault((kind, block.words[0]), block) is not block:
                    raise block.error(f"{block.words[0]} is defined twice")

    def setting(self, keyword, default=None):
        for block in self.settings:
            if block.keyword == keyword:
                return " ".join(block.words + block.body)
        if default is None:
            raise AssetError(f"the score has no {keyword}")
        return default

    def find(self, kind, name, user):
        if (kind, name) not in self.named:
            raise user.error(f"unknown {kind} {name}")
        return self.named[kind, name]

    def tune(self, name, user):
        if name not in self.tunes:
            self.tunes[name] = tunes.parse_tune(self.find("material", name, user))
        return self.tunes[name]

    def instrument(self, name, user):
        _, number, centre, *cents = self.find("instrument", name, user).words
        bank, _, program = number.rpartition(":")
        pitch = None if centre == "kit" else tunes.midi_pitch(centre)
        return Instrument(int(bank or 0), int(program), pitch, *map(int, cents))

    def form(self):
        """The sections in playing order, as (start in seconds, section)."""
        order, time = [], 0
        for word in self.setting("form").split():
            if word not in self.sections:
                name, shift = re.fullmatch(r"(\w+)([+-]\d+)?", word).groups()
                block = self.find("section", name, self.settings[-1])
                self.sections[word] = self.section(block, int(shift or 0))
            order.append((time, self.sections[word]))
            time += self.sections[word].seconds
        return order

    def lines(self, block):
        """A section's lines by role: those of the section it is `like`, then its own."""
        like = Options.of(block.words[2:]).values.get("like")
        lines = self.lines(self.find("section", like, block)) if like else {}
        for text in ";".join(block.body).split(";"):
            if text:
                role, *words = text.split()
                lines[role] = words
        return {role: words for role, words in lines.items() if words != ["-"]}

    def section(self, block, shift):
        name, tune_name, *words = block.words
        options, lines = Options.of(words), self.lines(block)
        whole = self.tune(tune_name, block)
        start, end = options.span(whole.bar_length, whole.length)
        shift += options.shift
        changes = [
            (max(begin, start) - start, min(finish, end) - start, chord.transposed(shift))
            for begin, finish, chord in whole.changes
            if begin < end and finish > start
        ]
        tune = replace(whole, bars=round((end - start) / whole.bar_length), changes=changes)

        def melody(line_name, sour):
            line = self.tune(line_name or tune_name, block)
            if whole.length % line.length:
                raise block.error(f"{line_name} is not as long as {tune_name}")
            repeats = range(round(whole.length / line.length))
            notes = [note for n in repeats for note in moved(line.notes, later=n * line.length)]
            if not sour and (found := sorted(set(tunes.clashes(notes, whole)))):
                places = ", ".join(f"{chord} in bar {bar}" for bar, chord in found)
                raise block.error(f"{line_name or tune_name} clashes with {places}")
            return moved(between(notes, start, end), -start, shift)

        effects = lines.pop("then", [])
        parts = [self.part(role, words, tune, melody, block) for role, words in lines.items()]
        tempo = float(options.values.get("tempo") or self.setting("tempo"))
        return Section(name, tune.length, tempo, options.level, parts, effects)

    def part(self, role_name, words, tune, melody, block):
        """`ROLE INSTRUMENT [MATERIAL] [OPTIONS]`; without material it plays the section's tune."""
        role = ROLES.get(role_name.rstrip("23"))
        if not role:
            raise block.error(f"unknown role {role_name}")
        if role_name[-1] == "2":
            role = role._replace(pan=-role.pan)
        instrument, options = self.instrument(words[0], block), Options.of(words[1:])
        manners = MANNERS.intersection(options.words)
        name = next((word for word in options.words if word not in MANNERS), None)
        source = self.find("material", name or block.words[1], block)

        if source.keyword == "beat":
            notes = self.drumming(source, options, tune)
        elif source.keyword == "figure":
            figure = patterns.parse_figure(source)
            notes = list(patterns.figure_notes(figure, tune, role.floor + options.shift))
        elif notes := melody(name, "sour" in source.words):
            middle = statistics.mean(note.pitch for note in notes)
            octaves = round((instrument.centre - middle) / 12)
            notes = moved(notes, higher=12 * octaves + options.shift)
        if "thirds" in manners:
            notes = list(patterns.harmonised(notes, tune))
        notes = between(notes, *options.span(tune.bar_length, tune.length))
        if not notes:
            raise block.error(f"the {role_name} has nothing to play")
        return Part(instrument, role, role.level + options.level, manners, notes)

    def drumming(self, source, options, tune):
        notes = patterns.beat_notes(patterns.parse_beat(source), tune)
        if "fill" in options.values:  # It takes over the last bar from its first stroke on.
            fill = patterns.parse_beat(self.find("material", options.values["fill"], source))
            ending = patterns.beat_notes(fill, replace(tune, bars=1))
            ending = moved(ending, later=tune.length - tune.bar_length)
            notes = between(notes, 0, min(ending).start) + ending
        if "crash" in options.words:
            notes.append(Note(0, 1, patterns.DRUMS["cymbals"], 104))
        return notes
