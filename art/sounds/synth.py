"""Small synthesis kit: every sound of the game is built from these, at 44.1 kHz, as float arrays in -1..1."""
import numpy as np
from scipy import signal

RATE = 44100


def seconds(n):
    return np.arange(int(round(n * RATE))) / RATE


def noise(rng, duration, channels=1):
    shape = (int(round(duration * RATE)),) if channels == 1 else (int(round(duration * RATE)), channels)
    return rng.standard_normal(shape)


def band(x, low, high, order=4):
    """Band-pass (or low/high-pass when a bound is None), zero-phase so transients keep their place."""
    nyquist = RATE / 2
    if low is None:
        sos = signal.butter(order, high / nyquist, "lowpass", output="sos")
    elif high is None:
        sos = signal.butter(order, low / nyquist, "highpass", output="sos")
    else:
        sos = signal.butter(order, [low / nyquist, high / nyquist], "bandpass", output="sos")
    return signal.sosfiltfilt(sos, x, axis=0)


def envelope(t, attack, decay):
    """A fast rise and an exponential fall; `decay` is the time to fall to about 1/e."""
    rise = np.clip(t / max(attack, 1e-4), 0, 1)
    return rise * np.exp(-np.maximum(t - attack, 0) / decay)


def sweep(t, start, end, time):
    """Phase of a tone gliding exponentially from `start` Hz towards `end` Hz with time constant `time`."""
    frequency = end + (start - end) * np.exp(-t / time)
    return 2 * np.pi * np.cumsum(frequency) / RATE


def fade(x, inn=0.004, out=0.01):
    """Short raised-cosine fades at both ends, so nothing clicks where a clip starts or stops."""
    x = x.copy()
    a, b = int(inn * RATE), int(out * RATE)
    shape = (-1, *([1] * (x.ndim - 1)))
    if a:
        x[:a] *= (0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))).reshape(shape)
    if b:
        x[-b:] *= (0.5 + 0.5 * np.cos(np.linspace(0, np.pi, b))).reshape(shape)
    return x


def level(x, peak_db=-1.0, rms_db=None):
    """Plain gain to an RMS level (the loudness of its kind), less where that would push a peak over
    `peak_db`: a sharp sound then sits a little under its kind's level rather than being squashed."""
    gain = 10 ** (peak_db / 20) / max(np.max(np.abs(x)), 1e-9)
    if rms_db is not None:
        loud = np.sqrt(np.mean(x[np.abs(x) > 1e-4 * np.max(np.abs(x))] ** 2))
        gain = min(gain, 10 ** (rms_db / 20) / max(loud, 1e-9))
    return x * gain


def periodic_noise(rng, duration, low, high, channels=1, tilt=0.0):
    """Noise built in the frequency domain, so it repeats seamlessly after `duration`; `tilt` in dB per octave."""
    n = int(round(duration * RATE))
    frequencies = np.fft.rfftfreq(n, 1 / RATE)
    gain = np.zeros_like(frequencies)
    inside = (frequencies >= low) & (frequencies <= high)
    gain[inside] = (np.maximum(frequencies[inside], 1) / 1000.0) ** (tilt / 6.02)
    out = []
    for _ in range(channels):
        phase = rng.uniform(0, 2 * np.pi, len(frequencies))
        spectrum = gain * np.exp(1j * phase)
        out.append(np.fft.irfft(spectrum, n))
    x = np.stack(out, axis=1) if channels > 1 else out[0]
    return x / np.max(np.abs(x))


def reverb(x, rng, time=0.8, mix=0.2, wrap=False):
    """A plain decaying-noise room. With `wrap` the tail folds back to the start, for loops."""
    length = int(time * RATE)
    t = np.arange(length) / RATE
    impulse = rng.standard_normal(length) * np.exp(-t / (time / 6.9))
    impulse = band(impulse, 200, 7000, order=2)
    impulse /= np.sqrt(np.sum(impulse ** 2))
    mono = x if x.ndim == 1 else x.mean(axis=1)
    if wrap:
        wet = np.real(np.fft.ifft(np.fft.fft(mono) * np.fft.fft(impulse, len(mono))))
    else:
        wet = signal.fftconvolve(np.concatenate([mono, np.zeros(length)]), impulse)[: len(mono) + length]
        pad = np.zeros((length,) + x.shape[1:])
        x = np.concatenate([x, pad])
    if x.ndim > 1:
        wet = wet[:, None]
    return (1 - mix) * x + mix * wet


def pan(x, position):
    """Mono to stereo, equal power; position -1 left to 1 right."""
    angle = (position + 1) * np.pi / 4
    return np.stack([x * np.cos(angle), x * np.sin(angle)], axis=1)
