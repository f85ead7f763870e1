/*
 * Runs the tutorial modules one at a time and remembers which are done. Start-up loads the
 * completed types and lists the modules that are not among them; while nothing is active, each
 * frame looks for the first listed module that can start. Completing a module records it, takes it
 * off the list, raises the event and saves. Cancelling only ends the active module and leaves it
 * on the list.
 */
#include "game/meta/tutorial/FtueController.h"

#include <algorithm>
#include <utility>

#include "debug/menu/KorviDebugMenuButton.h"
#include "debug/menu/KorviDebugMenuManager.h"
#include "engine/content/RecordJson.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "foundation/extensions/ListExtensions.h"
#include "game/meta/analytics/ProjectAnalyticFacade.h"
#include "game/meta/tutorial/FtueModules.h"
#include "savedata/SaveDataFacade.h"

FtueController::CompletedModules FtueController::_completedModules;

void FtueController::CompletedModules::Describe(TypeBuilder<CompletedModules>& type) {
    type.Field("_completedModules", &CompletedModules::_completedModules)
        .State("_keptFields", &CompletedModules::_keptFields);
}

void FtueController::CompletedModules::Add(int module) { Extensions::AddExclusive(_completedModules, module); }

bool FtueController::CompletedModules::Contains(int module) const {
    return std::ranges::find(_completedModules, module) != _completedModules.end();
}

void FtueController::Describe(TypeBuilder<FtueController>& type) { type.Base<KorviMonoSingleton<FtueController>>(); }

void FtueController::RegisterDebugPage() {
    const auto page = std::make_shared<KorviDebugMenu>("Ftue");
    page->AddNewButton("Skip All", &CompleteAll);
    KorviDebugMenuManager::RegisterRootDebugMenu(page);
}

void FtueController::OnCreate() {
    KorviMonoSingleton::OnCreate();
    // Only the instance that the singleton settled on registers the page, so a duplicate adds no
    // second one.
    if (_pExists() && _pInstance() == this) RegisterDebugPage();
    // A module that outlived its scene would keep the player invulnerable, and without a quit button.
    Scenes::OnActiveChanged().Subscribe(this, [](const std::string&, const std::string&) { CancelActiveModule(); });
}

void FtueController::OnStartInitialising() {
    _pInitialisationState(InitialisationState::INITIALISING);
    // Loading comes first because InitialiseModules leaves out what is recorded. OnFrame starts
    // nothing until the state is FINISHED.
    Load();
    InitialiseModules();
    _pInitialisationState(InitialisationState::FINISHED);
}

void FtueController::OnFrame() {
    const bool isIdle = !_pIsFtueActive() && !_activeModule;
    if (isIdle && !_modules.empty() && _pInitialisationState() == InitialisationState::FINISHED) TryStartFtueModule();
}

void FtueController::Load() {
    // Reset first, so that with no stored text, or with text that cannot be read, no module counts
    // as completed.
    _completedModules = {};
    if (!SaveDataFacade::HasKey(SK_COMPLETED_FTUE_MODULES)) return;
    try {
        _completedModules = RecordJson::Read<CompletedModules>(SaveDataFacade::GetString(SK_COMPLETED_FTUE_MODULES));
    } catch (const FormatError& error) {
        Log::Error("{} Load failed. The stored text is kept under {}: {}", DEBUG_LOG_PREFIX,
                   Engine::Current().Store().KeepAside(SK_COMPLETED_FTUE_MODULES), error.what());
    }
}

void FtueController::Save() {
    try {
        SaveDataFacade::SetString(SK_COMPLETED_FTUE_MODULES, RecordJson::Write(_completedModules));
    } catch (const std::exception& error) {
        // The completed modules stay in memory after a failure, and the next save writes them
        // again.
        Log::Error("{} Save failed. {}", DEBUG_LOG_PREFIX, error.what());
    }
}

