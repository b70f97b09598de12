"""A contact sheet of sounds: for each, its waveform over its spectrogram, to check level, clicks and colour."""
import numpy as np
from PIL import Image, ImageDraw
from scipy import signal

from .synth import RATE

TILE_W, WAVE_H, SPEC_H, LABEL_H = 320, 60, 90, 14


def _tile(name, samples):
    mono = samples if samples.ndim == 1 else samples.mean(axis=1)
    tile = Image.new("RGB", (TILE_W, LABEL_H + WAVE_H + SPEC_H), (12, 18, 40))
    draw = ImageDraw.Draw(tile)
    draw.text((4, 1), f"{name.split('/')[-1]}  {len(mono) / RATE:.2f}s  peak {20 * np.log10(np.max(np.abs(mono)) + 1e-9):.1f} dB",
              fill=(230, 230, 240))
    # Waveform: min and max per column; red where it comes near full scale.
    columns = np.array_split(mono, TILE_W)
    mid = LABEL_H + WAVE_H // 2
    for x, column in enumerate(columns):
        if len(column) == 0:
            continue
        low, high = column.min(), column.max()
        colour = (240, 80, 80) if max(-low, high) > 0.95 else (120, 200, 255)
        draw.line([(x, mid - high * WAVE_H / 2), (x, mid - low * WAVE_H / 2)], fill=colour)
    # Spectrogram, log frequency from 50 Hz to 16 kHz, 70 dB of range.
    frequencies, _, power = signal.spectrogram(mono, RATE, nperseg=1024, noverlap=768)
    power = 10 * np.log10(power + 1e-12)
    power = np.clip((power - power.max() + 70) / 70, 0, 1)
    rows = np.geomspace(50, 16000, SPEC_H)[::-1]
    index = np.searchsorted(frequencies, rows).clip(0, len(frequencies) - 1)
    picture = power[index]
    picture = np.array(Image.fromarray((picture * 255).astype(np.uint8)).resize((TILE_W, SPEC_H)))
    heat = np.stack([picture, (picture * 0.6).astype(np.uint8), (255 - picture) // 3], axis=2)
    tile.paste(Image.fromarray(heat.astype(np.uint8)), (0, LABEL_H + WAVE_H))
    return tile


def draw_sheet(sounds, path, columns=4):
    tiles = [_tile(name, samples) for name, samples in sounds]
    rows = (len(tiles) + columns - 1) // columns
    sheet = Image.new("RGB", (columns * (TILE_W + 4), rows * (tiles[0].height + 4)), (0, 0, 0))
    for i, tile in enumerate(tiles):
        sheet.paste(tile, ((i % columns) * (TILE_W + 4), (i // columns) * (tile.height + 4)))
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path)
