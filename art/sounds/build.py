"""Makes every sound of the game as OGG Vorbis, 44.1 kHz, and a sheet of their waveforms and spectrograms.

Each sound has a seed of its own, so remaking one leaves the others as they are.
"""
import subprocess
import tempfile
import zlib
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from lib import ASSETS

from . import crowd, effects, music
from .sheet import draw_sheet
from .synth import RATE, band, fade, level

# Loudness by kind, as RMS in dBFS, so that no kind drowns another. Every peak stays under PEAK_DB once decoded:
# the encoder's ringing lifts peaks a little, so the samples aim HEADROOM_DB lower and a file is encoded again,
# quieter, when its decoded peak still passes.
PEAK_DB, HEADROOM_DB = -1.0, 0.6
LEVEL = {"ball": -17, "body": -20, "whistle": -19, "crowd": -22, "ui": -24, "music": -20, "stinger": -18}

# name: (kind, maker, variants). Names with a folder land below assets/.
SOUNDS = {
    # The match's buckets: sounds/match/BUCKET_N.ogg.
    "sounds/match/BallHitTheGoalNet": ("ball", effects.net, 3),
    "sounds/match/BallHitTheWoodWork": ("ball", effects.woodwork, 2),
    "sounds/match/BallOutByTheNet": ("ball", effects.side_net, 2),
    "sounds/match/GoalKeeperHoldTheBall": ("ball", effects.catch, 2),
    "sounds/match/PlayerChipShoot": ("ball", effects.chip, 2),
    "sounds/match/PlayerControlBall": ("ball", effects.control, 4),
    "sounds/match/PlayerCross": ("ball", lambda rng: effects.kick(rng, 1.2), 3),
    "sounds/match/PlayerPass": ("ball", lambda rng: effects.kick(rng, 0.8), 5),
    "sounds/match/PlayerShoot": ("ball", lambda rng: effects.kick(rng, 1.7), 4),
    "sounds/match/PlayerDisbalanced": ("body", effects.stumble, 2),
    "sounds/match/PlayerSlideTackle": ("body", effects.slide, 2),
    "sounds/match/PlayerTackled": ("body", effects.tackled, 2),
    "sounds/match/PlayerThrowIn": ("body", effects.throw_in, 2),
    "sounds/match/RefereeShortWhistle": ("whistle", lambda rng: effects.whistle(rng, [(0.0, 0.32)]), 2),
    "sounds/match/RefereeLongWhistle": ("whistle", lambda rng: effects.whistle(rng, [(0.0, 1.1)]), 1),
    "sounds/match/RefereeLastWhistle": ("whistle",
                                        lambda rng: effects.whistle(rng, [(0, 0.35), (0.5, 0.35), (1.0, 1.3)]), 1),
    # The interface.
    "sounds/ui/POINTER_ENTER": ("ui", music.blip, 2),
    "sounds/ui/PANEL_APPEAR": ("ui", lambda rng: music.whoosh(rng, True), 1),
    "sounds/ui/PANEL_DISAPPEAR": ("ui", lambda rng: music.whoosh(rng, False), 1),
    "sounds/ui/TAB_SELECT": ("ui", lambda rng: music.chime(rng, ["A5", "E6"], 0.05, 0.08), 1),
    "sounds/ui/CONFIRM": ("ui", lambda rng: music.chime(rng, ["C6", "G6"], 0.06, 0.15), 1),
    "sounds/ui/BACK": ("ui", lambda rng: music.chime(rng, ["G5", "C5"], 0.06, 0.12), 1),
    "sounds/ui/COIN": ("ui", lambda rng: music.chime(rng, ["B6", "E7"], 0.06, 0.2), 1),
    "sounds/ui/UNLOCK": ("ui", lambda rng: music.chime(rng, ["C6", "E6", "G6", "C7"], 0.07, 0.2), 1),
    # The swipe-shot mode loads these by exact path.
    "Sound/shoot": ("ball", lambda rng: effects.kick(rng, 1.8), 1),
    "Sound/goalkeeper_catch": ("ball", effects.catch, 1),
    "Sound/whistle": ("whistle", lambda rng: effects.whistle(rng, [(0.0, 0.45)]), 1),
    "Sound/crowd_goal": ("crowd", crowd.roar, 1),
    "Sound/crowd_out": ("crowd", crowd.groan, 1),
    "Sound/button": ("ui", lambda rng: music.blip(rng, 1600), 1),
    "Sound/ball_hit_bar": ("ball", effects.woodwork, 1),
    "Sound/ball_hit_net": ("ball", effects.net, 1),
    "Sound/ball_hit_player_wall": ("body", effects.tackled, 1),
    "Sound/ball_hit_goal_signal": ("stinger", lambda rng: music.stinger(rng, False), 1),
    "Sound/ball_hit_goal_extra_signal": ("stinger", lambda rng: music.stinger(rng, True), 1),
    "Sound/BG_crowd": ("crowd", crowd.bed, 1),
    "Sound/BG_Football_Menu": ("music", lambda rng: music.loop(
        rng, 100, 8, [("A2", "m"), ("F2", ""), ("C3", ""), ("G2", "")], fast=False), 1),
    "Sound/BG_Football_Fast": ("music", lambda rng: music.loop(
        rng, 128, 8, [("E2", "m"), ("C2", ""), ("G2", ""), ("D2", "")], fast=True), 1),
}

