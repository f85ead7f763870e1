/*
 * Moves a save group from one storage backend to another without losing its data. A request runs
 * at once or waits in a queue while a load or another switch is going on. A switch takes the new
 * params, drops the key list and loads; if the new backend turns out empty and the old one held
 * keys, the entries are copied over, saved, and then deleted at the source. Load jobs stay open
 * across these steps, so waiting code hears of a load after the last switch.
 */
#include <utility>

#include "engine/core/Log.h"
#include "savedata/SaveDataGroup.h"

void SaveDataGroup::SetBackend(BackendParams backendParams) {
    if (_isLoading || _isSettingBackend || !_backendParamsQueue.empty()) return SetBackendLater(backendParams);
    SetBackendNow(backendParams);
}

void SaveDataGroup::SetBackendLater(BackendParams backendParams) {
    if (!_backendParamsQueue.empty() && BackendParams::Equals(_backendParamsQueue.back(), backendParams)) return;
    // This job belongs to the queued entry and is closed by CheckSetNextBackend once the entry is
    // taken.
    BeginLoadJob();
    _backendParamsQueue.push_back(backendParams);
}

void SaveDataGroup::SetBackendsLater(std::span<const BackendParams> backends) {
    for (const BackendParams& backendParams : backends) SetBackendLater(backendParams);
}

void SaveDataGroup::CheckSetNextBackend() {
    if (_isLoading || _isSettingBackend || _backendParamsQueue.empty()) return;
    const BackendParams next = _backendParamsQueue.front();
    _backendParamsQueue.pop_front();
    // An entry that matches the current params needs no switch, so the one behind it gets its turn
    // at once.
    if (BackendParams::Equals(next, _backendParams)) {
        CheckSetNextBackend();
    } else {
        SetBackendNow(next);
    }
    // Closes the job from SetBackendLater. SetBackendNow has opened its own by then, so no gap
    // shows between the two.
    EndLoadJob();
}

void SaveDataGroup::OnDefaultBackendChanged() {
    if (!_backendParams._pUseDefaultBackend()) return;
    _backendParams.SetToNonDefaultBackend();
    SetBackend(BackendParams::DefaultBackend(_backendParams._pIsPrefixKeys()));
}

void SaveDataGroup::SetBackendNow(BackendParams backendParams) {
    if (BackendParams::Equals(backendParams, _backendParams)) return;
    BeginLoadJob();
    _isSettingBackend = true;
    // Copied before the reset below, and shared because the load result may come after this method
    // has returned.
    const auto previousKeys = std::make_shared<KeyList>(*this, _keyList.get(), nullptr);
    const BackendParams previousParams = std::exchange(_backendParams, backendParams);
    // The old list says nothing about the new backend, and a write would store it there.
    _keyList.reset();
    Load([this, previousKeys, previousParams](bool success) {
        if (!success) return FinishSettingBackend(false, "OnLoadResult");
        OnBackendLoaded(*previousKeys, previousParams);
    });
}

void SaveDataGroup::OnBackendLoaded(KeyList& previousKeys, const BackendParams& previousParams) {
    const DOnLoadSaveResult finish = [this](bool success) { FinishSettingBackend(success, "OnMigrateResult"); };
    const bool isEmpty = CountKeys() == 0 && _pBackend();
    const bool hadData = previousParams._pBackend() && previousKeys.GetKeyCount(previousParams) > 0;
    // Data already on the new backend wins. With 3 old keys and 0 new ones the 3 are moved; with 1
    // new key they stay where they are.
    if (isEmpty && hadData) return MigrateFrom(previousKeys, previousParams, finish);
    finish(true);
}

void SaveDataGroup::FinishSettingBackend(bool success, std::string_view step) {
    _isSettingBackend = false;
    // After a failure the load job stays open, so that the group never claims to have loaded.
    if (!success) return Log::Error("{}SetBackend.{}: False", LOG_TAG(), step);
    CheckSetNextBackend();
    EndLoadJob();
}

void SaveDataGroup::OnEndLoadJobs() {
    _hasLoaded = true;
    const Event<> waiting = _OnNextLoaded;
    // Cleared before raising, so that a handler which subscribes again waits for the next load.
    _OnNextLoaded.Clear();
    waiting.Raise();
    _OnLoaded.Raise();
}

void SaveDataGroup::MigrateFrom(const KeyList& migrateFromKeyList, BackendParams migrateFromBackendParams,
                                DOnLoadSaveResult onResult) {
    ISaveDataBackend* source = migrateFromBackendParams._pBackend();
    if (_isMigrating || !source) {
        Log::Error("{}MigrateFrom: {}", LOG_TAG(), _isMigrating ? "Already migrating" : "No backend");
        return ReportResult(onResult, false);
    }
    BeginMigration();
    const auto keys = std::make_shared<KeyList>(*this, &migrateFromKeyList, nullptr);
    if (source->_pIsAccessible()) return Migrate(*keys, migrateFromBackendParams, onResult);

    Event<>* onAccessChanged = &source->_pOnAccessibleStateChanged();
    onAccessChanged->Subscribe(this, [=, this] {
        if (!source->_pIsAccessible()) return;
        onAccessChanged->Unsubscribe(this);
        Migrate(*keys, migrateFromBackendParams, onResult);
    });
}

void SaveDataGroup::Migrate(KeyList& keys, const BackendParams& source, const DOnLoadSaveResult& onResult) {
    const DOnLoadSaveResult endMigration = [this, onResult](bool success) {
        EndMigration(success);
        ReportResult(onResult, success);
    };
    // The capture runs CopyFrom before Save is entered, so the copied entries are part of that
    // save. Source keys go after it has succeeded, and an entry that could not be copied stays at
    // the source.
    Save([this, source, endMigration, copiedKeys = CopyFrom(&keys, source)](bool success) {
        if (!success) return endMigration(false);
        for (const std::string& key : copiedKeys) source._pBackend()->DeleteKey(GetFullKey(key, source));
        source._pBackend()->Save(endMigration);
    });
}
