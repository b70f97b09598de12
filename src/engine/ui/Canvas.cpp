/*
 * Turns a tree of transforms into an ordered list of active graphics, and that list into quads
 * grouped by texture and clip. Enabled canvases sit in one shared list, sorted by sort order and
 * then by when they were enabled. Scale, size and version are worked out on demand by Refresh.
 * Collect lays out the tree and fills drawn_; BuildQuads reads that list, so it must run after
 * Collect and while the collected graphics still exist.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

namespace {
std::vector<Canvas*>& CanvasList() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
uint64_t enableCounter = 0;
uint64_t versionCounter = 0;
}  // namespace

void Canvas::SetSettings(const Settings& settings) {
    settings_ = settings;
    // Makes the next Refresh see a different screen version and work out the scale again.
    seenScreen_ = 0;
    SetSortOrder(settings.sortOrder);
}

void Canvas::SetSortOrder(int order) {
    settings_.sortOrder = order;
    auto& list = CanvasList();
    const auto before = [](const Canvas* a, const Canvas* b) {
        return a->settings_.sortOrder != b->settings_.sortOrder ? a->settings_.sortOrder < b->settings_.sortOrder
                                                                : a->enableOrder_ < b->enableOrder_;
    };
    // Insertion: stable, and the list is nearly sorted already, so a canvas shown in play needs no buffer.
    for (size_t i = 1; i < list.size(); ++i) {
        for (size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
    }
}

void Canvas::Refresh() const {
    // A version_ of 0 means nothing is worked out yet, so the first call goes through even when
    // the screen versions match.
    if (seenScreen_ == Screen::Version() && version_ != 0) return;
    seenScreen_ = Screen::Version();
    const Vector2 pixels = Screen::Size();
    float scale = 1.0f;
    if (settings_.mode == RenderMode::World) {
        scale = settings_.worldPixelsPerUnit;
    } else if (settings_.scaling == Scaling::ConstantPoints) {
        scale = Screen::PixelsPerPoint() * settings_.pointScale;
    } else {
        const Vector2 reference = glm::max(settings_.referenceSize, Vector2(1.0f));
        // The smaller ratio keeps the whole reference area on screen. A reference of 800 x 600 on
        // 1600 x 900 pixels gives min(2, 1.5) = 1.5, and so a canvas of about 1067 x 600 units.
        scale = std::min(pixels.x / reference.x, pixels.y / reference.y);
    }
    // The floor keeps the division below finite when the screen has no area.
    scale_ = std::max(scale, 1e-4f);
    size_ = pixels / scale_;
    // The counter is shared by all canvases, so two of them never carry the same nonzero version.
    version_ = ++versionCounter;
}

float Canvas::ScaleFactor() const {
    Refresh();
    return scale_;
}

Vector2 Canvas::Size() const {
    Refresh();
    return size_;
}

uint64_t Canvas::Version() const {
    Refresh();
    return version_;
}

// A world canvas puts its pivot at the origin: size 4 x 2 with pivot (0.5, 0.5) runs from (-2, -1)
// to (2, 1). Otherwise both arguments are ignored and the rectangle starts at zero.
UiRect Canvas::RootRect(Vector2 size, Vector2 pivot) const {
    if (settings_.mode == RenderMode::World) return {-size * pivot, size * (Vector2(1.0f) - pivot)};
    return {Vector2(0.0f), Size()};
}

namespace {
constexpr size_t ReservedGraphics = 256;
}

std::span<Canvas* const> Canvas::All() { return CanvasList(); }

void Canvas::Awake() {
    if (!Owner().GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
    // Room for a full screen of graphics, so that a panel appearing in play does not grow the list.
    drawn_.reserve(ReservedGraphics);
}

void Canvas::OnEnable() {
    // A fresh number on each enable puts a canvas shown again after others of the same sort order.
    enableOrder_ = ++enableCounter;
    CanvasList().push_back(this);
    SetSortOrder(settings_.sortOrder);
}

// The list holds bare pointers, so a canvas has to leave it before it is destroyed.
void Canvas::OnDisable() { std::erase(CanvasList(), this); }

void Canvas::SetWorldCamera(Camera* camera) { worldCamera_ = Ref<Camera>(camera); }

Camera* Canvas::WorldCamera() const { return worldCamera_.Get(); }

Camera* Canvas::ViewCamera() const {
    if (Camera* own = worldCamera_.Get(); own && own->IsActiveAndEnabled()) return own;
    return Camera::Main();
}

// The returned span views drawn_, so the next Collect invalidates it. Layout runs first because
// Visit reads the finished rectangles.
std::span<const DrawnGraphic> Canvas::Collect() {
    drawn_.clear();
    if (auto* root = Owner().GetComponent<RectTransform>()) Layout::Apply(*root);
    Visit(GetTransform(), 1.0f, true, true, nullptr, UiScale{});
    return drawn_;
}

void Canvas::Visit(Transform& at, float alpha, bool interactable, bool blocks, const UiRect* clip, UiScale scaling) {
    GameObject& object = at.Owner();
    if (!object.ActiveSelf()) return;
    // A local scale (a button popping when pressed) scales this object and all below it about its pivot.
    const Vector3 local = at.LocalScale();
    if (&at != &GetTransform() && (local.x != 1.0f || local.y != 1.0f)) {
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            const UiRect r = rect->CanvasRect();
            const Vector2 pivot = r.min + r.Size() * rect->Pivot();
            const Vector2 s(local.x, local.y);
            // Keeps the pivot in place: with pivot 100 and scale 0.9 the offset is 10, so 100
            // stays at 100 and 200 moves to 190. Passing the offset through the parent's scaling
            // nests the two.
            scaling = {scaling.scale * s, scaling.Apply(pivot - pivot * s)};
        }
    }
    // Lives in this call's frame because clip may point at it while the children are visited.
    UiRect maskRect;
    // Most objects have neither groups, masks nor graphics; the remembered lookups say so cheaply.
    const bool groupsOrMasks = object.GetComponent<CanvasGroup>() || object.GetComponent<RectMask>();
    // Groups and masks get a pass of their own before the graphics, so they affect every graphic
    // on this object whatever the component order.
    for (const auto& component : object.Components()) {
        if (!groupsOrMasks) break;
        if (!component->IsAlive() || !component->Enabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            // Replaces what the parents passed down instead of combining with it: alpha 0.5 under
            // 0.5 gives 0.5 here, but 0.25 below. The clip is inherited either way.
            if (group->ignoreParentGroups) {
                alpha = group->alpha;
                interactable = group->interactable;
                blocks = group->blocksRaycasts;
            } else {
                alpha *= group->alpha;
                interactable = interactable && group->interactable;
                blocks = blocks && group->blocksRaycasts;
            }
        } else if (dynamic_cast<RectMask*>(component.get())) {
            if (auto* rect = object.GetComponent<RectTransform>()) {
                const UiRect shown = scaling.Apply(rect->CanvasRect());
                maskRect = clip ? shown.Intersect(*clip) : shown;
                clip = &maskRect;
            }
        }
    }
    // Nothing before the first live graphic is one, so the casts start there.
    const Component* firstGraphic = object.GetComponent<Graphic>();
    bool reached = false;
    for (const auto& component : object.Components()) {
        if (!firstGraphic) break;
        if (!reached && component.get() != firstGraphic) continue;
        reached = true;
        if (!component->IsAlive() || !component->Enabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            DrawnGraphic entry{
                graphic, scaling.Apply(graphic->Rect().CanvasRect()), std::nullopt, alpha, interactable, blocks,
                scaling};
            // Copied by value, since the rectangle behind the pointer is gone once Visit returns.
            if (clip) entry.clip = *clip;
            drawn_.push_back(entry);
        }
    }
    // Children come after their parent's graphics and in sibling order, so later ones are drawn on
    // top.
    for (Transform* child : at.Children()) {
        // A canvas below another draws on its own.
        if (child->Owner().GetComponent<Canvas>()) continue;
        Visit(*child, alpha, interactable, blocks, clip, scaling);
    }
}

std::span<const UiQuad> Canvas::BuildQuads() {
    quads_.clear();
    batches_.clear();
    batchOf_.clear();
    const float scale = ScaleFactor();
    for (const DrawnGraphic& entry : drawn_) {
        // Fully faded graphics give no quads but stay in the list Collect returned.
        if (entry.alpha <= 0.0f) continue;
        for (const UiQuad& source : entry.graphic->Quads(scale)) {
            UiQuad quad = source;
            float opacity = 0.0f;
            for (auto& corner : quad.corners) {
                corner.color.a *= entry.alpha;
                if (!entry.scaling.Identity()) {
                    const Vector2 at = entry.scaling.Apply(Vector2(corner.position));
                    corner.position.x = at.x;
                    corner.position.y = at.y;
                }
                opacity = std::max(opacity, corner.color.a);
            }
            if (opacity <= 0.0f) continue;  // Clear hit areas take input but draw nothing.
            quad.clip = entry.clip;
            // Quads wholly outside their clip, or without area, are dropped here so they neither
            // open a batch nor block a join.
            const UiRect bounds = quad.clip ? quad.Bounds().Intersect(*quad.clip) : quad.Bounds();
            if (bounds.Width() <= 0.0f || bounds.Height() <= 0.0f) continue;
            // Join the latest batch of the same texture and clip unless a quad drawn after it lies under
            // this one: moving this one earlier would then change what shows on top.
            int joined = -1;
            // Searches from the newest batch back. With textures A, B, A, the third quad joins the
            // first batch only if it does not overlap B's bounds. Those bounds are a union and may
            // cover gaps, which can cost an extra batch but never the drawing order.
            for (int b = static_cast<int>(batches_.size()) - 1; b >= 0; --b) {
                Batch& batch = batches_[static_cast<size_t>(b)];
                const bool sameClip =
                    batch.clipped == quad.clip.has_value() && (!batch.clipped || batch.clip == *quad.clip);
                if (batch.texture == quad.texture && sameClip) {
                    joined = b;
                    break;
                }
                if (batch.bounds.Overlaps(bounds)) break;
            }
            if (joined < 0) {
                batches_.push_back({quad.texture, quad.clip.value_or(UiRect{}), quad.clip.has_value(), bounds, 0});
                joined = static_cast<int>(batches_.size()) - 1;
            }
            Batch& batch = batches_[static_cast<size_t>(joined)];
            batch.bounds = batch.count == 0 ? bounds : batch.bounds.Union(bounds);
            ++batch.count;
            batchOf_.push_back(static_cast<uint32_t>(joined));
            quads_.push_back(quad);
        }
    }
    // Place quads batch by batch, keeping their order inside a batch.
    uint32_t offset = 0;
    // Turns each count into the batch's first index: counts 3 and 2 become 0 and 3.
    for (Batch& batch : batches_) {
        const uint32_t count = batch.count;
        batch.count = offset;
        offset += count;
    }
    sorted_.resize(quads_.size());
    // Each placement advances its batch's index, so count ends as one past the batch's last quad,
    // not its size.
    for (size_t i = 0; i < quads_.size(); ++i) sorted_[batches_[batchOf_[i]].count++] = quads_[i];
    batchCount_ = static_cast<int>(batches_.size());
    return sorted_;
}

}  // namespace Engine
