/*
 * Manages the home base side of the session record: the survivors, the mission team, the inventory
 * and the levels of the base and its areas. Without a record, queries give defaults and changes do
 * nothing. Survivor limits come from the game data, and a limit that is absent caps nothing.
 * Adding survivors and raising an area's level save at once, while inventory changes, the base
 * level and mission marks wait for a later save.
 */
#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "foundation/extensions/InvokeExtensions.h"
#include "game/meta/data/GameData.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/layers/ScreenLayerBaseLevel.h"
#include "game/meta/ui/overlays/ScreenOverlayBaseLevelUp.h"

namespace {

constexpr float kBaseLevelUpDelay = 2;

// Null without game data, so callers check the result before they ask for its id.
const InventoryItemData* ResourceItem(eResourceType type) {
    const GameData* gameData = PlayerSession::_pGameData();
    return gameData ? gameData->GetInventoryItemByResourceType(type) : nullptr;
}

// Reads the level when it runs, not when it was scheduled, so after two quick increases it shows
// the newest one.
void AnnounceBaseLevel() {
    if (auto* layer = ScreenLayerBaseLevel::_pInstance()) layer->SetLevelText(PlayerSession::_pBaseLevel());
    ScreenHelper::ShowScreen(ScreenOverlayBaseLevelUp::_pInstance(), true);
}

}  // namespace

int PlayerSession::_pNumHomebaseSurviours() { return static_cast<int>(GetCharacterInfosForHomebase().size()); }

const CharacterInfoList& PlayerSession::GetCharacterInfosForHomebase() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const CharacterInfoList kNobody;
    return _sessionData ? _sessionData->_homebaseSurvivorInfo : kNobody;
}

CharacterInfoPtr PlayerSession::GetCharacterInfoForHomebase(int id) {
    const CharacterInfoList& survivors = GetCharacterInfosForHomebase();
    // Should a record hold the same id twice, the first entry wins.
    const auto found = std::ranges::find(survivors, id, &CharacterInfo::_id);
    return found == survivors.end() ? nullptr : *found;
}

CharacterInfoList PlayerSession::GetCharacterInfosForMission() {
    CharacterInfoList team;
    // Only pointers are copied: a change to a team member changes the home-base record too.
    std::ranges::copy_if(GetCharacterInfosForHomebase(), std::back_inserter(team), &CharacterInfo::_isOnMission);
    const std::optional<size_t> most = _gameData ? _gameData->_pMostTeamMembers() : std::nullopt;
    // Cuts from the end, so list order decides who goes: of 6 marked survivors with a limit of 4,
    // the first 4 are taken. The others keep their mark.
    if (most && team.size() > *most) team.resize(*most);
    return team;
}

void PlayerSession::HoldBackExcess(SessionData& data) {
    // Without game data no limit is known, and everyone stays in play.
    if (!_gameData) return;
    CharacterInfoList& survivors = data._homebaseSurvivorInfo;
    if (const auto most = _gameData->_pMostHomebaseSurvivors(); most && survivors.size() > *most) {
        Log::Warning("{} The home base holds {} survivors: the other {} are kept in the record, out of play",
                     DEBUG_LOG_PREFIX, *most, survivors.size() - *most);
        // The tail has to be copied before the list is cut. With 12 survivors and a limit of 10,
        // those at index 10 and 11 move over.
        data._heldBackSurvivorInfo.assign(survivors.begin() + static_cast<std::ptrdiff_t>(*most), survivors.end());
        survivors.resize(*most);
    }
    // Counted after the cut, so marks on held-back survivors do not matter here.
    const auto team = static_cast<size_t>(std::ranges::count_if(survivors, &CharacterInfo::_isOnMission));
    // This only warns and leaves the marks alone; GetCharacterInfosForMission does the limiting.
    if (const auto most = _gameData->_pMostTeamMembers(); most && team > *most) {
        Log::Warning("{} {} survivors are marked as on the mission: the team takes the first {}", DEBUG_LOG_PREFIX,
                     team, *most);
    }
}

bool PlayerSession::IsHomebaseFull() {
    const auto most = _gameData ? _gameData->_pMostHomebaseSurvivors() : std::nullopt;
    return most && GetCharacterInfosForHomebase().size() >= *most;
}

void PlayerSession::AddSurvivorToHomebase(const CharacterInfoPtr& survivorInfo) {
    if (!_sessionData || !survivorInfo) return;
    // The id is the survivor's place in the stored list, which holds those out of play too.
    CharacterInfoList& heldBack = _sessionData->_heldBackSurvivorInfo;
    // Must be worked out before the survivor is added to either list: with 10 in play and 2 held
    // back, the new id is 12.
    survivorInfo->_id = _pNumHomebaseSurviours() + static_cast<int>(heldBack.size());
    if (IsHomebaseFull()) {
        Log::Warning("{} The home base is full: survivor {} is kept in the record, out of play", DEBUG_LOG_PREFIX,
                     survivorInfo->_id);
        heldBack.push_back(survivorInfo);
    } else {
        _sessionData->_homebaseSurvivorInfo.push_back(survivorInfo);
    }
    Save();
    Log::Info("{} AddSurvivorToHomebase -> {}", DEBUG_LOG_PREFIX, static_cast<int>(survivorInfo->_character));
}

