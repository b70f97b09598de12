"""Interface blips, goal stingers and the two short music loops."""
import numpy as np

from .synth import RATE, band, envelope, noise, reverb, seconds


def _note(name):
    """MIDI number of a note such as "A3" or "F#4"."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semitone = names[name[0]] + (1 if "#" in name else 0) - (1 if "b" in name[1:] else 0)
    return 12 * (int(name[-1]) + 1) + semitone


def _hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def tone(frequency, length, decay, harmonics=((1, 1.0),)):
    t = seconds(length)
    out = sum(level * np.sin(2 * np.pi * frequency * ratio * t) for ratio, level in harmonics)
    return out * envelope(t, 0.003, decay)


def blip(rng, frequency=2200):
    """A pointer over a control: a tiny, soft tick."""
    body = tone(frequency * rng.uniform(0.97, 1.03), 0.06, 0.012, ((1, 1.0), (2, 0.2)))
    tick = band(noise(rng, 0.06), 3000, 9000) * envelope(seconds(0.06), 0.0003, 0.002) * 0.3
    return body + tick


def chime(rng, notes, spacing=0.07, decay=0.25):
    """Notes struck one after another, for confirming, going back, coins and unlocks."""
    length = spacing * len(notes) + decay * 4
    out = np.zeros(int(length * RATE))
    for i, name in enumerate(notes):
        note = tone(_hz(_note(name)), length - i * spacing, decay, ((1, 1.0), (2, 0.3), (3, 0.12), (4.2, 0.05)))
        start = int(i * spacing * RATE)
        out[start : start + len(note)] += note
    return reverb(out, rng, 0.5, 0.15)


def whoosh(rng, rising=True, length=0.32):
    """A panel sliding in (rising) or out."""
    t = seconds(length)
    x = noise(rng, length)
    low, high = (300, 3500) if rising else (3500, 300)
    # A band that glides: filtered copies blended through overlapping windows, so there are no steps.
    pieces = 24
    hop = len(t) // pieces
    window = np.hanning(2 * hop)
    out = np.zeros(len(t) + 2 * hop)
    for i in range(pieces):
        centre = low * (high / low) ** ((i + 0.5) / pieces)
        filtered = band(x, centre * 0.7, min(centre * 1.4, 18000), order=2)
        a = i * hop
        piece = filtered[a : a + 2 * hop]
        out[a : a + len(piece)] += piece * window[: len(piece)]
    out = out[: len(t)]
    return out * np.sin(np.pi * t / length) ** 2


def stinger(rng, extra=False):
    """The swipe-shot goal signal: a brassy chord; the extra one climbs higher and rings longer."""
    chord = ["C4", "E4", "G4", "C5"] + (["E5", "G5", "C6"] if extra else [])
    length = 2.4 if extra else 1.4
    t = seconds(length)
    out = np.zeros(len(t))
    for i, name in enumerate(chord):
        start = 0.06 * i if extra else 0.0
        local = np.maximum(t - start, 0)
        frequency = _hz(_note(name))
        phase = 2 * np.pi * frequency * local
        brass = sum(np.sin(k * phase) / k ** 1.2 for k in range(1, 9))
        level = np.clip(local / 0.03, 0, 1) * np.exp(-local / (0.9 if extra else 0.5)) * (t >= start)
        out += brass * level
    return reverb(out, rng, 1.2, 0.25)


def _saw(frequency, t, detune=(0.0,)):
    return sum(2 * ((frequency * (1 + d) * t) % 1.0) - 1 for d in detune) / len(detune)


def _place(buffer, sound, at):
    """Adds `sound` at sample `at`, wrapping round the loop's end."""
    index = (at + np.arange(len(sound))) % len(buffer)
    np.add.at(buffer, index, sound)


def loop(rng, tempo, bars, chords, fast):
    """Eight bars of drums, bass and chords that repeat with no seam: tails fold back to the start."""
    beat = 60.0 / tempo
    n = int(round(bars * 4 * beat * RATE))
    left = np.zeros(n)
    right = np.zeros(n)
    drums = np.zeros(n)

    kick_t = seconds(0.35)
    kick = np.sin(2 * np.pi * np.cumsum(45 + 90 * np.exp(-kick_t / 0.03)) / RATE) * envelope(kick_t, 0.001, 0.12)
    snare_t = seconds(0.25)
    snare = band(noise(rng, 0.25), 1200, 7000) * envelope(snare_t, 0.001, 0.07) + \
        np.sin(2 * np.pi * 190 * snare_t) * envelope(snare_t, 0.001, 0.04) * 0.5
    hat_t = seconds(0.08)
    hat = band(noise(rng, 0.08), 7000, 16000) * envelope(hat_t, 0.0005, 0.02)

    for b in range(bars * 4):
        at = int(b * beat * RATE)
        _place(drums, kick, at)
        if fast and b % 2 == 1:
            _place(drums, kick * 0.5, at + int(0.5 * beat * RATE))
        if b % 2 == 1:
            _place(drums, snare * 0.8, at)
        for sub in range(2 if not fast else 4):
            step = beat / (2 if not fast else 4)
            _place(drums, hat * (0.35 if sub % 2 else 0.5), at + int(sub * step * RATE))

    for bar in range(bars):
        root, quality = chords[bar % len(chords)]
        midi = _note(root)
        third = 3 if quality == "m" else 4
        voicing = [midi + 12, midi + 12 + third, midi + 19, midi + 24]
        at = int(bar * 4 * beat * RATE)
        length = 4 * beat
        t = seconds(length)
        pad = sum(_saw(_hz(v), t, (-0.004, 0.0, 0.005)) for v in voicing)
        pad = band(pad, None, 1400 if not fast else 2200, order=2)
        pad *= np.clip(t / 0.25, 0, 1) * np.clip((length - t) / 0.2, 0, 1) * 0.12
        _place(left, pad, at)
        _place(right, np.roll(pad, 300), at)
        # Bass: root on each beat, an octave jump on the offbeat when fast.
        for b in range(4):
            note_length = beat * (0.5 if fast else 0.9)
            nt = seconds(note_length)
            pitch = _hz(midi - 12 + (12 if fast and b % 2 else 0))
            bass = band(_saw(pitch, nt), None, 700, order=2) * envelope(nt, 0.005, note_length / 2.5) * 0.5
            _place(left, bass, at + int(b * beat * RATE))
            _place(right, bass, at + int(b * beat * RATE))
        if fast:
            # A plucked arpeggio over the chord, sixteenths.
            for s in range(16):
                note = voicing[[0, 1, 2, 3, 2, 1, 2, 3][s % 8]] + 12
                nt = seconds(beat / 2)
                pluck = _saw(_hz(note), nt) * envelope(nt, 0.002, 0.06) * 0.12
                pluck = band(pluck, 200, 5000, order=2)
                position = at + int(s * beat / 4 * RATE)
                _place(left, pluck * (0.8 if s % 2 else 0.4), position)
                _place(right, pluck * (0.4 if s % 2 else 0.8), position)

    music = np.stack([left + drums * 0.7, right + drums * 0.7], axis=1)
    wet = reverb(music.mean(axis=1), rng, 1.0, 1.0, wrap=True)
    return music * 0.85 + 0.15 * wet[:, None]
