/*
 * Takes a module from its start to its finish. Start sets the running flag and launches Run on the
 * controller; Run waits for the scene, then for the module's own AwaitMilestone, and then calls
 * Finish, which tears down, saves and reports. Cancel is the teardown alone. The running flag is
 * one static for all modules, so the code relies on no two running at once.
 */
#include "game/meta/tutorial/FtueModuleBase.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/meta/tutorial/InitialFtueSceneManager.h"
#include "game/missions/MissionSceneManager.h"
#include "presentation/ui/ProjectButton.h"

namespace {

bool IsSceneReady() {
    const MissionSceneManager* scene = MissionSceneManager::_pInstance();
    return InitialFtueSceneManager::_pInstance() && scene && scene->_pPlayer();
}

}  // namespace

void Describe(EnumBuilder<FtueModuleBase::eModuleType>& type) {
    // The names must follow the enum's order: with -1 for the first, PLAYER_START is 0 and
    // NUM_MODULE_TYPES is 5.
    type.Values({"NULL", "PLAYER_START", "RESCUE_FIRST_SURVIVOR", "RESCUE_ALL_SURVIVORS", "REACH_HOME_BASE",
                 "KILL_ALL_ZOMBIES", "NUM_MODULE_TYPES"},
                -1);
}

bool FtueModuleBase::CanStart() const {
    // Before the first comes `NULL_`, which counts as complete.
    const auto previous = static_cast<eModuleType>(static_cast<int>(_pModuleType()) - 1);
    // For REACH_HOME_BASE, which is 3, the previous module is 2, RESCUE_ALL_SURVIVORS.
    return Scenes::Active().Name() == GlobalDefines::SCENE_NAME_FTUE_MISSION &&
           FtueController::IsModuleComplete(previous);
}

void FtueModuleBase::Start() {
    // Set before the event, so that its listeners already see a running module.
    _sIsRunning = true;
    _OnFtueModuleStart.Raise(_pModuleType());
    if (auto* controller = FtueController::_pInstance())
        _corountine = controller->StartRoutine(Run(shared_from_this()));
}

Routine FtueModuleBase::Run(std::shared_ptr<FtueModuleBase> module) {
    while (!IsSceneReady()) co_await NextFrame();
    Routine milestone = module->AwaitMilestone();
    co_await milestone;
    module->Finish();
}

void FtueModuleBase::Finish() {
    // Read before the teardown, so that the event at the end asks nothing more of the module.
    const eModuleType type = _pModuleType();
    // Clears the running flag first, so whatever the save and the report set off sees no module
    // running.
    Cancel();
    EnableAllButtons();
    // A finished module never runs again, so the ammunition or the rescue that it gave is stored along with it.
    MissionController::SaveMissionProgress();
    PlayerSession::Save();
    FtueController::OnFinishModule();
    _OnFtueModuleFinish.Raise(type);
}

void FtueModuleBase::Cancel() {
    _sIsRunning = false;
    _corountine.Stop();
    // Also reached by modules that never subscribed, such as one with no speaker, so overrides
    // must cope with that.
    StopListening();
}

bool FtueModuleBase::IsAnyDependentModuleWaitingToStart() const {
    return std::ranges::any_of(_requiredCompletedModules, FtueController::IsFtueModuleWaitingToStart);
}

void FtueModuleBase::EnableAllButtons() { ProjectButton::EnableAllButtons(); }

void FtueModuleBase::DisableAllButtons() { ProjectButton::DisableAllButtons(); }

void FtueModuleBase::DisableAllButtonsExcept(std::span<const std::string> ids) {
    ProjectButton::DisableAllButtonsExcept(ids);
}

void FtueModuleBase::DisableAllButtonsExcept(std::span<const Ref<ProjectButton>> buttons) {
    ProjectButton::DisableAllButtonsExcept(buttons);
}
