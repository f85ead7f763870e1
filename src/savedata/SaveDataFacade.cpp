/*
 * Fronts the save data groups with free functions over one shared `State`, built on first use.
 * Value calls resolve a null group to the global one and forward to it, while calls that span
 * groups walk a snapshot of the list. Value changes, saves and loads pass a lock check here first;
 * `Save`, `Load` and `DeleteAll` of `SaveDataGroup` itself do not look at the lock. A save raises
 * `onSave` before it asks the groups, and a load raises `onLoaded` once all have answered with
 * success. Named groups are owned in one vector and listed in another, so a deleted group is
 * emptied and unlisted but not destroyed.
 */
#include "savedata/SaveDataFacade.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/misc/JobCounter.h"
#include "savedata/SaveDataBackend_PlayerPrefs.h"
#include "savedata/SaveDataGroup.h"

namespace SaveDataFacade {
namespace {

struct State {
    // Declared before the groups, so it is destroyed after them. `defaultBackend` starts out
    // pointing at it, so a `State` must not be copied.
    SaveDataBackend_PlayerPrefs storeBackend;
    ISaveDataBackend* defaultBackend = &storeBackend;
    std::unique_ptr<SaveDataGroup> globalData;
    /// Every named group ever made; `extGroups` lists those that have not been deleted.
    std::vector<std::unique_ptr<SaveDataGroup>> ownedGroups;
    std::vector<SaveDataGroup*> extGroups;
    Event<> onSave;
    Event<> onLoaded;
    // Address of the lock holder, only ever compared. Null means unlocked.
    const void* exclusiveAccessor = nullptr;
    KorviDebugMenu* debugMenu = nullptr;
    // Set by the first load that succeeds for every group and never cleared, so a later failed
    // load leaves it true.
    bool hasLoaded = false;
    bool isRaisingOnSave = false;
};

State& GetState() {
    static State state;
    return state;
}

// Makes the global group on demand, so callers need not run `InitOnLoad` first.
SaveDataGroup& OrGlobal(SaveDataGroup* group) {
    if (group) return *group;
    InitOnLoad();
    return *GetState().globalData;
}

/// A snapshot, with the global group first.
std::vector<SaveDataGroup*> OrAllGroups(SaveDataGroup* group) {
    std::vector<SaveDataGroup*> groups{&OrGlobal(group)};
    // Copied because a callback may create or delete groups during the walk, which would
    // invalidate iterators into `extGroups`. The pointers stay good, as `ownedGroups` keeps
    // deleted groups.
    if (!group) groups.insert(groups.end(), GetState().extGroups.begin(), GetState().extGroups.end());
    return groups;
}

// Refuses the lock holder too, since it is not told who is calling. The holder has the overloads
// of `DeleteAll` and `Load` that take an accessor.
bool CheckUnlocked(std::string_view operation) {
    if (_pIsLocked()) Log::Error("{}{}: Save data is locked!", LOG_TAG, operation);
    return !_pIsLocked();
}

bool CheckLockHolder(std::string_view operation, const void* accessor) {
    // The lock test must stay: with no holder the stored address is null, and a null accessor
    // would otherwise match it.
    if (_pIsLocked() && GetState().exclusiveAccessor == accessor) return true;
    Log::Error("{}{}: Save data is {}", LOG_TAG, operation,
               _pIsLocked() ? "locked to another accessor" : "not locked!");
    return false;
}

// Null already stands for "unlocked", so it cannot name a holder.
bool CheckAccessor(std::string_view operation, const void* accessor) {
    if (!accessor) Log::Error("{}{}: Null accessor", LOG_TAG, operation);
    return accessor != nullptr;
}

/// Reports once, when every group has answered.
void AskAllGroups(void (SaveDataGroup::*request)(DOnLoadSaveResult), DOnLoadSaveResult onResult) {
    // Shared with the callbacks, which may run after this function has returned. One failure keeps
    // it false whatever the later groups answer.
    const auto allSucceeded = std::make_shared<bool>(true);
    const auto jobs =
        std::make_shared<JobCounter>([allSucceeded, onResult = std::move(onResult)] { onResult(*allSucceeded); });
    // Holds the count above zero while requests go out. With two groups that answer at once it
    // runs 1, 2, 1, 2, 1 and reaches 0 only at the last `EndJob`; without this job the first
    // answer would already report.
    jobs->BeginJob();
    for (SaveDataGroup* group : OrAllGroups(nullptr)) {
        jobs->BeginJob();
        (group->*request)([allSucceeded, jobs](bool success) {
            *allSucceeded = *allSucceeded && success;
            // Must follow the update of `allSucceeded`, because the last `EndJob` reports that
            // value.
            jobs->EndJob();
        });
    }
    jobs->EndJob();
}

/// False when a subscriber threw, so that some live state may be missing from the save.
bool RaiseOnSave() {
    State& state = GetState();
    // A subscriber that calls `Save` gets past here at once instead of raising the event again
    // without end. Its nested save then stores whatever has been written so far.
    if (std::exchange(state.isRaisingOnSave, true)) return true;
    // `Guard` stops the exception, so the flag is reset below even when a subscriber throws.
    const bool isComplete = Log::Guard(nullptr, [&] { state.onSave.Raise(); });
    state.isRaisingOnSave = false;
    return isComplete;
}

// Does not check the lock; both `Load` overloads do so, each by its own rule.
void _Load(DOnLoadSaveResult onResult) {
    AskAllGroups(&SaveDataGroup::Load, [onResult = std::move(onResult)](bool success) {
        if (success) {
            // Set before the event, so that subscribers already see `_pHasLoaded()` as true. The
            // caller's callback comes last.
            GetState().hasLoaded = true;
            TriggerOnLoadedEvent();
        }
        ReportResult(onResult, success);
    });
}

void _DeleteAll(SaveDataGroup* group) {
    for (SaveDataGroup* each : OrAllGroups(group)) each->DeleteAll();
}

}  // namespace

void InitOnLoad() {
    auto& globalData = GetState().globalData;
    if (!globalData) globalData = std::make_unique<SaveDataGroup>(GLOBAL_GROUP_ID, BackendParams::DEFAULT_GLOBAL);
}

void RuntimeInitOnLoad() { Load(); }
void OnAppClose() { Save(); }

// The getters skip the lock check, so values can still be read while someone holds exclusive
// access.
bool GetBool(std::string_view key, bool defaultValue, SaveDataGroup* group) {
    return OrGlobal(group).GetBool(key, defaultValue);
}

int GetInt(std::string_view key, int defaultValue, SaveDataGroup* group) {
    return OrGlobal(group).GetInt(key, defaultValue);
}

int64_t GetLong(std::string_view key, int64_t defaultValue, SaveDataGroup* group) {
    return OrGlobal(group).GetLong(key, defaultValue);
}

uint64_t GetULong(std::string_view key, uint64_t defaultValue, SaveDataGroup* group) {
    return OrGlobal(group).GetULong(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue, SaveDataGroup* group) {
    return OrGlobal(group).GetFloat(key, defaultValue);
}

double GetDouble(std::string_view key, double defaultValue, SaveDataGroup* group) {
    return OrGlobal(group).GetDouble(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue, SaveDataGroup* group) {
    return OrGlobal(group).GetString(key, defaultValue);
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue, SaveDataGroup* group) {
    return OrGlobal(group).GetDateTime(key, defaultValue);
}

// A refused write is only logged; the setters return nothing, so a caller that must know asks
// `_pIsLocked` first.
void SetBool(std::string_view key, bool value, SaveDataGroup* group) {
    if (CheckUnlocked("SetBool")) OrGlobal(group).SetBool(key, value);
}

void SetInt(std::string_view key, int value, SaveDataGroup* group) {
    if (CheckUnlocked("SetInt")) OrGlobal(group).SetInt(key, value);
}

void SetLong(std::string_view key, int64_t value, SaveDataGroup* group) {
    if (CheckUnlocked("SetLong")) OrGlobal(group).SetLong(key, value);
}

void SetULong(std::string_view key, uint64_t value, SaveDataGroup* group) {
    if (CheckUnlocked("SetULong")) OrGlobal(group).SetULong(key, value);
}

void SetFloat(std::string_view key, float value, SaveDataGroup* group) {
    if (CheckUnlocked("SetFloat")) OrGlobal(group).SetFloat(key, value);
}

void SetDouble(std::string_view key, double value, SaveDataGroup* group) {
    if (CheckUnlocked("SetDouble")) OrGlobal(group).SetDouble(key, value);
}

void SetString(std::string_view key, std::string_view value, SaveDataGroup* group) {
    if (CheckUnlocked("SetString")) OrGlobal(group).SetString(key, value);
}

void SetDateTime(std::string_view key, DateTime value, SaveDataGroup* group) {
    if (CheckUnlocked("SetDateTime")) OrGlobal(group).SetDateTime(key, value);
}

bool HasKey(std::string_view key, SaveDataGroup* group) { return OrGlobal(group).HasKey(key); }

void DeleteKey(std::string_view key, SaveDataGroup* group) {
    if (CheckUnlocked("DeleteKey")) OrGlobal(group).DeleteKey(key);
}

void DeleteAll(SaveDataGroup* group) {
    if (CheckUnlocked("DeleteAll")) _DeleteAll(group);
}

void DeleteAll(const void* exclusiveAccessor, SaveDataGroup* group) {
    if (CheckLockHolder("DeleteAll", exclusiveAccessor)) _DeleteAll(group);
}

// A group without a key list adds 0: counts of 3, 2 and one not yet loaded give 5.
int CountKeys(SaveDataGroup* group) {
    int count = 0;
    for (SaveDataGroup* each : OrAllGroups(group)) count += each->CountKeys();
    return count;
}

void CopyTo(ISaveDataBackend* copyToBackend, bool isPrefixKeysInCopyToBackend, SaveDataGroup* group) {
    for (SaveDataGroup* each : OrAllGroups(group)) each->CopyTo(copyToBackend, isPrefixKeysInCopyToBackend);
}

void Save(DOnLoadSaveResult onResult) {
    if (!CheckUnlocked("Save")) return ReportResult(onResult, false);
    // Runs before the groups are asked, so what subscribers write is part of this save. If one
    // throws, the groups are still saved, but the result is reported as false.
    const bool hasLiveState = RaiseOnSave();
    AskAllGroups(&SaveDataGroup::Save, [hasLiveState, onResult = std::move(onResult)](bool success) {
        ReportResult(onResult, success && hasLiveState);
    });
}

void Load(DOnLoadSaveResult onResult) {
    if (!CheckUnlocked("Load")) return ReportResult(onResult, false);
    _Load(std::move(onResult));
}

void Load(const void* exclusiveAccessor, DOnLoadSaveResult onResult) {
    if (!CheckLockHolder("Load", exclusiveAccessor)) return ReportResult(onResult, false);
    _Load(std::move(onResult));
}

bool _pHasLoaded() { return GetState().hasLoaded; }
void TriggerOnLoadedEvent() { GetState().onLoaded.Raise(); }
Event<>& _pOnSave() { return GetState().onSave; }
Event<>& _pOnLoaded() { return GetState().onLoaded; }

SaveDataGroup* FindSaveDataGroup(std::string_view groupID) {
    const auto& groups = GetState().extGroups;
    const auto found = std::ranges::find(groups, groupID, &SaveDataGroup::_pGroupId);
    return found == groups.end() ? nullptr : *found;
}

SaveDataGroup* CreateSaveDataGroup(std::string_view groupID, BackendParams backendParams,
                                   std::span<const BackendParams> backendHistory) {
    if (!CheckUnlocked("CreateSaveDataGroup")) return nullptr;
    // The existing group is returned unchanged: the parameters and history passed in are ignored.
    if (SaveDataGroup* existing = FindSaveDataGroup(groupID)) {
        Log::Error("{}CreateSaveDataGroup: Group already exists:{}", LOG_TAG, groupID);
        return existing;
    }
    State& state = GetState();
    // Each group sits in its own allocation, so pointers to it survive growth of the vector.
    // Reusing the name of a deleted group makes a second object and leaves the old one in place.
    state.ownedGroups.push_back(std::make_unique<SaveDataGroup>(std::string(groupID), backendParams, backendHistory));
    return state.extGroups.emplace_back(state.ownedGroups.back().get());
}

SaveDataGroup* FindOrCreateSaveDataGroup(std::string_view groupID, const DOnCreateGroup& onCreate) {
    // Finding a group this way also applies `DEFAULT_GROUP`, so one that was created with other
    // parameters is switched to it.
    return FindOrCreateSaveDataGroup(groupID, BackendParams::DEFAULT_GROUP, {}, onCreate);
}

SaveDataGroup* FindOrCreateSaveDataGroup(std::string_view groupID, BackendParams backendParams,
                                         std::span<const BackendParams> backendHistory,
                                         const DOnCreateGroup& onCreate) {
    if (SaveDataGroup* existing = FindSaveDataGroup(groupID)) {
        // Skipped when the parameters match, which spares a reload. The history is used only for a
        // new group.
        if (!BackendParams::Equals(backendParams, existing->_pBackendParams())) existing->SetBackend(backendParams);
        return existing;
    }
    SaveDataGroup* created = CreateSaveDataGroup(groupID, backendParams, backendHistory);
    // `created` is null when the save data is locked. A group that was merely found does not reach
    // this call.
    if (created && onCreate) onCreate(created);
    return created;
}

void DeleteSaveDataGroup(std::string_view groupID) {
    if (_pIsLocked()) return Log::Error("{}Save data is locked!", LOG_TAG);
    SaveDataGroup* group = FindSaveDataGroup(groupID);
    if (!group) return;
    group->DeleteAll();
    // Only unlists the group, so its name is free again and pointers held elsewhere stay valid.
    std::erase(GetState().extGroups, group);
}

ISaveDataBackend* _pDefaultBackend() { return GetState().defaultBackend; }

void SetDefaultBackend(ISaveDataBackend* backend) {
    if (backend == _pDefaultBackend()) return;
    // Taken before the switch, so that a global group first made here starts on the old default
    // and is then told of the change like the others.
    const std::vector<SaveDataGroup*> groups = OrAllGroups(nullptr);
    GetState().defaultBackend = backend;
    for (SaveDataGroup* group : groups) group->OnDefaultBackendChanged();
}

void SetGlobalBackend(BackendParams backendParams) { OrGlobal(nullptr).SetBackend(backendParams); }

bool _pIsLocked() { return GetState().exclusiveAccessor != nullptr; }

// Requests are not counted. If A asks twice, both return true and B gets false, yet a single
// release by A frees the lock.
bool RequestExclusiveAccess(const void* accessor) {
    if (!CheckAccessor("RequestExclusiveAccess", accessor)) return false;
    if (!_pIsLocked()) GetState().exclusiveAccessor = accessor;
    return GetState().exclusiveAccessor == accessor;
}

// A release by someone other than the holder changes nothing and returns false; with no holder at
// all it returns true.
bool ReleaseExclusiveAccess(const void* accessor) {
    if (!CheckAccessor("ReleaseExclusiveAccess", accessor)) return false;
    if (GetState().exclusiveAccessor == accessor) GetState().exclusiveAccessor = nullptr;
    return !_pIsLocked();
}

KorviDebugMenu* _pDebugMenu() { return GetState().debugMenu; }
void _pDebugMenu(KorviDebugMenu* menu) { GetState().debugMenu = menu; }

}  // namespace SaveDataFacade
