// One goal as the physics sees it: round posts and bar, a net of two skins, the aim points and the
// catchers. The stadium model draws the goal; nothing here is drawn.
#include <cmath>
#include <string>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/GameObject.hpp"
#include "match/goal/GoalNet.hpp"
#include "match/scenes/MatchEngineTemplate.hpp"
#include "match/settings/Tags.hpp"

namespace Morwick::MatchEngine::MatchScenes {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

constexpr float Skin = 0.05f;       ///< m: thickness of each net skin.
constexpr float SkinGap = 0.04f;    ///< m from the net's plane to each skin's middle.
constexpr float CatcherGap = 0.1f;  ///< m: catchers stand this far on the pitch side of the line.
constexpr float CatcherDepth = 0.1f;
constexpr float CatcherHeight = 12.0f;  ///< m: a dead ball lobbed high still stays behind the line.
constexpr float CatcherReach = 10.0f;   ///< m past the touch lines, as the out volumes reach.

/// The goal's colliders stop the ball only: a player pressed into a net by his own steering would stay stuck.
constexpr std::string_view GoalLayer = "Goal";

constexpr Engine::PhysicsMaterial WoodworkMaterial{.friction = 0.4f, .bounciness = 0.6f};
constexpr Engine::PhysicsMaterial Net{.friction = 0.9f, .bounciness = 0.05f};  // A net swallows the ball.
constexpr Engine::PhysicsMaterial Catcher{.friction = 0.9f, .bounciness = 0.0f};

GameObject& Child(Transform& parent, std::string name, Vector3 position,
                  Engine::Quaternion rotation = Engine::Math::Identity) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.GetTransform().SetPositionAndRotation(position, rotation);
    object.SetLayer(Engine::Layers::Index(GoalLayer));
    return object;
}

void Box(Transform& parent, std::string name, std::string_view tag, Vector3 centre, Vector3 size,
         const Engine::PhysicsMaterial& material, Engine::Quaternion rotation = Engine::Math::Identity) {
    GameObject& object = Child(parent, std::move(name), centre, rotation);
    object.SetTag(std::string(tag));
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetMaterial(material);
}

/// A net panel as two skins either side of its plane: the ball meets "GoalNet" from inside the goal and
/// "GoalOut" from outside, and cannot pass either.
void NetPanel(Transform& parent, const std::string& name, Vector3 centre, Vector3 inward, Vector3 size,
              Engine::Quaternion rotation) {
    Box(parent, name + "Inside", Tags::GOALNET_TAG, centre + inward * SkinGap, size, Net, rotation);
    Box(parent, name + "Outside", Tags::GOALOUT_TAG, centre - inward * SkinGap, size, Net, rotation);
}

void Woodwork(Transform& parent, std::string name, Vector3 centre, float radius, float length,
              Engine::CapsuleCollider::Axis axis) {
    GameObject& object = Child(parent, std::move(name), centre);
    object.SetTag(std::string(Tags::WOODWORK_TAG));
    auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(length);
    capsule.SetDirection(axis);
    capsule.SetMaterial(WoodworkMaterial);
}

}  // namespace

