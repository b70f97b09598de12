"""Ball, body and referee sounds. Each maker takes a seeded generator and returns mono samples."""
import numpy as np

from .synth import RATE, band, envelope, noise, seconds, sweep


def _thump(rng, low=55, high=150, decay=0.05, length=0.35):
    t = seconds(length)
    start = high * rng.uniform(0.92, 1.08)
    return np.sin(sweep(t, start, low, 0.03)) * envelope(t, 0.002, decay)


def _click(rng, low, high, decay, length=0.35, attack=0.0004):
    t = seconds(length)
    return band(noise(rng, length), low, high) * envelope(t, attack, decay)


def _mix(*parts):
    n = max(len(p) for p in parts)
    out = np.zeros(n)
    for p in parts:
        out[: len(p)] += p
    return out


def _delay(x, time):
    return np.concatenate([np.zeros(int(time * RATE)), x])


def kick(rng, weight=1.0):
    """Boot on ball: a low thump under a leather slap. `weight` above 1 is a full-blooded shot."""
    t = seconds(0.3)
    snap = _click(rng, 1200, 9000, 0.003, 0.3, attack=0.0015) * 1.0  # leather, not a click
    slap = _click(rng, 400, 2500, 0.01 * weight, 0.3) * 1.1
    pop = np.sin(2 * np.pi * rng.uniform(330, 480) * t) * envelope(t, 0.0008, 0.018) * 0.6
    body = _thump(rng, 55, 150 + 20 * weight, 0.025 + 0.012 * weight, 0.3) * (0.6 + 0.3 * weight)
    return _mix(body, pop, slap, snap)


def control(rng):
    """A first touch: soft, short, more sock than boot."""
    return _mix(_thump(rng, 60, 110, 0.03, 0.2) * 0.8, _click(rng, 300, 1500, 0.008, 0.2) * 0.5)


def chip(rng):
    """A scooped ball: a brush of grass, then a light contact."""
    brush = _click(rng, 1500, 6000, 0.05, 0.3) * 0.3
    return _mix(brush, _delay(kick(rng, 0.6) * 0.8, 0.05))


def net(rng):
    """The ball into the net: a swish of cords with a rustle as they settle."""
    length = 0.9
    t = seconds(length)
    cords = band(noise(rng, length), 900, 7000) * envelope(t, 0.008, 0.18)
    rustle = band(noise(rng, length), 300, 2500) * envelope(t, 0.05, 0.3)
    flutter = 1 + 0.6 * band(rng.standard_normal(len(t)), None, 30)
    return _mix(cords * flutter, rustle * 0.5, _thump(rng, 50, 100, 0.04, 0.3) * 0.4)


def side_net(rng):
    """The ball into the outside of the net: duller, shorter."""
    return band(net(rng), None, 3500) * 0.8


def woodwork(rng):
    """The ball off a post: the knock, then the ring of a metal tube."""
    length = 1.6
    t = seconds(length)
    base = rng.uniform(430, 520)
    ring = np.zeros(len(t))
    for ratio, decay, level in ((1.0, 0.55, 1.0), (2.76, 0.32, 0.6), (5.40, 0.18, 0.35), (8.93, 0.09, 0.2)):
        detune = rng.uniform(0.995, 1.005)
        ring += level * np.sin(2 * np.pi * base * ratio * detune * t + rng.uniform(0, 6.3)) * envelope(t, 0.001, decay)
    knock = _click(rng, 800, 5000, 0.006, length) * 1.2
    return _mix(ring * 0.45, knock, _thump(rng, 60, 160, 0.03, length) * 0.8)


def catch(rng):
    """Gloves closing on the ball."""
    return _mix(_click(rng, 300, 3000, 0.02) * 1.1, _thump(rng, 60, 95, 0.05) * 0.9, _click(rng, 3000, 8000, 0.003) * 0.3)


def _voice(rng, length, f0, formants, glide=0.0, breath=0.15):
    """A short voiced sound: a glottal buzz through vowel resonances."""
    t = seconds(length)
    pitch = f0 * (1 + glide * t / length) * (1 + 0.01 * np.sin(2 * np.pi * 5.5 * t))
    phase = np.cumsum(pitch) / RATE
    buzz = 2 * (phase % 1.0) - 1
    source = buzz + breath * rng.standard_normal(len(t))
    out = np.zeros(len(t))
    for frequency, width, level in formants:
        out += level * band(source, frequency - width / 2, frequency + width / 2, order=2)
    return out


def grunt(rng, length=0.22):
    t = seconds(length)
    f0 = rng.uniform(105, 135)
    voice = _voice(rng, length, f0, ((600, 200, 1.0), (1050, 250, 0.5), (2500, 400, 0.15)), glide=-0.2)
    return voice * np.sin(np.pi * np.clip(t / length, 0, 1)) ** 0.6


def slide(rng):
    """A slide on wet grass: a scrape that fades, with a bump where the legs meet the ball."""
    length = 0.7
    t = seconds(length)
    scrape = band(noise(rng, length), 600, 5000) * np.clip(t / 0.03, 0, 1) * np.exp(-t / 0.3)
    rough = 1 + 0.8 * band(rng.standard_normal(len(t)), None, 40)
    return _mix(scrape * rough * 0.7, _delay(_thump(rng, 50, 100, 0.05, 0.3) * 0.7, 0.25))


def tackled(rng):
    """A player brought down: body on turf and a grunt."""
    fall = _mix(_thump(rng, 45, 90, 0.08, 0.5), _click(rng, 200, 1500, 0.04, 0.5) * 0.6)
    return _mix(fall, _delay(grunt(rng) * 0.5, 0.03))


def stumble(rng):
    """A player knocked off balance: a short grunt and a scuff."""
    return _mix(grunt(rng, 0.16) * 0.5, _delay(_click(rng, 400, 3000, 0.05, 0.3) * 0.4, 0.05))


def throw_in(rng):
    """Arms over the head: a whoosh, then the ball leaving the hands."""
    length = 0.45
    t = seconds(length)
    air = band(noise(rng, length), 400, 3000) * np.sin(np.pi * np.clip(t / 0.35, 0, 1)) ** 2
    return _mix(air * 0.4, _delay(_click(rng, 400, 2500, 0.01) * 0.8, 0.3))


def whistle(rng, blasts):
    """A pea whistle: a bright tone with the pea's rattle in it. `blasts` is a list of (start, length)."""
    total = max(start + length for start, length in blasts) + 0.1
    t = seconds(total)
    out = np.zeros(len(t))
    base = rng.uniform(2750, 3050)
    for start, length in blasts:
        inside = (t >= start) & (t < start + length)
        local = t[inside] - start
        rattle_rate = rng.uniform(28, 38)
        wobble = band(rng.standard_normal(len(local)), None, 60) * 8
        rattle = np.sin(2 * np.pi * rattle_rate * local + wobble)
        frequency = base * (1 + 0.035 * rattle) * (1 - 0.02 * np.exp(-local / 0.03))
        phase = 2 * np.pi * np.cumsum(frequency) / RATE
        tone = np.sin(phase) + 0.12 * np.sin(2 * phase)
        level = (0.75 + 0.25 * rattle) * np.clip(local / 0.015, 0, 1) * np.clip((length - local) / 0.04, 0, 1)
        breath = band(rng.standard_normal(len(local)), 2000, 6000) * 0.08
        out[inside] += (tone + breath) * level
    return out
