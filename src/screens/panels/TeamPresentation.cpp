/*
 * Turns players into squad records and shows the records on pooled rows. PlayersToSquadMembers
 * pairs each player with a position and a kit; SetSquadMembers hands the records to the pool,
 * which it makes on its first call, and Stack then moves the rows to their records' places. Rows
 * and records are matched by pointer, so the pool and Stack must be given the same shared
 * pointers.
 */
#include "screens/panels/TeamPresentation.hpp"

#include <algorithm>

#include "core/data/FormationRules.hpp"
#include "engine/scene/GameObject.hpp"

namespace Morwick::UI::MatchThemes::TeamPresentation {

bool TeamPresentationSquadPlayer::IsActive() const { return Owner().ActiveSelf(); }

void TeamPresentationSquadPlayer::MarkAsActive() { Owner().SetActive(true); }

void TeamPresentationSquadPlayer::MarkAsDeactive() { Owner().SetActive(false); }

Engine::Task<> TeamPresentationSquadPlayer::SetMember(SquadMemberPtr member) {
    // Stored before the check, so a null member still replaces the old record, while the texts
    // keep what they last showed.
    member_ = std::move(member);
    if (!member_ || !member_->player) co_return;
    const Database::PlayerEntry& player = *member_->player;
    if (overallText) overallText->SetText(std::to_string(player.Overall()));
    if (nameText) nameText->SetText(player.Name);
    if (squadPosition) squadPosition->SetPosition(Data::PositionRules::GetBasePosition(member_->position));
    // A rating of 84 gives 0.84, which picks the colour and the thickness: a curve value of 0.5
    // there and the default size of 1.5 make an outline of 0.75.
    const float v = static_cast<float>(player.Overall()) / 100.0f;
    const Engine::Color color = overallColorGradient.Evaluate(v);
    const float thickness = overallOutlineCurve.Evaluate(v) * overallOutlineSize;
    for (const auto& text : overallOutlines) {
        if (text) text->SetOutline(color, thickness);
    }
}

std::vector<SquadMemberPtr> TeamSquadPresentation::PlayersToSquadMembers(std::span<const Database::PlayerPtr> players,
                                                                         Data::Formations formation,
                                                                         const Database::TeamEntry* team,
                                                                         bool kitSelection) {
    const Data::TeamFormation& slots = Data::FormationRules::GetTeamFormation(formation);
    std::vector<SquadMemberPtr> members;
    members.reserve(players.size());
    for (size_t y = 0; y < players.size(); ++y) {
        auto member = std::make_shared<TeamSquadMember>();
        member->player = players[y];
        // A null player past the last slot keeps the default position but still gets a record, so
        // indices in the result match those of `players`.
        if (y < slots.Positions.size()) {
            member->position = slots.Positions[y];
        } else if (players[y]) {
            member->position = Data::PositionRules::GetBasePosition(players[y]->Position());
        }
        if (team) member->kit = kitSelection ? team->AwayKit : team->HomeKit;
        members.push_back(std::move(member));
    }
    return members;
}

std::vector<SquadMemberPtr> TeamSquadPresentation::PlayersToSquadMembers(std::span<const Database::PlayerPtr> players,
                                                                         const Database::TeamEntry* team,
                                                                         bool kitSelection) {
    std::vector<SquadMemberPtr> members;
    members.reserve(players.size());
    for (const Database::PlayerPtr& player : players) {
        auto member = std::make_shared<TeamSquadMember>();
        member->player = player;
        if (player) member->position = Data::PositionRules::GetBasePosition(player->Position());
        if (team) member->kit = kitSelection ? team->AwayKit : team->HomeKit;
        members.push_back(std::move(member));
    }
    return members;
}

Engine::Task<> TeamSquadPresentation::SetSquadMembers(std::vector<SquadMemberPtr> players) {
    if (!pool) {
        // Made on the first call and not earlier, because squadPlayer and holder are assigned
        // after the component has been added to its object.
        pool.emplace(squadPlayer, holder.Get(), false);
        // Rows the scene data already put in the list serve first; the pool builds more only when they run out.
        if (holder) {
            for (Engine::Transform* child : holder->Children()) {
                if (auto* row = child->Owner().GetComponent<TeamPresentationSquadPlayer>()) pool->Add(row);
            }
        }
    }
    // Must finish before Stack, which looks up the record that each row holds.
    co_await pool->SetMembers(players);
    Stack(players);
}

void TeamSquadPresentation::Stack(const std::vector<SquadMemberPtr>& players) {
    // The pool hands out free rows in turn, not in order: each row goes to its member's place in the list.
    for (const auto& row : pool->Members()) {
        if (!row || !row->Member()) continue;
        const auto at = std::find(players.begin(), players.end(), row->Member());
        if (at == players.end()) continue;
        if (auto* rect = row->Owner().GetComponent<Engine::RectTransform>()) {
            // With a row height of 16.5 the member at index 2 lands at y = -33; y grows upwards,
            // hence the minus.
            rect->SetAnchoredPosition({0.0f, -rowHeight * static_cast<float>(at - players.begin())});
        }
    }
}

}  // namespace Morwick::UI::MatchThemes::TeamPresentation
