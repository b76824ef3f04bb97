"""Instruments, and a score that they are written into bar by bar."""
from functools import cache

from .synth import (BRASS, FLUTE, HOLLOW, ROUND, add_into, bell, echo, frames, hertz, mix, noise, note_number, scale,
                    tone)


def flute(frequency, seconds):
    return echo(tone(frequency, seconds + 0.04, FLUTE, vibrato=0.004, attack=0.03, fade=0.55, release=0.08), 0.17, 0.22)


def horn(frequency, seconds):
    return echo(tone(frequency, seconds, BRASS, vibrato=0.003, attack=0.025, fade=0.6, release=0.07), 0.19, 0.22)


@cache
def _tine(frequency):
    return echo(bell(frequency, 1.1), 0.23, 0.25)


def music_box(frequency, _seconds):
    return _tine(frequency)


def harp(frequency, _seconds):
    return mix((0, 1, tone(frequency, 0.7)), (0, 0.5, tone(frequency, 0.22, ROUND)))


def strings(frequency, seconds):
    return tone(frequency, seconds + 0.25, HOLLOW, attack=0.3, fade=0.6, release=0.4)


def bass(frequency, seconds):
    return tone(frequency, seconds, ROUND, attack=0.008, fade=0.3, release=0.04)


DRUMS = {
    "K": lambda: tone(130, 0.2, end=45, attack=0.002),
    "T": lambda: scale(tone(170, 0.25, ROUND, end=85, attack=0.002), 0.6),
    "S": lambda: mix((0, 0.6, noise(2200, 0.15, 1500, attack=0.001)), (0, 0.3, tone(200, 0.08))),
    "h": lambda: scale(noise(3800, 0.05), 0.2),
}


@cache
def _note(instrument, number, seconds, gain):
    return scale(instrument(hertz(number), seconds), gain)


@cache
def _drum(letter, gain):
    return scale(DRUMS[letter](), gain)


def chord_tones(symbol, lowest):
    """Root, third, fifth, octave and tenth of 'G' or 'F#m', with the root at or above the note `lowest`."""
    floor = note_number(lowest)
    root = floor + (note_number(symbol.removesuffix("m") + "0") - floor) % 12
    third = 3 if symbol.endswith("m") else 4
    return [root + step for step in (0, third, 7, 12, 12 + third)]


class Score:
    """A loop with one chord a bar. Its unit of time is the step: an eighth note."""

    def __init__(self, beats_per_minute, steps_per_bar, chords):
        self._step = 30 / beats_per_minute
        self._bar = steps_per_bar
        self._chords = chords.split()
        self._track = []

    def _put(self, step, signal):
        add_into(self._track, frames(step * self._step), signal)

    def melody(self, instrument, gain, first_bar, bars):
        """Bars are parted by '|'. 'G5:3' lasts three steps, 'G5' one, and '-' is a rest."""
        for number, bar in enumerate(bars.split("|"), first_bar):
            step = number * self._bar
            for word in bar.split():
                name, _, length = word.partition(":")
                length = int(length or 1)
                if name != "-":
                    self._put(step, _note(instrument, note_number(name), length * self._step, gain))
                step += length
            if step != (number + 1) * self._bar:
                raise ValueError(f"Bar {number} ({bar.strip()}) does not have {self._bar} steps")

    def accompany(self, instrument, gain, lowest, pattern):
        """One character a step: a digit starts that tone of the bar's chord, and each '.' holds it."""
        for bar, symbol in enumerate(self._chords):
            tones = chord_tones(symbol, lowest)
            for step, mark in enumerate(pattern):
                if mark.isdigit():
                    length = len(pattern) - step - len(pattern[step + 1:].lstrip("."))
                    self._put(bar * self._bar + step, _note(instrument, tones[int(mark)], length * self._step, gain))

    def drums(self, gain, bars, pattern, fill):
        """Every fourth bar plays the fill."""
        for bar in bars:
            for step, letter in enumerate(fill if bar % 4 == 3 else pattern):
                if letter in DRUMS:
                    self._put(bar * self._bar + step, _drum(letter, gain))

    def loop(self):
        """What still rings at the end is heard over the beginning, so the seam is silent."""
        length = frames(len(self._chords) * self._bar * self._step)
        track = self._track[:length] + [0.0] * (length - len(self._track))
        add_into(track, 0, self._track[length:])
        return track