void PlayerSession::AddSurvivorsOutOfPlay(const CharacterInfoList& survivors) {
    if (!_sessionData || survivors.empty()) return;
    CharacterInfoList& heldBack = _sessionData->_heldBackSurvivorInfo;
    for (const CharacterInfoPtr& survivor : survivors) {
        // The held-back list grows with each turn, so the ids run on: 10 in play, none held back
        // and 3 new survivors give 10, 11 and 12.
        survivor->_id = _pNumHomebaseSurviours() + static_cast<int>(heldBack.size());
        heldBack.push_back(survivor);
    }
    Log::Warning("{} {} survivors are kept in the record, out of play", DEBUG_LOG_PREFIX, survivors.size());
    Save();
}

void PlayerSession::OnStartMission(const CharacterInfoList& selected) {
    for (const CharacterInfoPtr& survivor : GetCharacterInfosForHomebase()) {
        // Compares pointers, so an equal copy of a record does not count as selected. Marks are
        // only set here; OnMissionEnd clears them.
        if (std::ranges::find(selected, survivor) != selected.end()) survivor->_isOnMission = true;
    }
}

void PlayerSession::AddInventoryItem(std::string_view itemId, int amount) {
    if (!_sessionData) return;
    _sessionData->_inventory.Add(itemId, amount);
    Log::Info("{} AddInventoryItem -> id: {}", DEBUG_LOG_PREFIX, itemId);
}

void PlayerSession::AddInventoryItem(const InventoryItemData* itemData, int amount) {
    if (itemData) AddInventoryItem(itemData->_pId(), amount);
}

void PlayerSession::RemoveInventoryItem(std::string_view itemId, int amount) {
    if (!_sessionData) return;
    _sessionData->_inventory.Remove(itemId, amount);
    Log::Info("{} RemoveFromInventory -> id: {}", DEBUG_LOG_PREFIX, itemId);
}

void PlayerSession::RemoveInventoryResourceItem(eResourceType type, int amount) {
    const InventoryItemData* item = ResourceItem(type);
    if (!_sessionData || !item) return;
    _sessionData->_inventory.Remove(item->_pId(), amount);
    Log::Info("{} RemoveInventoryResourceItem -> id: {}", DEBUG_LOG_PREFIX, item->_pId());
}

bool PlayerSession::IsInInventory(std::string_view itemId) {
    return _sessionData && _sessionData->_inventory.IsInInventory(itemId);
}

int PlayerSession::GetInventoryItemAmount(std::string_view itemId) {
    return _sessionData ? _sessionData->_inventory.GetInventoryItemAmount(itemId) : 0;
}

int PlayerSession::GetInventoryResourceAmount(eResourceType type) {
    const InventoryItemData* item = ResourceItem(type);
    return item ? GetInventoryItemAmount(item->_pId()) : 0;
}

int PlayerSession::_pBaseLevel() { return _sessionData ? _sessionData->_baseLevel : 1; }

void PlayerSession::IncreaseBaseLevel() {
    if (!_sessionData) return;
    ++_sessionData->_baseLevel;
    // The level has already risen; only the announcement waits, and without a component to run the
    // delay it is left out.
    if (_instance) Extensions::DoWithDelay(*_instance, kBaseLevelUpDelay, &AnnounceBaseLevel);
}

int PlayerSession::GetBaseAreaLevel(std::string_view id) {
    if (!_sessionData) return 1;
    const auto area = std::ranges::find(_sessionData->_homebaseAreaInfo, id, &HomeBaseAreaInfo::_id);
    // An area without an entry has not been upgraded and counts as level 1. A stored 0 or negative
    // level is lifted to 1 as well.
    return area == _sessionData->_homebaseAreaInfo.end() ? 1 : std::max(area->_level, 1);
}

void PlayerSession::IncreaseBaseAreaLevel(std::string_view id) {
    if (!_sessionData) return;
    std::vector<HomeBaseAreaInfo>& areas = _sessionData->_homebaseAreaInfo;
    const auto area = std::ranges::find(areas, id, &HomeBaseAreaInfo::_id);
    if (area == areas.end()) {
        // The first upgrade goes from the implied level 1 to 2, which is the default of a new
        // entry.
        areas.push_back({std::string(id)});
    } else {
        // Starting from the corrected level turns a stored 2 into 3, and a stored -3 into 2.
        area->_level = GetBaseAreaLevel(id) + 1;
    }
    Save();
}
