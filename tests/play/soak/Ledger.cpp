/*
 * Sums up what the player owns in the running game as four counters, and compares such sums.
 * OfRunningGame joins what the session holds with what the current mission holds, while Least,
 * Most and IsBetween work through kColumns one counter at a time.
 */
#include "play/soak/Ledger.h"

#include "engine/content/Content.h"
#include "game/meta/data/GameData.h"
#include "game/meta/data/HomeBaseAreaData.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"

namespace {

// A counter added to Ledger must be added here too, or Least and Most leave it at 0 and IsBetween
// does not check it.
constexpr std::pair<const char*, int Ledger::*> kColumns[] = {{"survivors", &Ledger::survivors},
                                                              {"resources", &Ledger::resources},
                                                              {"XP", &Ledger::xp},
                                                              {"upgrades", &Ledger::upgrades}};

// Adds back the XP that each level reached has required, so that a level-up does not look like a
// loss. If levels 1 to 3 require 0, 100 and 250, a player at level 3 with 40 XP and no mission
// bonus has earned 390.
int XpEarned(const GameData& data) {
    int xp = PlayerSession::GetPlayerXp() + MissionController::_pMissionXpBonus();
    for (const GameData::PlayerLevel& level : data._pPlayerLevels()) {
        if (level._level <= PlayerSession::_pPlayerLevel()) xp += level._requiredXp;
    }
    return xp;
}

int UpgradesBought() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> found;
        for (const HomeBaseAreaData* area : Content::LoadAll<HomeBaseAreaData>("data/areas"))
            found.push_back(area->_pId());
        return found;
    }();
    int upgrades = 0;
    // A level below 1 counts as 1, and so as no upgrade; level 3 counts as two.
    for (const std::string& id : ids) upgrades += std::max(PlayerSession::GetBaseAreaLevel(id), 1) - 1;
    return upgrades;
}

}  // namespace

Ledger Ledger::OfRunningGame() {
    const GameData& data = *PlayerSession::_pGameData();
    // Once the mission is complete its holdings drop out, so that rewards handed over are not
    // counted twice. Those of a dead player do not count either.
    const bool isCarrying = MissionController::_pIsMissionActive() && !MissionController::_pIsMissionComplete() &&
                            PlayerSession::TryGetPlayerHealth() > 0;
    Ledger ledger{PlayerSession::_pNumHomebaseSurviours(), 0, XpEarned(data), UpgradesBought()};
    if (isCarrying) ledger.survivors += MissionController::GetNumSurvivorsRescued();
    for (int type = 0; type < static_cast<int>(eResourceType::NUM_TYPES); ++type) {
        const std::string& id = data.GetInventoryItemByResourceType(static_cast<eResourceType>(type))->_pId();
        ledger.resources += PlayerSession::GetInventoryItemAmount(id);
        if (isCarrying) ledger.resources += MissionController::GetInventoryItemAmount(id);
    }
    return ledger;
}

// Works by column, so the result may equal neither argument: 3 survivors with 10 resources and 2
// with 20 give 2 with 10.
Ledger Ledger::Least(const Ledger& a, const Ledger& b) {
    Ledger least;
    for (const auto& [name, column] : kColumns) least.*column = std::min(a.*column, b.*column);
    return least;
}

Ledger Ledger::Most(const Ledger& a, const Ledger& b) {
    Ledger most;
    for (const auto& [name, column] : kColumns) most.*column = std::max(a.*column, b.*column);
    return most;
}

// Both bounds are allowed, and the first counter outside them is the one reported.
testing::AssertionResult Ledger::IsBetween(const Ledger& least, const Ledger& most) const {
    for (const auto& [name, column] : kColumns) {
        if (this->*column >= least.*column && this->*column <= most.*column) continue;
        return testing::AssertionFailure() << fmt::format("There are {} {}, where there should be {} to {}.",
                                                          this->*column, name, least.*column, most.*column);
    }
    return testing::AssertionSuccess();
}
