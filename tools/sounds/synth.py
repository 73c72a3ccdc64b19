"""Small building blocks for sound effects. A sound is an array of samples; times are seconds, pitches hertz."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100
rng = np.random.default_rng()


def seed(name):
    """Gives each sound its own repeatable noise."""
    rng.bit_generator.state = np.random.default_rng(zlib.crc32(name.encode())).bit_generator.state


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """Passes through the values at even intervals."""
    t = clock(seconds)
    return np.interp(t, np.linspace(0, seconds, len(values)), values)


def struck(sound, decay, attack=0.002):
    """Rises over `attack`, falls to a third over each `decay`, and ends in silence."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.exp(-t / decay) * np.minimum((t[-1] - t) / 0.01, 1)


def tone(pitch, harmonics=(1,)):
    """Follows a curve of pitches."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound)


def noise(seconds, low, high):
    """Filtered as a whole, so that its end joins its beginning."""
    count = len(clock(seconds))
    pitch = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    shape = 1 / np.sqrt((1 + (low / pitch) ** 4) * (1 + (pitch / high) ** 4))
    sound = np.fft.irfft(np.fft.rfft(rng.standard_normal(count)) * shape, count)
    return 0.3 * sound / sound.std()


def swept(sound, centre, width=0.5):
    """A band-pass filter that follows a curve of pitches; `width` is in octaves."""
    pitches, times, frames = signal.stft(sound, RATE, nperseg=512, noverlap=448)
    centres = np.interp(times, np.arange(len(centre)) / RATE, centre)
    distance = np.log2(np.maximum(pitches, 1)[:, None] / centres[None, :]) / width
    result = signal.istft(frames * np.exp(-distance ** 2), RATE, nperseg=512, noverlap=448)[1][:len(sound)]
    return 0.3 * result / result.std()


def mix(*layers):
    """Each layer is (start, gain, sound)."""
    placed = [(round(start * RATE), gain * sound) for start, gain, sound in layers]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start:start + len(sound)] += sound
    return result


def scattered(count, seconds, make):
    """Many small sounds that thin out and fade."""
    times = seconds * rng.random(count) ** 1.6
    return mix(*((time, rng.uniform(0.4, 1) * (1 - 0.8 * time / seconds), make()) for time in times))


def echoed(sound, seconds, amount):
    """Off the cliffs."""
    room = struck(noise(seconds, 200, 5000), seconds / 5, attack=0.02)
    return mix((0, 1, sound), (0.01, amount / np.linalg.norm(room), signal.fftconvolve(sound, room)))


def looped(sound, seconds):
    """Folds whatever rings past the end back onto the beginning."""
    count = round(seconds * RATE)
    result = np.zeros((count,) + sound.shape[1:])
    for start in range(0, len(sound), count):
        piece = sound[start:start + count]
        result[:len(piece)] += piece
    return result


def loudness(sound):
    """Decibels over the loudest tenth of a second, discounting the deep bass as the ear does."""
    mono = sound.mean(axis=1) if sound.ndim == 2 else sound
    heard = signal.sosfilt(signal.butter(1, 150, "highpass", fs=RATE, output="sos"), mono)
    window = RATE // 10
    return 10 * np.log10(signal.fftconvolve(heard ** 2, np.ones(window) / window).max())
