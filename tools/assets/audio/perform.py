"""Plays a score on the soundfont, balances its parts and masters the result.

The soundfont's instruments differ in loudness by 20 dB and more, so each part is first played alone
and measured: the levels in a score are what is heard. A section is synthesised once, however often
the form repeats it.
"""

import math
import os
import random
import tempfile
from dataclasses import replace
from pathlib import Path

import numpy as np

from jobs import AssetError

from . import midi, samples

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
MUSIC_LEVEL = -22  # Effects peak between -27 and -13 on the same scale.
CEILING = samples.amplitude(-6)
RING_SECONDS = 2.5  # how long a section rings on under the next
TRIAL_SECONDS, TRIAL_RATE = 6, 22050
CUE_TOLERANCE = 1 / 60
LONGEST_SILENCE = 2
DRUM_CHANNEL = 9
BANK, VOLUME, PAN, EXPRESSION, REVERB, SOUND_OFF = 0, 7, 10, 11, 91, 120


def synthesise(events, seconds, rate, room=None):
    if not SOUNDFONT.exists():
        raise AssetError(f"{SOUNDFONT} is missing; install fluid-soundfont-gm")
    settings = {"dynamic-sample-loading": 1, "lock-memory": 0, "chorus.active": 0}
    settings["reverb.active"] = int(room is not None)
    if room is not None:
        settings |= {"reverb.room-size": room, "reverb.damp": 0.4}
        settings |= {"reverb.level": 1, "reverb.width": 1}
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder) / "score.mid", Path(folder) / "score.raw"
        source.write_bytes(midi.file_of([*events, control(seconds, 0, SOUND_OFF, 0)]))
        command = ["fluidsynth", "-niq", "-f", os.devnull, "-r", rate, "-g", 0.5]
        command += [word for k, v in settings.items() for word in ("-o", f"synth.{k}={v}")]
        samples.run([*command, "-T", "raw", "-O", "float", "-F", result, SOUNDFONT, source])
        return np.fromfile(result, np.float32).reshape(-1, 2)


def control(time, channel, controller, value):
    return time, (0xB0 | channel, controller, round(value))


def bend(time, channel, cents):
    value = round(8192 + cents * 8192 / 200)
    return time, (0xE0 | channel, value & 0x7F, value >> 7)


def timed_notes(part, section, swing):
    """A part's notes in seconds, swung and with a player's slight unevenness of touch."""

    def seconds(time):
        beat, fraction = divmod(time, 1)
        return (beat + np.interp(fraction, (0, 0.5, 1), (0, swing, 1))) * 60 / section.tempo

    notes, touch = [], random.Random(len(part.notes))
    for note in sorted(part.notes):
        start = seconds(note.start)
        length = seconds(note.start + note.length) - start
        length = min(length * 0.6, 0.16) if "short" in part.manners else length - 0.012
        velocity = min(127, note.velocity + touch.randint(-4, 4))
        notes.append(midi.Note(start, max(length, 0.02), note.pitch, velocity))
    return notes


def part_events(part, notes, channel, start, volume):
    events = [
        control(start, channel, BANK, part.instrument.bank),
        (start, (0xC0 | channel, part.instrument.program)),
        control(start, channel, VOLUME, volume),
        control(start, channel, PAN, 64 + part.role.pan),
        control(start, channel, REVERB, part.role.reverb),
        control(start, channel, EXPRESSION, 127),
        bend(start, channel, part.instrument.cents),
    ]
    for note in notes:
        events.append((start + note.start, (0x90 | channel, note.pitch, note.velocity)))
        events.append((start + note.start + note.length, (0x80 | channel, note.pitch, 0)))
    return events


def manner_events(part, channel, start, seconds):
    for time in np.arange(0, seconds, 0.04):
        if part.manners & {"swell", "ebb"}:
            height = time / seconds if "swell" in part.manners else 1 - time / seconds
            yield control(start + time, channel, EXPRESSION, 45 + 82 * height)
        if "warp" in part.manners:  # like a record left in the sun
            cents = 24 * math.sin(time * 3.1) + 9 * math.sin(time * 8.3)
            yield bend(start + time, channel, part.instrument.cents + cents)


