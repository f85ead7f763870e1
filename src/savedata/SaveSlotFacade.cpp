/*
 * Manages numbered save slots, each backed by a save group named after its index. The current slot
 * gets the configured backend and the others get none, so changing slots also moves backends. The
 * current index and the list of known slots are kept in player prefs, with a parsed copy of the
 * list in memory. The events of the current slot's group are passed on as the facade's own, and
 * the hooks move along with the current index.
 */
#include "savedata/SaveSlotFacade.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "savedata/PlayerPrefsValue.h"
#include "savedata/SaveDataFacade.h"
#include "savedata/SaveDataGroup.h"

namespace SaveSlotFacade {
namespace {

// Any negative index is treated as no slot, not just this one.
constexpr int kNoSlot = -1;
constexpr const char* kSlotSeparator = "|";

struct State {
    BackendParams backendParams = BackendParams::DEFAULT_GROUP;
    std::vector<BackendParams> backendHistory;
    PlayerPrefsValue<int> currSlotIdx{"SDF_CSI", PlayerPrefsUtils::GetInt, PlayerPrefsUtils::SetInt, kNoSlot, true};
    PlayerPrefsValue<std::string> slotIdxListAsStr{"SDF_SIL", PlayerPrefsUtils::GetString, PlayerPrefsUtils::SetString,
                                                   "", true};
    // Empty until SlotList() first parses the text. Code that changes it must call StoreSlotList()
    // to write it back.
    std::optional<std::vector<int>> slotIdxList;
};

// Created on first use. Its address also identifies the subscriber in Hook and Unhook.
State& GetState() {
    static State state;
    return state;
}

std::vector<int> ParseSlotList(const std::string& text) {
    std::vector<int> slots;
    // Returns before Split, so that an empty piece is not reported as a bad index.
    if (text.empty()) return slots;
    // Bad pieces are logged and dropped: "0|x|-2|3" gives 0 and 3.
    for (const std::string& piece : Text::Split(text, kSlotSeparator)) {
        const auto slotIdx = NumberText::ParseInt(piece);
        if (!slotIdx) {
            Log::Error("{}get__pSlotIdxList: Unexpected idxStr: {}", LOG_TAG, piece);
        } else if (*slotIdx < 0) {
            Log::Error("{}get__pSlotIdxList: Unexpected idx: {}", LOG_TAG, *slotIdx);
        } else {
            slots.push_back(*slotIdx);
        }
    }
    return slots;
}

std::vector<int>& SlotList() {
    auto& slots = GetState().slotIdxList;
    if (!slots) slots = ParseSlotList(_pSlotIdxListAsStr());
    return *slots;
}

void StoreSlotList() { _pSlotIdxListAsStr(fmt::format("{}", fmt::join(SlotList(), kSlotSeparator))); }

SaveDataGroup* Remember(int slotIdx, SaveDataGroup* group) {
    // A group that could not be made is not recorded, and a slot already listed is not added
    // twice.
    if (group && !HasSlotData(slotIdx)) {
        SlotList().push_back(slotIdx);
        StoreSlotList();
    }
    return group;
}

void Forget(int slotIdx) {
    const auto found = std::ranges::find(SlotList(), slotIdx);
    if (found == SlotList().end()) return;
    SlotList().erase(found);
    StoreSlotList();
}

// Fails for a negative index alone. Other slots do get params, though these may be NO_BACKEND.
std::optional<BackendParams> RequireBackendParams(std::string_view operation, int slotIdx) {
    BackendParams params;
    if (GetBackendParamsForSlot(slotIdx, params)) return params;
    Log::Error("{}{}: Failed to get backend params for slot: {}", LOG_TAG, operation, slotIdx);
    return std::nullopt;
}

void RefreshSlotBackend(int slotIdx) {
    BackendParams params;
    if (!GetBackendParamsForSlot(slotIdx, params)) return;
    // The current slot is created if needed. Another slot is just looked up, since creating it
    // merely to give it no backend would add it to the slot list.
    SaveDataGroup* group = slotIdx == _pCurrSlotIdx() ? FindOrCreateSlotData(slotIdx) : FindSlotData(slotIdx);
    if (group) group->SetBackend(params);
}

void Hook(SaveDataGroup& group) {
    group._OnSave.Subscribe(&GetState(), [] { _OnSaveCurrentSlot.Raise(); });
    group._OnSaveResult.Subscribe(&GetState(), [](bool success) { _OnSaveCurrentSlotResult.Raise(success); });
    group._OnLoaded.Subscribe(&GetState(), [] { _OnCurrentSlotLoaded.Raise(); });
}

void Unhook(SaveDataGroup& group) {
    group._OnSave.Unsubscribe(&GetState());
    group._OnSaveResult.Unsubscribe(&GetState());
    group._OnLoaded.Unsubscribe(&GetState());
}

// Expects the new index to be stored already, because RefreshSlotBackend decides by it which slot
// gets the backend.
void OnCurrentSlotChanged(int oldSlotIdx) {
    // Unhooked before its backend changes, so that what the old group raises during the switch is
    // not reported for the new slot.
    if (SaveDataGroup* old = FindSlotData(oldSlotIdx)) Unhook(*old);
    RefreshSlotBackend(oldSlotIdx);
    RefreshSlotBackend(_pCurrSlotIdx());

    SaveDataGroup* current = _pCurrSlotData();
    if (!current) return;
    Hook(*current);
    // The group may have loaded before it was hooked, and its event would then have been missed.
    // If it is still loading, the hook reports it later.
    if (current->_pHasLoaded()) _OnCurrentSlotLoaded.Raise();
}

void DeleteLoadedSlot(int slotIdx) {
    SaveDataFacade::DeleteSaveDataGroup(SlotGroupId(slotIdx));
    // While the facade is locked the slot stays in the list.
    if (!SaveDataFacade::_pIsLocked()) Forget(slotIdx);
}

bool CurrentSlotIs(bool (SaveDataGroup::*flag)() const) {
    const SaveDataGroup* slot = _pCurrSlotData();
    return slot && (slot->*flag)();
}

}  // namespace

int _pCurrentSlot() { return _pCurrSlotIdx(); }
int _pCurrSlotIdx() { return GetState().currSlotIdx._pValue(); }
// Stores the index and does nothing else. SetCurrentSlot is the call that also moves the backend
// and the hooks.
void _pCurrSlotIdx(int slotIdx) { GetState().currSlotIdx._pValue(slotIdx); }
// Creates the group if it does not exist, so even asking whether the current slot has loaded can
// add that slot to the list.
SaveDataGroup* _pCurrSlotData() { return _pCurrSlotIdx() < 0 ? nullptr : FindOrCreateSlotData(_pCurrSlotIdx()); }
bool _pHasCurrentSlotLoaded() { return CurrentSlotIs(&SaveDataGroup::_pHasLoaded); }
bool _pIsCurrentSlotLoading() { return CurrentSlotIs(&SaveDataGroup::_pIsLoading); }
bool _pIsCurrentSlotSaving() { return CurrentSlotIs(&SaveDataGroup::_pIsSaving); }

const std::vector<int>& _pSlotIdxList() { return SlotList(); }
const std::string& _pSlotIdxListAsStr() { return GetState().slotIdxListAsStr._pValue(); }
void _pSlotIdxListAsStr(const std::string& text) { GetState().slotIdxListAsStr._pValue(text); }

// Passed along when a slot's group is created or looked up for creation; groups at hand are not
// touched here.
void SetBackendHistory(std::span<const BackendParams> backendHistory) {
    GetState().backendHistory.assign(backendHistory.begin(), backendHistory.end());
}

void SetBackend(BackendParams backendParams) {
    if (BackendParams::Equals(backendParams, GetState().backendParams)) return;
    GetState().backendParams = backendParams;
    // Other slots are left without a backend and pick this one up when they become current.
    RefreshSlotBackend(_pCurrSlotIdx());
}

void SetCurrentSlot(int newSlotIdx, bool forceChanged) {
    const int oldSlotIdx = _pCurrSlotIdx();
    // forceChanged repeats the whole switch for the same slot. As the group is unhooked first, its
    // events are not passed on twice.
    if (newSlotIdx == oldSlotIdx && !forceChanged) return;
    _pCurrSlotIdx(newSlotIdx);
    OnCurrentSlotChanged(oldSlotIdx);
}

// Slot 3 becomes "slot3". Finding, creating and deleting rely on the same name.
std::string SlotGroupId(int slotIdx) { return fmt::format("slot{}", slotIdx); }

// The output is written even when the result is false. With slot 2 current, 2 gets the configured
// params, 1 gets NO_BACKEND and still returns true, and -1 returns false.
bool GetBackendParamsForSlot(int slotIdx, BackendParams& backendParams) {
    const bool isCurrent = slotIdx >= 0 && slotIdx == _pCurrSlotIdx();
    backendParams = isCurrent ? GetState().backendParams : BackendParams::NO_BACKEND;
    return slotIdx >= 0;
}

SaveDataGroup* FindSlotData(int slotIdx) {
    return slotIdx < 0 ? nullptr : SaveDataFacade::FindSaveDataGroup(SlotGroupId(slotIdx));
}

SaveDataGroup* CreateSlotData(int slotIdx) {
    const auto params = RequireBackendParams("CreateSlotData", slotIdx);
    if (!params) return nullptr;
    return Remember(slotIdx,
                    SaveDataFacade::CreateSaveDataGroup(SlotGroupId(slotIdx), *params, GetState().backendHistory));
}

SaveDataGroup* FindOrCreateSlotData(int slotIdx) {
    const auto params = RequireBackendParams("FindOrCreateSlotData", slotIdx);
    if (!params) return nullptr;
    return Remember(
        slotIdx, SaveDataFacade::FindOrCreateSaveDataGroup(SlotGroupId(slotIdx), *params, GetState().backendHistory));
}

void EnsureSlotData(int slotIdx) { FindOrCreateSlotData(slotIdx); }
// Answers from the slot list, without looking for a group or stored data.
bool HasSlotData(int slotIdx) { return std::ranges::count(SlotList(), slotIdx) > 0; }

void DeleteSlotData(int slotIdx) {
    if (slotIdx < 0 || SaveDataFacade::_pIsLocked()) return DeleteLoadedSlot(slotIdx);
    // Only a group that has its backend knows which keys to delete.
    SaveDataGroup* group = SaveDataFacade::FindOrCreateSaveDataGroup(SlotGroupId(slotIdx), GetState().backendParams,
                                                                     GetState().backendHistory);
    // A group without a backend has no load to wait for.
    if (group->_pHasLoaded() || !group->_pBackend()) return DeleteLoadedSlot(slotIdx);
    group->_OnNextLoaded.Subscribe([slotIdx] { DeleteLoadedSlot(slotIdx); });
}

}  // namespace SaveSlotFacade
