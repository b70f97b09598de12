"""The crowd: a seamless bed of murmur and shouts, and the swells of a goal or a miss. Stereo."""
import numpy as np

from .effects import _voice
from .synth import RATE, band, periodic_noise, seconds


def bed(rng, duration=24.0):
    """Thousands of voices at once: shaped noise whose swells repeat exactly after `duration`."""
    n = int(round(duration * RATE))
    t = np.arange(n) / RATE
    murmur = periodic_noise(rng, duration, 120, 6000, channels=2, tilt=-4.5)
    # Vowel-like colour: the noise again through the resonances of many mouths.
    talk = periodic_noise(rng, duration, 250, 3200, channels=2, tilt=-2.0)
    swell = np.ones(n)
    for cycles, depth in ((1, 0.18), (3, 0.12), (7, 0.08), (13, 0.05)):
        swell *= 1 + depth * np.sin(2 * np.pi * cycles * t / duration + rng.uniform(0, 6.3))
    chatter = np.ones((n, 2))
    for channel in range(2):
        for cycles in (97, 151, 211):
            chatter[:, channel] *= 1 + 0.1 * np.sin(2 * np.pi * cycles * t / duration + rng.uniform(0, 6.3))
    out = (murmur * 0.6 + talk * 0.5) * swell[:, None] * chatter
    # A few distant shouts, placed round the loop so that those near the end wrap to the start.
    for _ in range(int(duration * 1.5)):
        at = int(rng.uniform(0, n))
        length = rng.uniform(0.25, 0.6)
        f0 = rng.uniform(150, 320)
        vowel = ((rng.uniform(600, 800), 250, 1.0), (rng.uniform(1100, 1500), 300, 0.5), (2600, 400, 0.2))
        shout = _voice(rng, length, f0, vowel, glide=rng.uniform(-0.2, 0.1))
        shout *= np.sin(np.pi * np.linspace(0, 1, len(shout))) * rng.uniform(0.08, 0.2)
        side = rng.uniform(0.2, 0.8)
        index = (at + np.arange(len(shout))) % n
        out[index, 0] += shout * (1 - side)
        out[index, 1] += shout * side
    return band(out, 100, 9000, order=2)


def _many_voices(rng, length, count, vowel, f0_range, glide, onset):
    t = seconds(length)
    out = np.zeros((len(t), 2))
    for _ in range(count):
        start = rng.uniform(0, onset)
        voice_length = length - start
        f0 = rng.uniform(*f0_range)
        formants = tuple((f * rng.uniform(0.9, 1.1), w, a) for f, w, a in vowel)
        voice = _voice(rng, voice_length, f0, formants, glide=glide * rng.uniform(0.6, 1.4), breath=0.3)
        shape = np.clip(np.arange(len(voice)) / (0.15 * RATE), 0, 1)
        voice *= shape * rng.uniform(0.5, 1.0)
        side = rng.uniform(0.1, 0.9)
        begin = len(t) - len(voice)
        out[begin:, 0] += voice * (1 - side)
        out[begin:, 1] += voice * side
    return out


def roar(rng):
    """A goal: the whole ground rises at once, holds, and slowly settles."""
    length = 5.0
    t = seconds(length)
    voices = _many_voices(rng, length, 48, ((750, 300, 1.0), (1300, 350, 0.6), (2600, 500, 0.25)), (150, 330), 0.1, 0.35)
    air = periodic_noise(rng, length, 150, 7000, channels=2, tilt=-3.0)
    level = np.clip(t / 0.35, 0, 1) * np.where(t < 2.3, 1.0, np.exp(-(t - 2.3) / 1.1))
    return (voices * 0.1 + air * 0.35) * level[:, None]


def groan(rng):
    """A near miss: a rising "oh" that falls away."""
    length = 2.6
    t = seconds(length)
    voices = _many_voices(rng, length, 36, ((480, 200, 1.0), (850, 250, 0.6), (2400, 400, 0.15)), (120, 260), -0.25, 0.25)
    air = periodic_noise(rng, length, 150, 4000, channels=2, tilt=-5.0)
    level = np.clip(t / 0.3, 0, 1) * np.exp(-np.maximum(t - 0.7, 0) / 0.7)
    return (voices * 0.06 + air * 0.3) * level[:, None]
