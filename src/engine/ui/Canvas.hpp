#pragma once
// The root of a tree of interface rectangles, and how its units map to pixels.
//
// A screen canvas covers the screen. Its unit is a point at the reference layout's scale: with `Scaling::Fit`
// (the default) the reference size (a phone held sideways, 844 x 390) always fits, so a layout made for it
// scales with the screen and anchored edges follow wider (21:9) or squarer (4:3) screens. With
// `Scaling::ConstantPoints` a unit is `pointScale` points of the display whatever its size.
//
// A world canvas lies in its object's x-y plane (its transform's units: scale the object to turn canvas units
// into metres) and is drawn through its camera (`SetWorldCamera`), or through the main camera while it has
// none. It draws but takes no pointer events.
//
// A screen canvas may have a camera too: the one whose pixels its points are, for code that turns them
// into the world and back. It is drawn over the whole screen either way.
//
// Canvases are drawn in `sortOrder`, lowest first, ties in the order they were enabled; pointer events try
// the highest first.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>
#include "engine/scene/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Rect.hpp"

namespace Engine {

class Camera;

class Canvas final : public Component {
public:
    enum class RenderMode : uint8_t { Screen, World };
    enum class Scaling : uint8_t { Fit, ConstantPoints };
    struct Settings {
        RenderMode mode = RenderMode::Screen;
        int sortOrder = 0;  ///< Higher draws later, on top, and is hit first.
        Scaling scaling = Scaling::Fit;
        Vector2 referenceSize{844.0f, 390.0f};  ///< Points. The layout that always fits under `Fit`.
        float pointScale = 1.0f;                ///< Display points per unit under `ConstantPoints`.
        float worldPixelsPerUnit = 4.0f;        ///< Glyph pixels per unit on a world canvas: sharpness of its text.
        bool depthTest = true;  ///< World canvases: hidden behind the scene; off draws over it (labels, markers).
    };

    Canvas() = default;
    explicit Canvas(Settings settings) : settings_(settings) {}

    const Settings& GetSettings() const { return settings_; }
    void SetSettings(const Settings& settings);
    RenderMode Mode() const { return settings_.mode; }
    int SortOrder() const { return settings_.sortOrder; }
    void SetSortOrder(int order);

    /// Pixels per canvas unit: the screen's for a screen canvas, `worldPixelsPerUnit` for a world one.
    float ScaleFactor() const;
    /// The canvas's size in its units.
    Vector2 Size() const;
    /// Moves when the canvas's size or scale changes.
    uint64_t Version() const;
    /// The root rectangle: the whole screen for a screen canvas; `size` around `pivot` for a world canvas.
    UiRect RootRect(Vector2 size, Vector2 pivot) const;

    /// Enabled canvases, in drawing order.
    static std::span<Canvas* const> All();

    /// What is drawn, in order, after laying out: graphics with their clip, alpha and input switches.
    std::span<const DrawnGraphic> Collect();
    /// What the last `Collect` found.
    std::span<const DrawnGraphic> LastCollected() const { return drawn_; }
    /// The quads of the last `Collect`, in canvas units, grouped by texture where order allows.
    std::span<const UiQuad> BuildQuads();
    /// Number of texture batches in the last `BuildQuads`.
    int BatchCount() const { return batchCount_; }

    /// The canvas's own camera; null for none, or once that camera is gone.
    void SetWorldCamera(Camera* camera);
    Camera* WorldCamera() const;
    /// What a world canvas is drawn through now: its own camera while that is enabled, else the main camera;
    /// null when neither is there.
    Camera* ViewCamera() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh() const;
    void Visit(class Transform& at, float alpha, bool interactable, bool blocks, const UiRect* clip, UiScale scaling);

    Settings settings_;
    Ref<Camera> worldCamera_;
    mutable uint32_t seenScreen_ = 0;
    mutable float scale_ = 1.0f;
    mutable Vector2 size_{0.0f};
    mutable uint64_t version_ = 0;
    uint64_t enableOrder_ = 0;
    int batchCount_ = 0;
    std::vector<DrawnGraphic> drawn_;
    std::vector<UiQuad> quads_;
    std::vector<UiQuad> sorted_;
    std::vector<uint32_t> batchOf_;
    struct Batch {
        const class Texture* texture;
        UiRect clip;
        bool clipped;
        UiRect bounds;
        uint32_t count;
    };
    std::vector<Batch> batches_;
};

}  // namespace Engine