# Loops must not be faded at their ends: they are built to join seamlessly.
LOOPS = {"Sound/BG_crowd", "Sound/BG_Football_Menu", "Sound/BG_Football_Fast"}


def files_of(name):
    _, _, variants = SOUNDS[name]
    if name.startswith("Sound/"):
        return [name]
    return [f"{name}_{i + 1}" for i in range(variants)]


def make(name, variant):
    kind, maker, _ = SOUNDS[name]
    rng = np.random.default_rng(zlib.crc32(f"{name}#{variant}".encode()))
    samples = maker(rng)
    if name in LOOPS:
        samples = samples - np.mean(samples, axis=0)
    else:
        samples = fade(band(samples, 20, None, order=2))  # offset out first, so the clip starts from silence
    return level(samples, PEAK_DB - HEADROOM_DB, LEVEL[kind])


def _encode(samples, path):
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype(np.int16)
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "sound.wav"
        wavfile.write(wav, RATE, pcm)
        quality = "3" if samples.ndim > 1 else "4"
        subprocess.run(["oggenc", "-Q", "-q", quality, "--resample", str(RATE), "-o", str(path), str(wav)],
                       check=True)


def decoded_peak_db(path):
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-"], check=True, capture_output=True).stdout
    return 20 * np.log10(np.max(np.abs(np.frombuffer(raw, dtype=np.float32))) + 1e-12)


def write_ogg(samples, path):
    """Encodes, and encodes again a little quieter while the decoded file peaks over PEAK_DB."""
    path.parent.mkdir(parents=True, exist_ok=True)
    for _ in range(4):
        _encode(samples, path)
        peak = decoded_peak_db(path)
        if peak <= PEAK_DB:
            return samples, peak
        samples = samples * 10 ** ((PEAK_DB - 0.2 - peak) / 20)
    raise SystemExit(f"{path}: decodes to a peak of {peak:.2f} dBFS, over {PEAK_DB}")


def build(names):
    chosen = names or list(SOUNDS)
    unknown = [n for n in chosen if n not in SOUNDS]
    if unknown:
        raise SystemExit(f"unknown sounds: {', '.join(unknown)}; known: {', '.join(SOUNDS)}")
    made = []
    for name in chosen:
        for variant, file in enumerate(files_of(name)):
            samples, peak = write_ogg(make(name, variant), ASSETS / f"{file}.ogg")
            made.append((file, samples))
            print(f"sounds: {file}.ogg {len(samples) / RATE:.2f} s, peak {peak:.2f} dBFS")
    draw_sheet(made, Path(__file__).resolve().parents[2] / "docs" / "art" / "sounds.png")
