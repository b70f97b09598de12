/*
 * Keeps a graphic's quads between uses and rebuilds them lazily. Setters mark them dirty; Quads
 * then has the subclass's Populate refill the list when that flag, the rectangle's stamp, the
 * canvas scale or Stale asks for it. AddRect appends one upright quad for subclasses. Awake
 * supplies a missing RectTransform, which Rect and Quads rely on, so it has to run before them.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

UiRect UiQuad::Bounds() const {
    // Starts from a real corner, not zero, so the canvas origin is not drawn into the box.
    UiRect bounds{Vector2(corners[0].position), Vector2(corners[0].position)};
    for (const auto& corner : corners) {
        bounds.min = glm::min(bounds.min, Vector2(corner.position));
        bounds.max = glm::max(bounds.max, Vector2(corner.position));
    }
    return bounds;
}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    dirty_ = true;
}

void Graphic::SetTint(Color tint) {
    if (tint == tint_) return;
    tint_ = tint;
    dirty_ = true;
}

RectTransform& Graphic::Rect() const { return *Owner().GetComponent<RectTransform>(); }

void Graphic::Awake() {
    if (!Owner().GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

const std::vector<UiQuad>& Graphic::Quads(float pixelsPerUnit) {
    const RectTransform& rect = Rect();
    const uint64_t stamp = rect.Stamp();
    if (dirty_ || stamp != seenRect_ || pixelsPerUnit != seenScale_ || Stale()) {
        // Populate appends, so the old quads go first. The list is reused: a reference handed out
        // earlier shows the new contents.
        quads_.clear();
        Populate(quads_, rect.CanvasRect(), pixelsPerUnit);
        seenRect_ = stamp;
        seenScale_ = pixelsPerUnit;
        dirty_ = false;
    }
    return quads_;
}

void Graphic::AddRect(std::vector<UiQuad>& out, const UiRect& rect, Vector2 uvMin, Vector2 uvMax, Color color,
                      const Texture* texture) {
    // uv (0, 0) is the texture's top left, so the bottom edge takes uvMax.y.
    UiQuad quad;
    quad.corners = {InterfaceVertex{{rect.min.x, rect.min.y, 0.0f}, {uvMin.x, uvMax.y}, color},
                    InterfaceVertex{{rect.max.x, rect.min.y, 0.0f}, {uvMax.x, uvMax.y}, color},
                    InterfaceVertex{{rect.max.x, rect.max.y, 0.0f}, {uvMax.x, uvMin.y}, color},
                    InterfaceVertex{{rect.min.x, rect.max.y, 0.0f}, {uvMin.x, uvMin.y}, color}};
    quad.texture = texture;
    out.push_back(quad);
}

}  // namespace Engine
