"""Written music, played by FluidSynth.

A line is a text of notes such as "C5:1 E5 G5:.5 -:.5 C4+E4+G4:2": a name, or "-" for a rest, or a chord joined by "+",
then a length in beats that holds until the next is given. Bar lines ("|") are only for the reader.
"""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth import RATE, looped, rng

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9
RING_SECONDS = 3

# General MIDI programs and drum keys.
PIANO, ELECTRIC_PIANO, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, NYLON_GUITAR = 0, 4, 9, 11, 12, 24
UPRIGHT_BASS, FINGER_BASS, PIZZICATO, MUTED_TRUMPET = 32, 33, 45, 59
BRASS, FLUTE, SQUARE_LEAD, WARM_PAD, STEEL_DRUMS = 61, 73, 80, 89, 114
KICK, RIM, CLAP, HAT, PEDAL_HAT, OPEN_HAT, RIDE, HIGH_CONGA, LOW_CONGA, SHAKER = 36, 37, 39, 42, 44, 46, 51, 63, 64, 70


def key_of(name):
    sharps = name.count("#") - name.count("b")
    return "C D EF G A B".index(name[0]) + sharps + 12 * (int(name[-1]) + 1)


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


class Score:
    def __init__(self, tempo, swing=0.0):
        """`swing` delays the off-beat quavers, in beats."""
        self.tempo, self.swing = tempo, swing
        self.events = []
        self.free_channels = [channel for channel in range(16) if channel != DRUM_CHANNEL]
        self.beats = 0

    def play(self, program, line, velocity=90, pan=0.0, reverb=45, hold=0.92, strum=0.0):
        """Adds an instrument. `hold` is the share of a note's length that sounds; `strum` spreads a chord, in beats."""
        channel = self.free_channels.pop(0)
        self.events += [(0, bytes([0xC0 | channel, program])), (0, bytes([0xB0 | channel, 91, reverb])),
                        (0, bytes([0xB0 | channel, 10, round(64 + 63 * pan)]))]
        beat, length = 0, 1
        for word in line.replace("|", " ").split():
            names, _, given = word.partition(":")
            length = float(given or length)
            for index, name in enumerate(names.split("+") if names != "-" else []):
                self._note(channel, key_of(name), beat, length * hold, velocity, index * strum)
            beat += length
        self.beats = max(self.beats, beat)

    def drum(self, key, steps, velocity=80):
        """Repeats a pattern of semiquavers under all that is written so far: "x" is a hit, "o" a soft one."""
        for step in range(round(self.beats * 4)):
            if (hit := steps[step % len(steps)]) != ".":
                self._note(DRUM_CHANNEL, key, step / 4, 0.2, velocity * (1 if hit == "x" else 0.6))

    def _note(self, channel, key, beat, length, velocity, delay=0.0):
        def tick(at):
            return round((np.interp(at % 1, [0, 0.5, 1], [0, 0.5 + self.swing, 1]) + at // 1 + delay) * TICKS_PER_BEAT)

        touch = int(np.clip(velocity + rng.normal(0, 4), 1, 127))
        self.events += [(tick(beat), bytes([0x90 | channel, key, touch])),
                        (tick(beat + length), bytes([0x80 | channel, key, 0]))]

    def _midi(self):
        end = round((self.beats + RING_SECONDS * self.tempo / 60) * TICKS_PER_BEAT)
        track, last = b"\x00\xFF\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big"), 0
        for tick, message in sorted(self.events, key=lambda event: event[0]) + [(end, b"\xFF\x2F\x00")]:
            track += variable_length(tick - last) + message
            last = tick
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track

    def render(self):
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(self._midi())
            subprocess.run(["fluidsynth", "-niq", "-C0", f"-r{RATE}", "-Traw", "-Ofloat", f"-F{raw}", SOUND_FONT, midi],
                           check=True)
            return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)

    def loop(self):
        return looped(self.render(), self.beats * 60 / self.tempo)

    def jingle(self, seconds):
        """Mono, faded out to end after `seconds`."""
        sound = self.render().mean(axis=1)[:round(seconds * RATE)]
        return 0.5 * sound / np.abs(sound).max() * np.minimum(np.linspace(3, 0, len(sound)), 1)
