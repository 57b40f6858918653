"""Plays a sound recipe into mono 16-bit WAV files, one for each sound, for the encoder.

    synthesise.py RECIPE.toml FOLDER

The recipe itself says how it is written.
"""

import math
import re
import struct
import sys
import tomllib
import wave
from functools import cache
from operator import add
from pathlib import Path

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
# In samples. They share no factor, so that the echoes never pile up on one pitch.
ECHO_DELAYS = (1597, 1879, 2179, 2551)
DIFFUSION_DELAYS = (443, 139)
REVERB_SECONDS = 1.6
INAUDIBLE = 0.002


def frequency(pitch):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not match:
        raise ValueError(f"'{pitch}' is not a note")
    letter, accidental, octave = match.groups()
    return 440 * 2 ** ((SEMITONES[letter] + ACCIDENTALS[accidental] - 9) / 12 + int(octave) - 4)


def mix(track, samples, start=0):
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], samples)


def fade_out(samples, length):
    for i in range(length):
        samples[-1 - i] *= i / length


def strike(instrument, pitch, volume):
    length = round(instrument["ring"] * RATE)
    note = [0.0] * length
    for multiple, loudness, seconds in instrument["partials"]:
        turn = math.tau * frequency(pitch) * multiple / RATE
        if turn < math.pi:  # Anything higher would fold back as a false note.
            fade, level = -1 / (seconds * RATE), volume * loudness
            audible = min(length, round(math.log(INAUDIBLE) / fade))
            mix(note, [level * math.exp(fade * i) * math.sin(turn * i) for i in range(audible)])
    attack = round(instrument["attack"] * RATE)
    for i in range(attack):
        note[i] *= i / attack
    fade_out(note, length // 3)
    return note


def perform(voice, instrument, samples_per_beat, track):
    """Adds the voice to the track and gives its written length in samples."""
    note = cache(lambda pitch: strike(instrument, pitch, voice.get("volume", 1)))
    beat = 0
    for word in voice["notes"].replace("|", " ").split():
        chord, _, beats = word.partition(":")
        if chord != "-":
            for pitch in chord.split("+"):
                mix(track, note(pitch), round(beat * samples_per_beat))
        beat += float(beats or voice.get("step", 1))
    return round(beat * samples_per_beat)


def echo(samples, delay, feedback):
    """The samples, heard `delay` later and again and again after that."""
    echoed = [0.0] * delay
    for start in range(0, len(samples) - delay, delay):
        echoed += [x + feedback * y for x, y in zip(samples[start : start + delay], echoed[start:])]
    return echoed[: len(samples)]


def with_reverb(track, share):
    dry = track + [0.0] * round(REVERB_SECONDS * RATE)
    echoes = [echo(dry, delay, 0.001 ** (delay / RATE / REVERB_SECONDS)) for delay in ECHO_DELAYS]
    wet = list(map(sum, zip(*echoes)))
    for delay in DIFFUSION_DELAYS:
        wet = [0.75 * late - 0.5 * x for x, late in zip(wet, echo(wet, delay, 0.5))]
    return [x + share / len(ECHO_DELAYS) * y for x, y in zip(dry, wet)]


def wrapped(track, length):
    loop = track[:length]
    mix(loop, track[length:])
    return loop


def trimmed(track):
    floor = max(map(abs, track)) / 100
    while abs(track[-1]) < floor:
        track.pop()
    fade_out(track, len(track) // 4)
    return track


def render(sound, instruments):
    track, samples_per_beat = [], 60 / sound["tempo"] * RATE
    lengths = {perform(v, instruments[v["instrument"]], samples_per_beat, track) for v in sound["voices"]}
    track = with_reverb(track, sound["reverb"])
    if not sound.get("loop"):
        return trimmed(track)
    if len(lengths) > 1:
        raise ValueError("the voices of a loop differ in length")
    return wrapped(track, lengths.pop())


def write(path, track, peak):
    gain = peak * 32767 / max(map(abs, track))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(track)}h", *(round(x * gain) for x in track)))


def main(recipe_path, folder):
    recipe = tomllib.loads(Path(recipe_path).read_text())
    Path(folder).mkdir(parents=True, exist_ok=True)
    for name, sound in recipe["sounds"].items():
        try:
            write(Path(folder, f"{name}.wav"), render(sound, recipe["instruments"]), sound["peak"])
        except KeyError as missing:
            sys.exit(f"{recipe_path}: {name}: {missing} is missing")
        except ValueError as error:
            sys.exit(f"{recipe_path}: {name}: {error}")


if __name__ == "__main__":
    main(*sys.argv[1:])
