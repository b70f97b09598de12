#pragma once
// Something an interface object draws: quads in its canvas's units, rebuilt only when it changes.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>
#include "engine/render/InterfaceBatch.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Rect.hpp"

namespace Engine {

class Texture;
class RectTransform;

/// One quad of a canvas: corners bottom left, bottom right, top right, top left, in canvas units.
struct UiQuad {
    std::array<InterfaceVertex, 4> corners;
    const Texture* texture = nullptr;  ///< Null draws plain colour.
    std::optional<UiRect> clip;        ///< In canvas units; set by the canvas from masks.
    UiRect Bounds() const;
};

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    /// Multiplies the colour without replacing it: controls tint their graphic this way.
    Color Tint() const { return tint_; }
    void SetTint(Color tint);
    /// Whether pointers stop at this graphic.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform& Rect() const;
    /// Asks for the quads to be rebuilt on next use.
    void SetDirty() { dirty_ = true; }
    /// The quads, rebuilt if this graphic, its rectangle or the canvas scale changed.
    const std::vector<UiQuad>& Quads(float pixelsPerUnit);

    void Awake() override;

protected:
    /// Appends the quads for `rect` (canvas units); `pixelsPerUnit` lets text snap to pixels.
    virtual void Populate(std::vector<UiQuad>& out, const UiRect& rect, float pixelsPerUnit) = 0;
    /// True when something outside the graphic's own fields (a font atlas) has changed.
    virtual bool Stale() const { return false; }
    Color FinalColor() const { return color_ * tint_; }
    static void AddRect(std::vector<UiQuad>& out, const UiRect& rect, Vector2 uvMin, Vector2 uvMax, Color color,
                        const Texture* texture);

private:
    Color color_{1.0f};
    Color tint_{1.0f};
    bool raycastTarget_ = true;
    bool dirty_ = true;
    uint64_t seenRect_ = 0;
    float seenScale_ = 0.0f;
    std::vector<UiQuad> quads_;
};

/// Scaling about points, as objects' local scales (interface animations) compose: p -> p * scale + offset.
struct UiScale {
    Vector2 scale{1.0f};
    Vector2 offset{0.0f};
    Vector2 Apply(Vector2 p) const { return p * scale + offset; }
    UiRect Apply(const UiRect& r) const {
        const Vector2 a = Apply(r.min), b = Apply(r.max);
        return {glm::min(a, b), glm::max(a, b)};
    }
    bool Identity() const { return scale == Vector2(1.0f) && offset == Vector2(0.0f); }
};

/// A graphic drawn this frame, with what its ancestors' groups, masks and scales say.
struct DrawnGraphic {
    Graphic* graphic;
    UiRect rect;                 ///< Where it shows, its scaling applied.
    std::optional<UiRect> clip;  ///< Likewise.
    float alpha;
    bool interactable;
    bool blocksRaycasts;
    UiScale scaling;  ///< Takes the graphic's own quads to where they show.
};

}  // namespace Engine
