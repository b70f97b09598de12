/*
 * Drives the fill of an image by handing this object to a float animation as its target, with
 * `GetFloat` giving the start value and `SetFloat` writing both fill and colour.
 */
#include "widgets/interactive/ImageFiller.hpp"

#include <memory>

#include "core/animation/Actions.hpp"

namespace Morwick::UI::Utilities {

void ImageFiller::FillTo(float target) {
    if (currentAnimation_) currentAnimation_->Stop();
    currentAnimation_.reset();
    if (!IsActiveAndEnabled()) {
        SetFloat(target);
        return;
    }
    auto fill = std::make_shared<Animation::DynamicFloatAction>(*this, GetFloat(), target, fillSpeed,
                                                                fillCurve ? fillCurve : Animation::Curves::Linear());
    currentAnimation_ = fill->GetQuery();
    // Dropping the finished query is what turns `IsFilling` false again.
    currentAnimation_->Start(*this, [this] { currentAnimation_.reset(); });
}

float ImageFiller::GetFloat() const {
    const Engine::Image* image = fillerImage.Get();
    return image ? image->FillAmount() : 0.0f;
}

void ImageFiller::SetFloat(float value) {
    Engine::Image* image = fillerImage.Get();
    if (!image) return;
    image->SetFillAmount(value);
    // Evaluated at the fill read back from the image, so the colour matches what it holds.
    if (fillAmountGradient) image->SetColor(fillAmountGradient->Evaluate(image->FillAmount()));
}

}  // namespace Morwick::UI::Utilities
