#pragma once
// A picture, or a plain colour, filling its rectangle: whole, sliced into nine parts, or partly filled.
#include <memory>
#include "engine/ui/Graphic.hpp"

namespace Engine {

class Image final : public Graphic {
public:
    enum class Type : uint8_t {
        Simple,  ///< The texture stretched over the rectangle.
        Sliced,  ///< Corners kept at their size, edges stretched along, the centre stretched both ways.
        Filled,  ///< Only `fillAmount` of the picture shows, cut as `fillMethod` says.
    };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial };
    /// Where filling starts: Horizontal takes Left or Right, Vertical Bottom or Top, Radial the edge whose
    /// middle the sweep starts from.
    enum class FillOrigin : uint8_t { Left, Right, Bottom, Top };

    Image() = default;
    explicit Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Type GetType() const { return type_; }
    void SetType(Type type);
    /// Texture pixels kept unstretched at each side, for `Sliced`.
    void SetBorder(Edges border);
    Edges Border() const { return border_; }
    /// Canvas units per texture pixel of the border (2 draws the border twice as wide). Default 1.
    void SetBorderScale(float unitsPerPixel);
    void SetFillCenter(bool fill);
    void SetFill(FillMethod method, FillOrigin origin, bool clockwise = true);
    /// 0..1, clamped.
    void SetFillAmount(float amount);
    float FillAmount() const { return fillAmount_; }
    /// Keeps the texture's proportions inside the rectangle, for `Simple`.
    void SetPreserveAspect(bool preserve);
    /// The texture's size in canvas units (texture pixels times the border scale); zero without a texture.
    Vector2 NativeSize() const;

protected:
    void Populate(std::vector<UiQuad>& out, const UiRect& rect, float pixelsPerUnit) override;

private:
    void Sliced(std::vector<UiQuad>& out, const UiRect& rect) const;
    void Filled(std::vector<UiQuad>& out, const UiRect& rect) const;
    void Radial(std::vector<UiQuad>& out, const UiRect& rect) const;

    std::shared_ptr<Texture> texture_;
    Type type_ = Type::Simple;
    Edges border_;
    float borderScale_ = 1.0f;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool clockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace Engine
