"""Synthesises the interface sounds and the three pieces of background music as 16-bit mono WAVE files."""

import array
import functools
import math
import sys
import wave
from pathlib import Path

RATE = 16000
BEAT = 0.75

# Each piece is a round of chords, as MIDI notes, and the order in which a bar plays a chord's notes.
SONGS = {
    "song1": ([(48, 55, 64, 67), (45, 52, 60, 64), (41, 53, 60, 69), (43, 55, 62, 67)], (0, 1, 2, 3, 2, 1)),
    "song2": ([(50, 57, 66, 69), (47, 54, 62, 66), (43, 55, 62, 71), (45, 57, 64, 69)], (0, 2, 1, 3, 1, 2)),
    "song3": ([(45, 57, 64, 72), (41, 53, 65, 69), (48, 55, 64, 67), (43, 55, 62, 71)], (0, 1, 3, 2, 3, 1)),
}


@functools.cache
def tone(note, seconds):
    """A soft bell: two partials that start gently and die away to nothing."""
    step = 2 * math.pi * 440 * 2 ** ((note - 69) / 12) / RATE
    count = int(seconds * RATE)
    attack = min(160, count // 8)
    return [(math.sin(step * i) + 0.2 * math.sin(2 * step * i)) * min(1, i / attack) * (1 - i / count) ** 3
            for i in range(count)]


def song(chords, pattern):
    notes = [chord[place] for chord in chords * 2 for place in pattern]
    ring = 4 * BEAT
    samples = [0.0] * int((len(notes) * BEAT + ring) * RATE)
    for beat, note in enumerate(notes):
        start, sound = int(beat * BEAT * RATE), tone(note, ring)
        samples[start:start + len(sound)] = map(float.__add__, samples[start:start + len(sound)], sound)
    return samples


def write(path, samples):
    scale = 0.8 * 32767 / max(map(abs, samples))
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", [int(sample * scale) for sample in samples]))


def main(folder):
    # Short, because a sound holds one of the three emitters while it plays.
    write(folder / "Sounds/hover.wav", tone(88, 0.03))
    write(folder / "Sounds/click.wav", tone(81, 0.06))
    for name, (chords, pattern) in SONGS.items():
        write(folder / f"Music/{name}.wav", song(chords, pattern))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
