#include "match/players/PlayerUI.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Morwick::MatchEngine::Players {

using Engine::Vector3;

namespace {

std::vector<PlayerUI*>& List() {
    static std::vector<PlayerUI*> list;
    return list;
}

/// One overlay's place on screen while the overlays are laid out; kept between frames so a layout
/// allocates nothing once the list has grown.
struct TagPlace {
    PlayerUI* ui = nullptr;    ///< None for an area kept clear.
    Vector3 anchor{0.0f};      ///< World point of the tag's bottom middle before lifting.
    float x = 0.0f, y = 0.0f;  ///< Screen pixels of the anchor.
    float depth = 0.0f;
    float pixelsPerMetre = 0.0f;
    float height = 0.0f;     ///< Pixels.
    float halfWidth = 0.0f;  ///< Pixels.
    float lift = 0.0f;       ///< Pixels up the screen.
    float baseLift = 0.0f;   ///< Lift that does not count against the limit: the climb over his own pointer.
    const Engine::Transform* marks = nullptr;  ///< For an area: the body it marks, whose tag rests on it.
    bool visible = false;
    bool crowded = false;  ///< No room near his player: hidden this frame.
};

std::vector<TagPlace>& Places() {
    static std::vector<TagPlace> slots;
    return slots;
}

std::vector<size_t>& Order() {
    static std::vector<size_t> order;
    return order;
}

struct ClearArea {
    Engine::Ref<Engine::RectTransform> area;
    std::function<const Engine::Transform*()> place;
};

std::vector<ClearArea>& ClearAreas() {
    static std::vector<ClearArea> areas;
    return areas;
}

bool Overlap(const TagPlace& a, const TagPlace& b) {
    const float ay = a.y + a.lift;
    const float by = b.y + b.lift;
    return std::abs(a.x - b.x) < a.halfWidth + b.halfWidth && ay < by + b.height && by < ay + a.height;
}

/// The active areas kept clear, as placed slots at the front of the layout.
void AddClearAreas(std::vector<TagPlace>& slots, std::vector<size_t>& order) {
    std::erase_if(ClearAreas(), [](const ClearArea& clear) { return !clear.area; });
    for (const ClearArea& clear : ClearAreas()) {
        const Engine::Transform* marks = clear.place ? clear.place() : nullptr;
        const Engine::RectTransform* area = clear.area.Get();
        if (!area || !area->Owner().ActiveInHierarchy()) continue;
        const Engine::UiRect rect = area->ScreenRect();
        TagPlace slot;
        slot.x = rect.Center().x;
        slot.y = rect.min.y;
        slot.height = rect.Height();
        slot.halfWidth = rect.Width() * 0.5f;
        slot.marks = marks;
        slot.visible = true;
        order.push_back(slots.size());
        slots.push_back(slot);
    }
}

/// Lifts `slot` until it overlaps none of `placed`; false when that would take it past `maxLift` tag
/// heights, for far above his player a tag no longer says whose it is.
bool Stack(TagPlace& slot, std::span<const size_t> placed, float gap, float maxLift) {
    const std::vector<TagPlace>& slots = Places();
    for (size_t pass = 0; pass <= placed.size(); ++pass) {
        bool moved = false;
        for (const size_t index : placed) {
            const TagPlace& other = slots[index];
            if (!Overlap(slot, other)) continue;
            slot.lift = other.y + other.lift + other.height + gap * slot.height - slot.y;
            if (slot.lift - slot.baseLift > maxLift * slot.height) return false;
            moved = true;
        }
        if (!moved) return true;
    }
    return false;
}

/// The tag of the body an area marks, or `order.size()` for none. It is laid out first after the areas,
/// so the player the user steers keeps his name.
size_t TagUnder(const TagPlace& area, std::span<const size_t> order, std::span<const TagPlace> slots) {
    if (!area.marks) return order.size();
    for (size_t i = 0; i < order.size(); ++i) {
        const TagPlace& slot = slots[order[i]];
        if (slot.ui && slot.ui->GetTransform().IsChildOf(*area.marks)) return i;
    }
    return order.size();
}

int layoutHook = 0;
uint64_t laidOutFrame = ~uint64_t{0};

void InstallLayout() {
    if (layoutHook != 0) return;
    layoutHook = Engine::Runtime::AddHook(Engine::FrameHook::BeforePicture, [] {
        if (List().empty() || laidOutFrame == Engine::Time::FrameCount()) return;
        const Engine::Camera* camera = Engine::Camera::Main();
        for (PlayerUI* ui : List()) {
            if (ui->mainCamera) camera = ui->mainCamera.Get();
        }
        if (camera) PlayerUI::LayoutAll(*camera);
    });
}

}  // namespace