GameObject& BuildGoal(Transform& parent, const MatchEngineSettings& s, float lineX, float facing,
                      std::string_view name) {
    Engine::Physics::IgnoreLayerCollision(Engine::Layers::Index(GoalLayer), Engine::Layers::Index(Tags::PLAYER_LAYER));
    GameObject& root = Child(parent, std::string(name), {lineX, 0.0f, 0.0f});
    Transform& at = root.GetTransform();
    auto& goal = root.AddComponent<GoalNet>();

    const float centre = static_cast<float>(s.width) * 0.5f;
    const float r = s.post * 0.5f;
    const float postX = lineX + facing * r;  // The posts' back faces lie on the line.
    const float half = s.goalWidth * 0.5f;
    const float top = s.goalHeight + r;  // The bar's axis.
    const float outerHalf = half + s.post;

    const Vector3 into{facing, 0.0f, 0.0f};
    goal.middlePoint =
        &Child(at, "MiddlePoint", {lineX, 0.0f, centre}, Engine::Math::LookRotation(into)).GetTransform();
    // Seen by a keeper facing into the pitch: looking along +x his left is +z.
    const float leftZ = centre + facing * half;
    const float rightZ = centre - facing * half;
    const auto facingOut = Engine::Math::LookRotation(into);
    goal.leftLimit = &Child(at, "LeftLimit", {lineX, 0.0f, leftZ}, facingOut).GetTransform();
    goal.rightLimit = &Child(at, "RightLimit", {lineX, 0.0f, rightZ}, facingOut).GetTransform();

    using Axis = Engine::CapsuleCollider::Axis;
    Woodwork(at, "PostLeft", {postX, (top + r) * 0.5f, centre + half + r}, r, top + r, Axis::Y);
    Woodwork(at, "PostRight", {postX, (top + r) * 0.5f, centre - half - r}, r, top + r, Axis::Y);
    Woodwork(at, "Bar", {postX, top, centre}, r, 2.0f * outerHalf, Axis::Z);

    // The net: roof, sloping back and two sides, hung from the frame's outer edge.
    const float netTop = top + r;
    const float netWidth = 2.0f * outerHalf;
    const float back = lineX - facing * s.netBaseDepth;
    const float roofEnd = lineX - facing * s.netTopDepth;
    NetPanel(at, "Roof", {(lineX + roofEnd) * 0.5f, netTop, centre}, Engine::Math::Down,
             {s.netTopDepth, Skin, netWidth}, Engine::Math::Identity);
    const Vector3 slopeTop{roofEnd, netTop, centre};
    const Vector3 slopeBase{back, 0.0f, centre};
    const Vector3 slope = slopeBase - slopeTop;
    const float slopeLength = Engine::Math::Magnitude(slope);
    const Vector3 backInward = Engine::Math::Normalized(Vector3(facing * netTop, -(s.netBaseDepth - s.netTopDepth), 0));
    // Local y along the slope, local z across the goal, local x through the net.
    NetPanel(at, "Back", (slopeTop + slopeBase) * 0.5f, backInward, {Skin, slopeLength + Skin, netWidth},
             Engine::Math::LookRotation(Engine::Math::Forward, slope));
    for (const float side : {-1.0f, 1.0f}) {
        const float z = centre + side * outerHalf;
        NetPanel(at, side < 0.0f ? "SideRight" : "SideLeft", {(lineX + back) * 0.5f, netTop * 0.5f, z},
                 {0.0f, 0.0f, -side}, {s.netBaseDepth, netTop, Skin}, Engine::Math::Identity);
    }

    // Aim points in the mouth, half a metre behind the line: three heights by five places across, the outer
    // ones two metres from the middle, where a keeper who is in line can still reach them with a dive.
    for (const float height : {0.3f, 1.2f, 2.0f}) {
        for (const float across : {-0.55f, -0.3f, 0.0f, 0.3f, 0.55f}) {
            const Vector3 point{lineX - facing * 0.5f, height, centre + across * half};
            goal.goalPoints.emplace_back(&Child(at, "GoalPoint", point).GetTransform());
        }
    }

    // Catchers, switched on only while the ball is dead: one keeps it in the net after a goal, the others
    // keep it behind the end line beside the goal while a goal kick or corner is set up.
    const float catcherX = lineX + facing * (CatcherGap + CatcherDepth * 0.5f);
    GameObject& inNet = Child(at, "GoalColliders", {0.0f, 0.0f, 0.0f});
    Box(inNet.GetTransform(), "MouthCatcher", "Untagged", {catcherX, netTop * 0.5f, centre},
        {CatcherDepth, netTop, netWidth}, Catcher);
    goal.GoalColliders = &inNet;
    GameObject& behind = Child(at, "OutColliders", {0.0f, 0.0f, 0.0f});
    const float width = static_cast<float>(s.width);
    const float lowEnd = centre - outerHalf;
    const float highStart = centre + outerHalf;
    Box(behind.GetTransform(), "LineCatcherLow", "Untagged",
        {catcherX, CatcherHeight * 0.5f, (lowEnd - CatcherReach) * 0.5f},
        {CatcherDepth, CatcherHeight, lowEnd + CatcherReach}, Catcher);
    Box(behind.GetTransform(), "LineCatcherHigh", "Untagged",
        {catcherX, CatcherHeight * 0.5f, (highStart + width + CatcherReach) * 0.5f},
        {CatcherDepth, CatcherHeight, width + CatcherReach - highStart}, Catcher);
    Box(behind.GetTransform(), "LineCatcherOverBar", "Untagged", {catcherX, (netTop + CatcherHeight) * 0.5f, centre},
        {CatcherDepth, CatcherHeight - netTop, netWidth}, Catcher);
    goal.OutColliders = &behind;
    inNet.SetActive(false);
    behind.SetActive(false);
    return root;
}

}  // namespace Morwick::MatchEngine::MatchScenes
