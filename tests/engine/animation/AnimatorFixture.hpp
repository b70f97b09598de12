/*
 * Builds the model, clips and state graph that animator tests play, and reads back the resulting
 * pose. Figure makes the model data, Place turns it into an object with an Animator running a
 * graph given as text, and SpineYaw measures what is being played. The clips hold the spine at
 * distinct angles, 0 for Idle, 40 for Kick and -30 for Wave, so one number tells which clip or
 * blend is in effect.
 */
#pragma once
// A small figure with a few clips, for the animator tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/assets/ModelInstance.hpp"

namespace Fixture {

using namespace Engine;

// Times and values belong together by index, so callers pass as many of one as of the other. A
// quaternion is stored in the order x, y, z, w.
inline ClipChannelData Rotation(std::string node, std::vector<float> times, std::vector<Quaternion> values) {
    ClipChannelData channel;
    channel.node = std::move(node);
    channel.target = ClipChannelData::Target::Rotation;
    channel.times = std::move(times);
    for (const Quaternion& q : values) channel.values.emplace_back(q.x, q.y, q.z, q.w);
    return channel;
}

// Channel values have four components, whatever the target; for a position the fourth is filled
// with 0.
inline ClipChannelData Translation(std::string node, std::vector<float> times, std::vector<Vector3> values) {
    ClipChannelData channel;
    channel.node = std::move(node);
    channel.target = ClipChannelData::Target::Position;
    channel.times = std::move(times);
    for (const Vector3& v : values) channel.values.emplace_back(v, 0.0f);
    return channel;
}

// Turns about the y axis, the same component that SpineYaw reads back, so a clip keyed with
// Yaw(40) can be compared with 40 directly.
inline Quaternion Yaw(float degrees) { return Math::Euler(0.0f, degrees, 0.0f); }
inline Quaternion Roll(float degrees) { return Math::Euler(0.0f, 0.0f, degrees); }

/// Bones of the footballer's names; clips:
///   Idle  1 s, Spine yaw 0           Kick 0.8 s, Spine yaw 40, event BallHitEvent at 0.4
///   Walk  1 s, Hips z 0 -> 1, events Step at 0.5 and Land at 0.9
///   Wave  1 s, LeftUpperArm roll 60 and Spine yaw -30      Lean 1 s, Spine yaw 0 -> 10
///   Turn  1 s, Hips yaw 0 -> 90
inline std::shared_ptr<ModelData> Figure() {
    auto model = std::make_shared<ModelData>();
    // The parent is looked up by name among the nodes added so far, so a parent must be added
    // before its children. A bone without a parent gets -1 and is also listed as a root, under the
    // index it is about to take: for Hips, the first node, that is 0.
    auto bone = [&](std::string name, std::string parent, Vector3 position) {
        NodeData node;
        node.name = std::move(name);
        node.parent = parent.empty() ? -1 : model->FindNode(parent);
        node.position = position;
        if (node.parent < 0) model->roots.push_back(static_cast<int>(model->nodes.size()));
        model->nodes.push_back(node);
    };
    bone("Hips", "", {0.0f, 0.95f, 0.0f});
    bone("Spine", "Hips", {0.0f, 0.11f, 0.0f});
    bone("Chest", "Spine", {0.0f, 0.16f, 0.0f});
    bone("Neck", "Chest", {0.0f, 0.23f, 0.0f});
    bone("Head", "Neck", {0.0f, 0.09f, 0.0f});
    // The sign mirrors the sideways offset: the upper arm lies at x -0.133 on the left and 0.133
    // on the right, with height and depth the same. Naming the type of the first pair lets the
    // second be written as a bare list.
    for (const auto& [side, sign] : {std::pair<std::string, float>{"Left", -1.0f}, {"Right", 1.0f}}) {
        bone(side + "Shoulder", "Chest", {sign * 0.035f, 0.185f, 0.0f});
        bone(side + "UpperArm", side + "Shoulder", {sign * 0.133f, -0.013f, -0.005f});
        bone(side + "LowerArm", side + "UpperArm", {sign * 0.19f, -0.212f, -0.03f});
        bone(side + "Hand", side + "LowerArm", {sign * 0.163f, -0.182f, 0.015f});
        bone(side + "UpperLeg", "Hips", {sign * 0.085f, -0.05f, 0.0f});
        bone(side + "LowerLeg", side + "UpperLeg", {sign * 0.01f, -0.41f, 0.012f});
    }
    // Channel times and event times are in seconds from the clip's start and should lie within its
    // duration. Clips without events leave the last argument out.
    auto clip = [&](std::string name, float duration, std::vector<ClipChannelData> channels,
                    std::vector<AnimationEventData> events = {}) {
        model->clips.push_back({std::move(name), duration, std::move(channels), std::move(events)});
    };
    // Two equal keys hold the pose still for the whole clip, so the spine reads the same at
    // whatever moment a test samples it.
    clip("Idle", 1.0f, {Rotation("Spine", {0.0f, 1.0f}, {Yaw(0.0f), Yaw(0.0f)})});
    clip("Kick", 0.8f, {Rotation("Spine", {0.0f, 0.8f}, {Yaw(40.0f), Yaw(40.0f)})}, {{0.4f, "BallHitEvent"}});
    // Both keys repeat the resting height of 0.95, so the hips move forward by 1 without dropping
    // to the ground.
    clip("Walk", 1.0f, {Translation("Hips", {0.0f, 1.0f}, {{0.0f, 0.95f, 0.0f}, {0.0f, 0.95f, 1.0f}})},
         {{0.5f, "Step"}, {0.9f, "Land"}});
    // Moves an arm as well as the spine, so a test can tell whether both bones or just one of them
    // follow this clip.
    clip("Wave", 1.0f,
         {Rotation("LeftUpperArm", {0.0f, 1.0f}, {Roll(60.0f), Roll(60.0f)}),
          Rotation("Spine", {0.0f, 1.0f}, {Yaw(-30.0f), Yaw(-30.0f)})});
    // The spine's angle grows with time here, so it also tells the playback position: halfway
    // through, at 0.5 s, it is about 5 degrees.
    clip("Lean", 1.0f, {Rotation("Spine", {0.0f, 1.0f}, {Yaw(0.0f), Yaw(10.0f)})});
    clip("Turn", 1.0f, {Rotation("Hips", {0.0f, 0.5f, 1.0f}, {Yaw(0.0f), Yaw(45.0f), Yaw(90.0f)})});
    return model;
}

/// The base graph most tests use.
inline constexpr const char* BaseGraph = R"({
  "parameters": [
    {"name": "Shoot", "type": "trigger"}, {"name": "Speed", "type": "float"}, {"name": "Side", "type": "float"},
    {"name": "Holding", "type": "bool"}, {"name": "move", "type": "int"}
  ],
  "layers": [{
    "name": "Base", "default": "Idle",
    "states": [
      {"name": "Idle", "clip": "Idle", "loop": true, "transitions": [
        {"to": "Kick", "when": ["Shoot"], "duration": 0, "name": "ShootTransition"},
        {"to": "Walk", "when": ["Speed > 0.5", "!Holding"], "duration": 0}
      ]},
      {"name": "Kick", "clip": "Kick", "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0}]},
      {"name": "Walk", "clip": "Walk", "loop": true},
      {"name": "Blend1", "loop": true, "blend": {"type": "1d", "parameter": "Speed",
        "motions": [{"clip": "Idle", "threshold": 0}, {"clip": "Kick", "threshold": 1}]}},
      {"name": "Blend2", "loop": true, "blend": {"type": "2d", "parameters": ["Side", "Speed"],
        "motions": [{"clip": "Idle", "position": [0, 0]}, {"clip": "Kick", "position": [1, 0]},
                    {"clip": "Wave", "position": [0, 1]}]}}
    ]
  }]
})";

// Creates the object in the World, which owns it along with the returned Animator, so the
// reference must not be used after the world has been cleared. The model is shared, so one Figure
// can serve several objects.
inline Animator& Place(std::shared_ptr<ModelData> model, const std::string& graph, const std::string& name = "Figure") {
    GameObject& root = InstantiateModel(model, name);
    Animator& animator = root.AddComponent<Animator>();
    animator.SetController(AnimatorController::FromText(graph, "test graph"));
    return animator;
}

// Maps an angle above 180 to its negative equivalent, so Wave's turn reads as -30 even if it comes
// back as 330. The rotation is the bone's local one, which leaves out a turn of the hips such as
// that of the Turn clip.
inline float SpineYaw(Animator& animator) {
    const float yaw = Math::EulerAngles(animator.GetBoneTransform("Spine")->LocalRotation()).y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

}  // namespace Fixture
