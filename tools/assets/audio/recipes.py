"""Effects: layers of sox synthesis, mixed and levelled."""

import numpy as np

from . import samples

CEILING = samples.amplitude(-4)
OVERSAMPLED = 4 * samples.RATE  # sox's square and sawtooth waves alias badly at the final rate.
FILTERS = {"bandpass", "bend", "equalizer", "fade", "highpass", "lowpass", "overdrive", "tremolo"}
FULL_DRIVE = {"overdrive": ["gain", "-n", "-6", "overdrive"]}


def synthesised(chain):
    # The oscillator is turned down to leave resonant filters room, and up again for overdrive.
    filters = next((i for i, word in enumerate(chain) if word in FILTERS), len(chain))
    chain = [*chain[:filters], "gain", "-20", *chain[filters:]]
    chain = [word for part in chain for word in FULL_DRIVE.get(part, [part])]
    source = ["-r", OVERSAMPLED, "-n"]
    sound = samples.from_bytes(samples.sox(*source, *samples.raw_format(1), "-", *chain), 1)
    return sound / np.float32(samples.peak(sound))


def layer(line):
    """`TIMES GAIN CHAIN`. TIMES lists starts; `0.1=C5` also puts C5 in the place of `$`."""
    times, gain, *chain = line.split()
    made = {}
    for entry in times.split(","):
        start, _, value = entry.partition("=")
        if value not in made:
            made[value] = synthesised([word.replace("$", value) for word in chain])
        yield float(start), made[value] * samples.amplitude(float(gain))


def render(block):
    """The sound of `effect NAME LEVEL`, where LEVEL is that of its loudest tenth of a second."""
    layers = [line for line in block.body if not line.startswith("then ")]
    sound = samples.mixed([placed for line in layers for placed in layer(line)])
    sound = samples.processed(sound, ["highpass", "25"])
    for line in block.body:
        if line.startswith("then "):
            sound = samples.processed(sound, line.split()[1:])
    loudest = samples.decibels(samples.block_powers(sound).max())
    sound = sound * samples.amplitude(float(block.words[1]) - loudest)
    return samples.trimmed(samples.limited(sound, CEILING))