std::span<PlayerUI* const> PlayerUI::Members() { return List(); }

void PlayerUI::KeepClear(Engine::Ref<Engine::RectTransform> area, std::function<const Engine::Transform*()> place) {
    if (area) ClearAreas().push_back({std::move(area), std::move(place)});
}

void PlayerUI::Awake() {
    const std::array<const char*, 2> names = {"ShowName", "ShowOffside"};
    for (size_t i = 0; i < names.size(); ++i) animatorVariableHashes[i] = Engine::AnimatorController::Hash(names[i]);
    if (const auto* settings = PlayerVisualSettings::Current()) sizing = settings->nameTag;
}

void PlayerUI::OnEnable() {
    List().push_back(this);
    InstallLayout();
}

void PlayerUI::OnDisable() { std::erase(List(), this); }

void PlayerUI::SetName(const std::string& name) {
    if (!nameText) return;
    nameText->SetText(name);
    // The box hugs the name, so neighbours' tags overlap less; a long name is drawn smaller instead.
    const float padding = CanvasHeight * 0.6f;
    const float width =
        std::clamp(nameText->PreferredSize().x + padding, CanvasHeight * 2.0f, CanvasHeight * MaxAspect);
    aspect_ = width / CanvasHeight;
    if (nameBox) nameBox->SetSizeDelta({width, CanvasHeight});
}

void PlayerUI::SetBool(UIAnimatorVariable prop, bool value) {
    const auto index = static_cast<size_t>(prop);
    if (index >= animatorVariableHashes.size() || !animator || !animator->IsActiveAndEnabled()) return;
    animator->SetBool(animatorVariableHashes[index], value);
}

float PlayerUI::LayerAlpha(int layer) const {
    if (!animator || !animator->HasController() || layer >= animator->LayerCount()) return 0.0f;
    const auto shown = [](const Engine::AnimatorStateInfo& state) { return state.IsName("Shown") ? 1.0f : 0.0f; };
    const float current = shown(animator->GetCurrentStateInfo(layer));
    if (!animator->IsInTransition(layer)) return current;
    const float t = std::clamp(animator->GetTransitionInfo(layer).normalizedTime, 0.0f, 1.0f);
    return current + (shown(animator->GetNextStateInfo(layer)) - current) * t;
}

float PlayerUI::NameAlpha() const { return LayerAlpha(0); }
float PlayerUI::OffsideAlpha() const { return LayerAlpha(1); }

void PlayerUI::Hide() {
    if (nameGroup) nameGroup->alpha = 0.0f;
    if (offsideGroup) offsideGroup->alpha = 0.0f;
}

void PlayerUI::Fade() {
    if (nameGroup) nameGroup->alpha = NameAlpha();
    if (offsideGroup) offsideGroup->alpha = OffsideAlpha();
}

