#pragma once
// A fill bar (rating, statistic) that animates to a value and takes its colour from a gradient of the fill.
#include <optional>

#include "core/animation/AnimationQuery.hpp"
#include "core/animation/AnimationTargets.hpp"
#include "engine/math/Curve.hpp"
#include "engine/ui/Image.hpp"

namespace Morwick::UI::Utilities {

class ImageFiller : public Engine::Component, public Animation::IDynamicFloat {
public:
    Engine::Ref<Engine::Image> fillerImage;              ///< A filled image.
    Animation::ProgressCurve fillCurve;                  ///< Empty is linear.
    float fillSpeed = 2.0f;                              ///< Fill progress per second.
    std::optional<Engine::Gradient> fillAmountGradient;  ///< Colour by fill amount; none leaves the colour.

    Engine::Image* Image() const { return fillerImage.Get(); }
    /// Animates from the current fill to `target` (0..1); an inactive bar takes it at once. A second call
    /// during the animation continues from where the first stopped.
    void FillTo(float target);
    bool IsFilling() const { return currentAnimation_.has_value(); }

    float GetFloat() const override;
    void SetFloat(float value) override;

private:
    std::optional<Animation::AnimationQuery> currentAnimation_;
};

}  // namespace Morwick::UI::Utilities
