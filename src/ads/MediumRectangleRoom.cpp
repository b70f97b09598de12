/*
 * Polls the ad's visibility every frame and moves its rectangle only when that changes.
 */
#include "ads/MediumRectangleRoom.hpp"

#include "ads/AdManager.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Morwick::Ads {

void MediumRectangleRoom::Place() {
    auto* rect = Owner().GetComponent<Engine::RectTransform>();
    if (!rect) return;
    // Home is read once, before any shift; reading it again while shifted would add another 150
    // points.
    if (!known_) {
        home_ = rect->AnchoredPosition();
        known_ = true;
    }
    const AdManager* ads = AdManager::Instance();
    const bool showing = ads && ads->mrecView && ads->mrecView->Visible();
    if (showing == shifted_) return;
    shifted_ = showing;
    rect->SetAnchoredPosition(home_ + Engine::Vector2(showing ? shift : 0.0f, 0.0f));
}

}  // namespace Morwick::Ads