void PlayerUI::LayoutAll(const Engine::Camera& camera) {
    laidOutFrame = Engine::Time::FrameCount();
    std::vector<TagPlace>& slots = Places();
    std::vector<size_t>& order = Order();
    slots.clear();
    order.clear();
    AddClearAreas(slots, order);
    const size_t areas = order.size();
    const auto screen = static_cast<float>(camera.PixelHeight());
    const float tanHalf = std::tan(camera.fieldOfView * Engine::Math::Deg2Rad * 0.5f);
    for (PlayerUI* ui : List()) {
        ui->Fade();
        const Engine::Transform* parent = ui->GetTransform().Parent();
        TagPlace slot;
        slot.ui = ui;
        slot.anchor =
            (parent ? parent->Position() : ui->GetTransform().Position()) + Vector3(0.0f, ui->sizing.height, 0.0f);
        const Vector3 view = camera.WorldToScreenPoint(slot.anchor);
        slot.x = view.x;
        slot.y = view.y;
        slot.depth = view.z;
        const bool ahead = view.z > camera.nearClip && screen > 0.0f;
        slot.pixelsPerMetre = !ahead                ? 0.0f
                              : camera.orthographic ? screen / (2.0f * camera.orthographicSize)
                                                    : screen / (2.0f * view.z * tanHalf);
        slot.height = std::clamp(ui->sizing.worldHeight * slot.pixelsPerMetre, ui->sizing.minScreenShare * screen,
                                 ui->sizing.maxScreenShare * screen);
        slot.halfWidth = slot.height * ui->Aspect() * 0.5f;
        slot.visible = ahead && std::max(ui->NameAlpha(), ui->OffsideAlpha()) > 0.01f;
        if (slot.visible) order.push_back(slots.size());
        slots.push_back(slot);
    }
    // The nearest tag keeps its place; farther ones make way above it. The areas kept clear come first.
    // Insertion sort: stable, and unlike the library's stable sort it needs no buffer every frame.
    for (size_t i = areas + 1; i < order.size(); ++i) {
        for (size_t j = i; j > areas && slots[order[j]].depth < slots[order[j - 1]].depth; --j)
            std::swap(order[j], order[j - 1]);
    }
    // The steered player's tag goes next, resting just above his pointer.
    size_t first = areas;
    for (size_t a = 0; a < areas && first < order.size(); ++a) {
        const TagPlace& area = slots[order[a]];
        const std::span<const size_t> rest = std::span<const size_t>(order).subspan(first);
        const size_t under = TagUnder(area, rest, slots);
        if (under == rest.size()) continue;
        TagPlace& slot = slots[order[first + under]];
        slot.baseLift = std::max(0.0f, area.y + area.height + slot.ui->sizing.gap * slot.height - slot.y);
        slot.lift = slot.baseLift;
        std::rotate(order.begin() + static_cast<std::ptrdiff_t>(first),
                    order.begin() + static_cast<std::ptrdiff_t>(first + under),
                    order.begin() + static_cast<std::ptrdiff_t>(first + under + 1));
        ++first;
    }
    // Placed tags gather at the front of `order`, nearest first; one that finds no room stays hidden this
    // frame rather than piling onto the others.
    size_t placed = areas;
    for (size_t i = areas; i < order.size(); ++i) {
        TagPlace& slot = slots[order[i]];
        if (Stack(slot, std::span<const size_t>(order).first(placed), slot.ui->sizing.gap, slot.ui->sizing.maxLift)) {
            std::swap(order[placed], order[i]);
            ++placed;
        } else {
            slot.crowded = true;
            slot.lift = 0.0f;
        }
    }

    const Vector3 up = camera.GetTransform().Up();
    // Parallel to the picture, so tags at the edges of a wide view are not slanted.
    const Vector3 view = camera.GetTransform().Forward();
    const bool level = std::abs(view.y) < 0.999f;
    for (TagPlace& slot : slots) {
        if (!slot.ui) continue;
        Engine::Transform& transform = slot.ui->GetTransform();
        slot.ui->screenHeight_ = slot.pixelsPerMetre > 0.0f ? slot.height : 0.0f;
        slot.ui->crowded_ = slot.crowded;
        if (slot.pixelsPerMetre <= 0.0f) {
            // Behind the camera: shrunk to nothing, so no part of it swings into view.
            transform.SetLocalScale(Vector3(0.0f));
            continue;
        }
        const Vector3 position = slot.anchor + up * (slot.lift / slot.pixelsPerMetre);
        transform.SetPosition(position);
        if (slot.crowded) slot.ui->Hide();
        if (level) transform.SetRotation(Engine::Math::LookRotation(view));
        const float metresPerUnit = slot.height / slot.pixelsPerMetre / CanvasHeight;
        const Engine::Transform* parent = transform.Parent();
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        transform.SetLocalScale(Vector3(metresPerUnit) / glm::max(parentScale, Vector3(1e-4f)));
    }
}

}  // namespace Morwick::MatchEngine::Players
