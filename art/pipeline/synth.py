"""A small synthesiser. A signal is a NumPy array of mono samples; times are seconds and pitches hertz.

Wherever a pitch or a cutoff is wanted, a list of values glides evenly through them.
"""

import numpy as np

RATE = 44100
NOTE_NAMES = "C C# D D# E F F# G G# A A# B".split()
VOWEL_FORMANTS = {
    "a": (730, 1090, 2440),
    "e": (530, 1840, 2480),
    "i": (300, 2200, 3000),
    "o": (500, 840, 2410),
    "u": (320, 800, 2240),
}


def note(name):
    """The pitch of a name such as "F#5"."""
    return 440 * 2 ** (int(name[-1]) - 4 + (NOTE_NAMES.index(name[:-1]) - 9) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(values, length):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, length), np.arange(len(values)), values)


def _turns(pitch, seconds):
    return np.cumsum(curve(pitch, len(times(seconds)))) / RATE


def sine(pitch, seconds):
    return np.sin(2 * np.pi * _turns(pitch, seconds))


def saw(pitch, seconds):
    turns = _turns(pitch, seconds)
    harmonics = range(1, min(60, int(12000 / np.max(pitch))) + 1)
    return sum(np.sin(2 * np.pi * harmonic * turns) / harmonic for harmonic in harmonics) / 2


def noise(seconds, seed=0):
    return np.random.default_rng(seed).uniform(-1, 1, len(times(seconds)))


def band(signal, centre, octaves=1.0):
    """Keeps a band of about that width, scaled to a peak of 1. A gliding centre cross-fades between fixed bands."""
    spectrum = np.fft.rfft(signal)
    pitches = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1)
    centres = curve(centre, 16) if np.ndim(centre) else [centre]
    result = np.zeros(len(signal))
    for weights, pitch in zip(np.eye(len(centres)), centres):
        passed = np.fft.irfft(spectrum / (1 + (2 * np.log2(pitches / pitch) / octaves) ** 2) ** 1.5, len(signal))
        result += curve(weights, len(signal)) * passed
    return full_scale(result)


def full_scale(signal):
    return signal / np.abs(signal).max()


def shaped(signal, *levels):
    return signal * curve(levels, len(signal))


def struck(signal, decay=5.0):
    """A quick attack, then a fall to silence that is steeper for a larger decay."""
    progress = np.linspace(0, 1, len(signal))
    return signal * np.minimum(np.arange(len(signal)) / (0.0015 * RATE), 1) * np.exp(-decay * progress) * (1 - progress)


def tremolo(signal, rate, depth=1.0):
    return signal * (1 - depth * (0.5 + 0.5 * sine(rate, len(signal) / RATE)))


def driven(signal, gain):
    return np.tanh(full_scale(signal) * gain)


def mix(*layers):
    """Adds signals; a layer given as (start, signal) comes in late."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(round(start * RATE) + len(signal) for start, signal in timed))
    for start, signal in timed:
        result[round(start * RATE) :][: len(signal)] += signal
    return result


def sequence(step, signals):
    return mix(*((index * step, signal) for index, signal in enumerate(signals)))


def reverb(signal, seconds=0.6, wet=0.25):
    room = struck(band(noise(seconds, seed=99), 1800, 5))
    length = len(signal) + len(room)
    tail = np.fft.irfft(np.fft.rfft(signal, length) * np.fft.rfft(room, length), length)
    return mix(signal, (0.015, tail * wet / np.sqrt(np.sum(room**2))))


def ring(pitch, seconds, partials):
    """A struck body, from {ratio to the pitch: level}; its higher partials die sooner."""
    audible = {ratio: level for ratio, level in partials.items() if pitch * ratio < 16000}
    return sum(level * struck(sine(pitch * ratio, seconds), 3 + 1.5 * ratio) for ratio, level in audible.items())


def bell(pitch, seconds=0.5):
    return ring(pitch, seconds, {1: 1, 2: 0.35, 3: 0.12, 4.2: 0.08})


def wood(pitch, seconds=0.12):
    return mix(ring(pitch, seconds, {1: 1, 2.6: 0.35, 4: 0.2}), 0.25 * hiss(pitch * 3, 0.02))


def metal(pitch, seconds=0.3):
    return mix(ring(pitch, seconds, {1: 1, 1.47: 0.7, 2.09: 0.6, 2.76: 0.5, 3.9: 0.3}), 0.6 * hiss(4000, 0.025))


def melody(instrument, step, names, seconds=0.5):
    return sequence(step, [instrument(note(name), seconds) for name in names.split()])


def hiss(centre, seconds, octaves=2.0, seed=0):
    return struck(band(noise(seconds, seed), centre, octaves))


def whoosh(centre, seconds, seed=0):
    return shaped(band(noise(seconds, seed), centre, 1.2), 0, 0.5, 1, 0.4, 0)


def thump(pitch, seconds):
    return struck(sine([pitch * 2.2, pitch, pitch * 0.7, pitch * 0.55, pitch * 0.5], seconds), 4)


def voice(vowels, pitch, seconds, rasp=0.0, seed=0):
    """A throat that slides through the vowels; rasp from 0 to 1 turns speech into a growl."""
    length = len(times(seconds))
    waver = 1 + rasp * 0.14 * curve(noise(1, seed)[: int(seconds * 70) + 2], length)
    source = saw(curve(pitch, length) * waver, seconds) + (0.05 + rasp * 0.7) * noise(seconds, seed)
    formants = zip(*(VOWEL_FORMANTS[vowel] for vowel in vowels))
    mouth = sum(level * band(source, list(centres), 0.5) for level, centres in zip((1, 0.6, 0.2), formants))
    return shaped(tremolo(mouth, [34, 23], rasp * 0.6), 0, 1, 1, 0.9, 0.8, 0.7, 0.4, 0)
