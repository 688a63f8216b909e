"""Sound in memory: float32 arrays with a row for each instant and a column for each channel."""

import subprocess
import tempfile

import numpy as np

from jobs import AssetError

RATE = 44100
SILENCE = 0.001  # 60 dB under full scale


def run(command, data=b""):
    """Runs a tool and returns what it wrote to its standard output."""
    try:
        with tempfile.TemporaryFile() as source:  # Much faster than a pipe for a whole track.
            source.write(data)
            source.seek(0)
            done = subprocess.run(list(map(str, command)), stdin=source, capture_output=True)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed") from None
    if done.returncode:
        output = (done.stderr or done.stdout).decode(errors="replace")
        raise AssetError(f"{command[0]} failed: {output.strip()}")
    return done.stdout


def sox(*arguments, data=b""):
    return run(["sox", "-R", "-D", "-V1", *arguments], data)  # -R: the same noise every time


def raw_format(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def from_bytes(data, channels):
    return np.frombuffer(data, np.float32).reshape(-1, channels)


def amplitude(decibels):
    return np.float32(10 ** (decibels / 20))


def peak(sound):
    return float(max(sound.max(), -sound.min()))


def processed(sound, chain):
    """Passes a sound through a chain of sox effects, keeping its peak."""
    channels, before = sound.shape[1], peak(sound)
    quiet = sound * np.float32(0.4 / before)  # sox clips at full scale.
    layout = raw_format(channels)
    result = from_bytes(sox(*layout, "-", *layout, "-", *chain, data=quiet.data), channels)
    return result * np.float32(before / peak(result))


def mixed(placed):
    """Adds up (start in seconds, sound) pairs."""
    placed = [(round(start * RATE), sound) for start, sound in placed]
    length = max(start + len(sound) for start, sound in placed)
    result = np.zeros((length, placed[0][1].shape[1]), np.float32)
    for start, sound in placed:
        result[start : start + len(sound)] += sound
    return result


def block_powers(sound, rate=RATE, block=4096):
    """The power of each block as the ear weighs it: less for rumble, more above 2 kHz."""
    count = -(-len(sound) // block)
    hertz = np.fft.rfftfreq(block, 1 / rate)
    weights = (hertz**2 / (hertz**2 + 45**2)) ** 2 * (1 + 1.5 * hertz**4 / (hertz**4 + 1700**4))
    powers = np.zeros(count)
    for first in range(0, count, 256):
        piece = sound[first * block : (first + 256) * block]
        piece = np.pad(piece, ((0, -len(piece) % block), (0, 0)))
        spectra = np.fft.rfft(piece.T.reshape(sound.shape[1], -1, block))
        powers[first : first + 256] = ((spectra.real**2 + spectra.imag**2) @ weights).mean(axis=0)
    return powers * 4 / block**2  # Both halves of the spectrum, from both speakers.


def decibels(power):
    return float(10 * np.log10(max(power, 1e-20)))


def loudness(powers):
    """The level while a sound is sounding, close to LUFS: rests do not count."""
    return decibels(powers[powers >= powers.mean() / 4].mean())


def limited(sound, ceiling):
    """Rounds off the few peaks that come near the ceiling and leaves the rest alone."""
    knee = ceiling * 0.7
    over = np.abs(sound) > knee
    excess = (np.abs(sound[over]) - knee) / (ceiling - knee)
    sound[over] = np.sign(sound[over]) * (knee + (ceiling - knee) * np.tanh(excess))
    return sound


def faded_out(sound, seconds):
    count = min(round(seconds * RATE), len(sound))
    sound[-count:] *= np.linspace(1, 0, count, dtype=np.float32)[:, None]
    return sound


def trimmed(sound):
    last = np.flatnonzero(np.abs(sound).max(axis=1) > SILENCE)[-1]
    return faded_out(sound[: last + 1], 0.002)


def write_ogg(sound, path, quality):
    path.parent.mkdir(exist_ok=True)
    layout = raw_format(sound.shape[1])
    sox(*layout, "-", "-C", quality, "--comment", "", path, data=sound.data)
    return len(sound) / RATE