def solo_levels(sections, swing):
    """How loud each part is at full volume, by the part's id."""
    trials, trial_of, events, time = {}, {}, [], 0
    for section in sections:
        for part in section.parts:
            notes = timed_notes(part, section, swing)
            notes = [note._replace(start=note.start - notes[0].start) for note in notes]
            notes = [
                note._replace(length=min(note.length, TRIAL_SECONDS - note.start))
                for note in notes
                if note.start < TRIAL_SECONDS - 0.1
            ]
            key = trial_of[id(part)] = (part.instrument, *(note[:3] for note in notes))
            if key not in trials:
                channel = DRUM_CHANNEL if part.instrument.centre is None else 0
                end = time + max(note.start + note.length for note in notes) + 0.3
                events += part_events(part, notes, channel, time, 127)
                events.append(control(end, channel, SOUND_OFF, 0))
                trials[key] = slice(round(time * TRIAL_RATE), round(end * TRIAL_RATE))
                time = end + 0.05
    sound = synthesise(events, time, TRIAL_RATE)
    levels = {
        key: samples.loudness(samples.block_powers(sound[span], TRIAL_RATE))
        for key, span in trials.items()
    }
    return {part: levels[key] for part, key in trial_of.items()}


def section_events(section, start, gains, swing):
    """`gains` are in dB and at most 0."""
    events, free = [], [channel for channel in range(16) if channel != DRUM_CHANNEL]
    for part, gain in zip(section.parts, gains):
        notes = timed_notes(part, section, swing)
        voices = [(part, notes, gain)]
        if "echo" in part.manners:  # a dotted eighth later, from the other side
            late = [note._replace(start=note.start + 45 / section.tempo) for note in notes]
            opposite = part.role._replace(pan=-40 if part.role.pan >= 0 else 40)
            voices.append((replace(part, role=opposite), late, gain - 10))
        for voice, notes, gain in voices:
            channel = DRUM_CHANNEL if voice.instrument.centre is None else free.pop(0)
            events += part_events(voice, notes, channel, start, 127 * 10 ** (gain / 40))
            events += manner_events(voice, channel, start, section.seconds)
    silence = start + section.seconds + RING_SECONDS
    return events + [control(silence, channel, SOUND_OFF, 0) for channel in range(16)]


def played(sections, swing, room):
    """The sound of each section with its ringing tail, by the section's id."""
    solo, events, takes, time = solo_levels(sections, swing), [], [], 0.1
    for section in sections:
        if min(solo[id(part)] for part in section.parts) < -70:
            raise AssetError(f"a part of {section.name} lies outside its instrument's range")
        gains = [part.level - solo[id(part)] for part in section.parts]
        events += section_events(section, time, [gain - max(gains) for gain in gains], swing)
        takes.append((section, time, max(gains) + section.level + MUSIC_LEVEL))
        time += section.seconds + RING_SECONDS + 0.3
    sound, result = synthesise(events, time, samples.RATE, room), {}
    for section, start, gain in takes:
        first = round(start * samples.RATE)
        take = sound[first : first + round((section.seconds + RING_SECONDS) * samples.RATE)]
        take = take * samples.amplitude(gain)
        if section.effects:
            before = samples.loudness(samples.block_powers(take))
            take = samples.processed(take, section.effects)
            take *= samples.amplitude(before - samples.loudness(samples.block_powers(take)))
        result[id(section)] = samples.faded_out(take, 0.8)
    return result


def checked_length(score, form):
    """`length 92` is exact and `length 120+` a least length; `cue SECONDS NAME` pins a section."""
    for cue in (block for block in score.settings if block.keyword == "cue"):
        starts = [round(start, 3) for start, section in form if section.name == cue.words[1]]
        if not any(abs(start - float(cue.words[0])) <= CUE_TOLERANCE for start in starts):
            raise cue.error(f"{cue.words[1]} starts at {starts}")
    written, rule = form[-1][0] + form[-1][1].seconds, score.setting("length")
    wanted = float(rule.rstrip("+"))
    if rule.endswith("+") and written >= wanted:
        return written + 1
    if not rule.endswith("+") and -CUE_TOLERANCE <= wanted - written <= RING_SECONDS:
        return wanted
    raise AssetError(f"the form lasts {written:.2f} s, but the length is to be {rule}")


def check_for_holes(powers):
    sounding = np.flatnonzero(powers > samples.SILENCE**2)
    edges = np.concatenate(([0], sounding, [len(powers)])) * 4096 / samples.RATE
    if np.diff(edges).max() > LONGEST_SILENCE:
        raise AssetError(f"the music falls silent at {edges[np.diff(edges).argmax()]:.1f} s")


def render(score):
    form = score.form()
    seconds = checked_length(score, form)
    swing, room = float(score.setting("swing", 0.5)), float(score.setting("room", 0.6))
    takes = played(list(score.sections.values()), swing, room)
    sound = samples.mixed([(start, takes[id(section)]) for start, section in form])
    sound = sound[: round(seconds * samples.RATE)]
    powers = samples.block_powers(sound)
    gain = samples.amplitude(float(score.setting("level", MUSIC_LEVEL)) - samples.loudness(powers))
    check_for_holes(powers * gain**2)
    sound *= gain
    tail = seconds - form[-1][0] - form[-1][1].seconds
    return samples.faded_out(samples.limited(sound, CEILING), max(tail, 0.05))
