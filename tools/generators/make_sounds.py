"""Synthesises the game's effect clips and music loops:  make_sounds.py OUT_DIR"""
import sys
from pathlib import Path

from sounds.effects import EFFECTS
from sounds.music import MUSIC
from sounds.synth import write_wave


def main(out):
    for folder, clips in (("effects", EFFECTS), ("music", MUSIC)):
        path = out / "sounds" / folder
        path.mkdir(parents=True, exist_ok=True)
        for name, (peak, make) in clips.items():
            write_wave(path / f"{name}.wav", make(), peak)


main(Path(sys.argv[1]))
