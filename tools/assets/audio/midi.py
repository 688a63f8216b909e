"""Just enough of the MIDI file format to read abc2midi's notes and to drive fluidsynth."""

import struct
from typing import NamedTuple


class Note(NamedTuple):
    start: float  # in quarter notes
    length: float
    pitch: int
    velocity: int


def read_notes(data):
    """The notes of a one-track file that spells out every status byte, as abc2midi's do."""
    (division,) = struct.unpack_from(">H", data, 12)
    position, tick, held, notes = 22, 0, {}, []

    def quantity():
        nonlocal position
        value, byte = 0, 0x80
        while byte & 0x80:
            byte = data[position]
            position += 1
            value = value << 7 | byte & 0x7F
        return value

    while position < len(data):
        tick += quantity()
        status, first = data[position : position + 2]
        position += 2
        if status == 0xFF:
            size = quantity()
            position += size
        elif status >> 4 not in (0xC, 0xD):
            second = data[position]
            position += 1
            if status >> 4 == 0x9 and second:
                held[first] = (tick, second)
            elif status >> 4 in (0x8, 0x9):
                start, velocity = held.pop(first)
                # abc2midi starts a note one tick late, and staggers the notes of a chord.
                begin, end = (round(t * 24 / division) / 24 for t in (start, tick))
                notes.append(Note(begin, end - begin, first, velocity))
    return sorted(notes)


def file_of(events):
    """A file of (seconds, message bytes) events. Those at one time keep their order."""
    track, now = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: round(event[0] * 1000)):
        delta = round(seconds * 1000) - now
        now += delta
        track += bytes([delta >> 14 | 0x80, delta >> 7 & 0x7F | 0x80, delta & 0x7F, *message])
    track += b"\0\xff\x2f\0"
    ticks_per_quarter = 500  # A tick is a millisecond at the default tempo.
    header = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_quarter, b"MTrk", len(track))
    return header + track
