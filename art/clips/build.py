"""The footballer's clips: assets/animations/player.glb (skeleton and clips, no mesh) and clips.json beside it.

`art/make clips` writes both; `art/make clips strips` also draws a strip of frames for every clip into
build/clips/, and `art/make clips strips NAME...` only for the clips named.
"""
import json

import numpy as np

from lib import ASSETS, gltf, skeleton
from clips import celebrate, duels, gait, keeper, kicks, look, rig, wall
from clips.clip import samples

OUT = ASSETS / "animations"
STRIPS = ASSETS.parent / "build" / "clips"


# Clips started by a kick trigger of the animator; each must release the ball exactly once.
KICK_KINDS = ("Pass", "ThroughPass", "LongBall", "Cross", "Shoot", "Chip", "Header", "GroundHeader", "Volley",
              "Throw", "GKDegage", "GKThrow")


def all_clips():
    clips = gait.clips() + kicks.clips() + duels.clips() + keeper.clips() + wall.clips() + celebrate.clips()
    names = [clip.name for clip in clips]
    assert len(names) == len(set(names)), "two clips share a name"
    for clip in clips:
        hits = [time for time, name in clip.events if name == "BallHitEvent"]
        is_kick = clip.name.rpartition("_")[0] in KICK_KINDS
        assert len(hits) == (1 if is_kick else 0), f"{clip.name}: {len(hits)} ball-hit events"
        assert all(0 < time < clip.length for time in hits), f"{clip.name}: ball hit outside the clip"
        if clip.loop:
            (first, start), (last, end) = rig.compose(clip.pose(0.0)), rig.compose(clip.pose(clip.length))
            seam = max(np.abs(first[name] - last[name]).max() for name in first)
            assert seam < 1e-3 and abs(start[1] - end[1]) < 1e-3, f"{clip.name}: the loop jumps at its seam"
    return clips


def tracks(clip):
    """Rotations of every written bone and the Hips translation, 30 keys a second."""
    times = samples(clip)
    bones = clip.bones or skeleton.NAMES
    rotations = {name: [] for name in bones}
    translation = []
    for t in times:
        local, hips = rig.compose(clip.pose(t))
        for name in bones:
            q = rig.quaternion(local[name])
            if rotations[name] and np.dot(rotations[name][-1], q) < 0:
                q = -q  # Keep neighbouring keys on one side so that blending takes the short way.
            rotations[name].append(q)
        translation.append(hips)
    return times, {name: np.array(values) for name, values in rotations.items()}, np.array(translation)


TRIGGERS = {"Tackling", "Tackled", "Struggle", "Spin", "GKMiss", "GKBallSave_Low", "ThrowInIdle"}


def driven_by(name):
    """Which animator parameter or state the clip answers to, for whoever writes the graphs."""
    kind, _, side = name.rpartition("_")
    if name in TRIGGERS or (side in ("R", "L") and kind in KICK_KINDS and kind not in ("ThroughPass", "Cross",
                                                                                       "Chip", "GKThrow")):
        return f"trigger {name}" if name != "ThrowInIdle" else "bool ThrowInIdle"
    if name.startswith("GKJump"):
        return "trigger " + ("GKJumpLeft" if "Left" in name else "GKJumpRight")
    if name.startswith("Celebrate"):
        return f"state {name}, CelebrationIndex {name[-1]}"
    if name == "HappyLayer":
        return "bool IsHappy, layer 1"
    if name == "DejectedLayer":
        return "layer 1 while IsHappy is false"
    if name.split("_")[0] in ("Walk", "Jog", "Sprint", "DribbleWalk", "DribbleJog", "DribbleSprint"):
        return "Horizontal, Vertical, MoveSpeed" + (", IsHoldingBall" if name.startswith("Dribble") else "")
    if name.startswith("SwipeGK_Save"):
        return "state \"save center\"" if "Center" in name else "state \"save\""
    return {"SwipeGK_Idle": "state \"idle\"", "SwipeGK_MoveLeft": "state \"move left\"",
            "SwipeGK_MoveRight": "state \"move right\"", "Idle": "MoveSpeed", "IdleBall": "MoveSpeed, IsHoldingBall"
            }.get(name)


def save_blend(clip):
    """Where a swipe-mode save puts the hands at full stretch, as the save blend's direction, distance, height."""
    _, position = clip.world(keeper.SAVE_REACH)
    reach = (position["LeftHand"] + position["RightHand"]) / 2  # The clip starts with the hips over x = 0.
    side = reach[0]
    if "Center" in clip.name:
        direction = 0.5
    else:
        direction = 0.0 if "Right" in clip.name else 1.0
    return {"direction": direction, "distance": round(float(np.clip((abs(side) - 0.4) / 2.0, 0, 1)), 2),
            "height": round(float(np.clip((reach[1] - 0.3) / 1.5, 0, 1)), 2),
            "hands": [round(float(side), 2), round(float(reach[1]), 2)]}


def describe(clip, translation):
    entry = {"name": clip.name, "length": round(clip.length, 4), "loop": clip.loop, "purpose": clip.purpose}
    if driven_by(clip.name):
        entry["driven_by"] = driven_by(clip.name)
    if clip.name.startswith("SwipeGK_Save"):
        entry["save_blend"] = save_blend(clip)
    if clip.speed is not None:
        entry["root_speed"] = round(clip.speed, 3)
        entry["steps_per_second"] = round(clip.steps, 3)
    hit = clip.ball_hit()
    if hit is not None:
        entry["ball_hit"] = round(hit, 4)
    if clip.bones:
        entry["layer_bones"] = list(clip.bones)
    else:
        moved = translation[-1] - translation[0]
        if abs(moved[0]) > 0.01 or abs(moved[2]) > 0.01:
            entry["root_motion"] = [round(float(moved[0]), 3) + 0.0, round(float(moved[2]), 3) + 0.0]
    return entry


def build(names):
    clips = all_clips()
    doc = gltf.Gltf()
    nodes = skeleton.add_to(doc)
    catalog = []
    for clip in clips:
        times, rotations, translation = tracks(clip)
        moves = {} if clip.bones else {nodes["Hips"]: translation}
        doc.animation(clip.name, times, {nodes[name]: values for name, values in rotations.items()}, moves,
                      clip.events)
        catalog.append(describe(clip, translation))
    doc.write(OUT / "player.glb")
    text = json.dumps({"fps": 30, "clips": catalog}, indent=1)
    (OUT / "clips.json").write_text(text + "\n")
    if names and names[0] == "strips":
        STRIPS.mkdir(parents=True, exist_ok=True)
        chosen = names[1:]
        for clip in clips:
            if not chosen or clip.name in chosen:
                look.strip(clip, 10).save(STRIPS / f"{clip.name}.png")
                for time, fault in look.faults(clip, clip.airborne)[:3]:
                    print(f"{clip.name} {time:.2f}s: {fault}")