void FtueController::InitialiseModules() {
    // The order matters: when several modules can start, TryStartFtueModule takes the one listed
    // first.
    const ModuleList all{std::make_shared<FtueModulePlayerStart>(), std::make_shared<FtueModuleRescueFirstSurvivor>(),
                         std::make_shared<FtueModuleRescueAllSurvivors>(), std::make_shared<FtueModuleReachHomeBase>(),
                         std::make_shared<FtueModuleKillAllZombies>()};
    for (const auto& module : all) {
        // A recorded module is neither initialised nor listed, so it is not considered for
        // starting.
        if (IsRecorded(module->_pModuleType())) continue;
        module->Initialise();
        _modules.push_back(module);
    }
    _OnInitialised.Raise();
}

bool FtueController::IsRecorded(eModuleType type) { return _completedModules.Contains(static_cast<int>(type)); }

FtueController::ModuleList::iterator FtueController::FindModule(eModuleType type) {
    return std::ranges::find(_modules, type, &FtueModuleBase::_pModuleType);
}

// Also true for a type that is not listed at all, as is the case before InitialiseModules has run.
bool FtueController::IsModuleComplete(eModuleType type) { return !IsFtueModuleWaitingToStart(type); }

// The active module still counts as waiting, since it leaves the list only on completion.
bool FtueController::IsFtueModuleWaitingToStart(eModuleType type) {
    return !IsRecorded(type) && FindModule(type) != _modules.end();
}

FtueController::eModuleType FtueController::_pActiveModuleType() {
    return _activeModule ? _activeModule->_pModuleType() : eModuleType::NULL_;
}

void FtueController::TryStartFtueModule() {
    // After a completion has changed the list, one attempt is skipped and the flag cleared; the
    // next idle frame searches again.
    if (std::exchange(_isModuleListDirty, false)) return;
    const auto next = std::ranges::find_if(
        _modules, [](const auto& module) { return !IsRecorded(module->_pModuleType()) && module->CanStart(); });
    if (next != _modules.end()) StartModule(*next);
}

// Held by value, so the module survives its own Start even if that finishes it and drops it from
// the list and from _activeModule. _activeModule is set before Start because OnFinishModule does
// nothing without it.
void FtueController::StartModule(std::shared_ptr<FtueModuleBase> module) {
    _activeModule = module;
    module->Start();
    _OnModuleStart.Raise();
}

void FtueController::ForceStartModule(eModuleType type) {
    // CanStart is not asked here, but an active tutorial or a completed type still prevents the
    // start.
    if (!_pIsFtueActive() && IsFtueModuleWaitingToStart(type)) StartModule(*FindModule(type));
}

void FtueController::CancelActiveModule() {
    if (_pExists()) _pInstance()->StopAllRoutines();
    // The active module is cleared before Cancel runs, so a call to OnFinishModule from there
    // returns at once and records nothing.
    if (const auto module = std::exchange(_activeModule, nullptr)) module->Cancel();
    FtueModuleBase::_pIsRunning(false);
}

void FtueController::OnFinishModule() {
    if (!_activeModule) return;
    // Completion erases the module from the list; _activeModule keeps it alive until the next
    // line.
    CompleteModule(*_activeModule);
    _activeModule = nullptr;
    _timeLastModuleEnd = Time::Now();
}

void FtueController::CompleteModule(eModuleType type) {
    // Completing a type twice raises no second event and sends no second analytics report.
    if (IsRecorded(type)) return;
    // Recorded ahead of the event, so a listener that calls IsModuleComplete already gets true. A
    // type that is not listed is recorded as well.
    _completedModules.Add(static_cast<int>(type));
    if (const auto module = FindModule(type); module != _modules.end()) {
        _modules.erase(module);
        _isModuleListDirty = true;
    }
    _OnModuleComplete.Raise(type);
    Save();
    ProjectAnalyticFacade::OnFtueModuleComplete(type);
}

void FtueController::CompleteAll() {
    if (_pExists()) _pInstance()->StopAllRoutines();
    // The local pointer keeps the module alive if ForceFinish clears _activeModule.
    if (const auto module = _activeModule) module->ForceFinish();
    // Goes through the types by number from 0 up to NUM_MODULE_TYPES; those already recorded,
    // perhaps by ForceFinish just now, are passed over.
    for (int type = 0; type < static_cast<int>(eModuleType::NUM_MODULE_TYPES); ++type) {
        CompleteModule(static_cast<eModuleType>(type));
    }
    Save();
    _isPlayerMovementBlocked = false;
    FtueModuleBase::_pIsRunning(false);
}
