/*
 * Fills a scorer row and leaves showing it to its element; neither showing nor hiding touches
 * `isActive`.
 */
#include "screens/panels/ScoreboardScorerMember.hpp"

#include <string>

namespace Morwick::UI::Events {

void ScoreboardScorerMember::MarkAsActive() {
    if (TargetElement) TargetElement->Appear();
}

void ScoreboardScorerMember::MarkAsDeactive() {
    if (TargetElement) TargetElement->Disappear();
}

Engine::Task<> ScoreboardScorerMember::SetMember(std::shared_ptr<Database::PlayerEntry> member) {
    member_ = std::move(member);
    co_return;
}

// Call it after `SetMember`: the name written here comes from the member stored there.
void ScoreboardScorerMember::SetMinute(int minute) {
    if (minuteText) minuteText->SetText(std::to_string(minute) + "'");
    if (scorerNameText) scorerNameText->SetText(member_ ? member_->Name : std::string("Own goal"));
}

}  // namespace Morwick::UI::Events
