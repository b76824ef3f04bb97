"""A small synthesiser. A signal is a list of floats; times are seconds, frequencies hertz."""
import math
import random
import struct
import wave
from itertools import accumulate
from operator import add, mul

RATE = 22050
TABLE_SIZE = 2048
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def waveform(*harmonics):
    """One period with the given strength for each harmonic."""
    turn = 2 * math.pi / TABLE_SIZE
    return [sum(level * math.sin(turn * i * n) for n, level in enumerate(harmonics, 1)) for i in range(TABLE_SIZE)]


SINE = waveform(1)
FLUTE = waveform(1, 0.22, 0.1, 0.03)
HOLLOW = waveform(1, 0, 0.3, 0, 0.12, 0, 0.05)
BRASS = waveform(0.8, 0.5, 0.33, 0.2, 0.12, 0.06)
ROUND = waveform(1, 0.45, 0.15, 0.05)


def note_number(name):
    """'A4' is 69; sharps and flats are written 'F#5' and 'Bb3'."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#") - name.count("b")


def hertz(note):
    return 440 * 2 ** (((note_number(note) if isinstance(note, str) else note) - 69) / 12)


def frames(seconds):
    return round(seconds * RATE)


def glide(start, end, count):
    """Values that move from start to end by a constant ratio."""
    return list(accumulate([start] + [(end / start) ** (1 / count)] * (count - 1), mul))


def shape(signal, attack=0.004, fade=0.01, release=0.02):
    """Rises over `attack`, decays to `fade` of its level by the end, and closes over `release` without a click."""
    shaped = list(map(mul, signal, glide(1, fade, len(signal))))
    rise, fall = min(frames(attack), len(shaped)), min(frames(release), len(shaped))
    for i in range(rise):
        shaped[i] *= i / rise
    for i in range(fall):
        shaped[-1 - i] *= i / fall
    return shaped


def tone(start, seconds, table=SINE, end=None, vibrato=0.0, rate=5.5, **envelope):
    steps = glide(start * TABLE_SIZE / RATE, (end or start) * TABLE_SIZE / RATE, frames(seconds))
    if vibrato:
        turn = 2 * math.pi * rate / RATE
        steps = [step * (1 + vibrato * math.sin(turn * i)) for i, step in enumerate(steps)]
    return shape([table[int(phase) % TABLE_SIZE] for phase in accumulate(steps)], **envelope)


def noise(start, seconds, end=None, width=1.0, **envelope):
    """Noise through a band-pass filter that sweeps from start to end; a small width whistles."""
    chance = random.Random(int(start + 1000 * seconds)).random
    low = band = 0.0
    signal = []
    for centre in glide(start, end or start, frames(seconds)):
        tuning = min(2 * math.pi * centre / RATE, 1.1)
        low += tuning * band
        band += tuning * (2 * chance() - 1 - low - width * band)
        signal.append(band)
    return shape(scale(signal, 1 / max(map(abs, signal))), **envelope)


def bell(frequency, seconds, partials=((1, 1), (2, 0.3), (4.02, 0.12))):
    """A struck note: the higher a partial, the sooner it dies."""
    return mix(*((0, level, tone(frequency * ratio, seconds / ratio**0.6))
                 for ratio, level in partials if frequency * ratio < RATE * 0.45))


def scale(signal, gain):
    return [sample * gain for sample in signal]


def add_into(track, start, signal):
    end = start + len(signal)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], signal)


def mix(*layers):
    """Each layer is (start time, gain, signal)."""
    track = []
    for start, gain, signal in layers:
        add_into(track, frames(start), scale(signal, gain))
    return track


def echo(signal, delay=0.09, gain=0.28, repeats=2):
    return mix(*((delay * i, gain**i, signal) for i in range(repeats + 1)))


def write_wave(path, signal, peak):
    """Mono, 16 bits, with the loudest sample at `peak` of full scale."""
    gain = 32767 * peak / max(map(abs, signal))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"={len(signal)}h", *[int(sample * gain) for sample in signal]))
