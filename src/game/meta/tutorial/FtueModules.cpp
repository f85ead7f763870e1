// The process may die between a milestone and its module's record, and frames pass between two modules. So each module
// asks whether its milestone already lies behind it, and does not only wait to be told.
#include "game/meta/tutorial/FtueModules.h"

#include "engine/scene/SceneObject.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/dialogue/DialogueData.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/tutorial/InitialFtueSceneManager.h"
#include "game/missions/MissionSceneManager.h"

namespace {

constexpr int kSurvivorsToRescue = 3;

// A survivor who is gone no longer awaits rescue, so the module ends instead of waiting for ever.
bool AwaitsRescue(const Survivor* survivor) { return survivor && !survivor->_pHasBeenRescuedOnMission(); }

}  // namespace

void FtueDialogueModule::ListenTo(DialogueHandler& speaker) {
    _speaker = &speaker;
    // Cleared for each new listening, so that an earlier dialogue cannot end this wait.
    _isDialogueComplete = false;
    speaker._OnDialogueComplete.Subscribe(this, [this] { _isDialogueComplete = true; });
}

Routine FtueDialogueModule::AwaitDialogue() {
    while (_speaker && !_isDialogueComplete) co_await NextFrame();
}

void FtueDialogueModule::StopListening() {
    if (_speaker) _speaker->_OnDialogueComplete.Unsubscribe(this);
}

Routine FtueModulePlayerStart::AwaitMilestone() {
    // Needs no null checks on the managers or the player, because Run reaches this only after
    // IsSceneReady has found all of them.
    auto* speaker = MissionSceneManager::_pInstance()->_pPlayer()->Object().GetComponentInChildren<DialogueHandler>();
    DialogueData* dialogue = InitialFtueSceneManager::_pInstance()->_pPlayerDialogueData();
    // With nobody to speak or nothing to say, the module completes at once rather than holding up
    // those after it.
    if (!speaker || !dialogue || !dialogue->HasEntries()) co_return;
    // Comes before StartDialogue, so that a completion raised within that call is not missed.
    ListenTo(*speaker);
    speaker->StartDialogue(dialogue);
    Routine heard = AwaitDialogue();
    co_await heard;
}

Routine FtueModuleRescueFirstSurvivor::AwaitMilestone() {
    // Kept as a Ref and tested again after each wait, since the survivor may go while frames pass.
    // The first wait lasts until a zombie exists or there is nobody left to rescue.
    const Ref<Survivor> survivor = InitialFtueSceneManager::_pInstance()->_pSurvivor();
    while (AwaitsRescue(survivor) && Zombie::_pAllZombies().empty()) co_await NextFrame();
    if (!AwaitsRescue(survivor)) co_return;

    // With no behaviour, the player's coming starts the dialogue but is no rescue.
    survivor->StartBehaviour(eBehaviourType::NULL_);
    // A survivor without a speaker skips the dialogue and goes straight on to the rescue.
    if (auto* speaker = survivor->Object().GetComponentInChildren<DialogueHandler>()) {
        ListenTo(*speaker);
        Routine heard = AwaitDialogue();
        co_await heard;
    }
    // The dialogue took frames, so the survivor may be gone by now, or may already have the
    // mission behaviour and need no second rescue.
    if (survivor && survivor->_pCurrentBehaviourType() != eBehaviourType::SURVIVOR_MISSION_DEFAULT) {
        survivor->OnRescued();
    }
}

// Polls the mission's total, so rescues from before this module count too: at 2 it waits for one
// more, at 3 it ends at once.
Routine FtueModuleRescueAllSurvivors::AwaitMilestone() {
    while (MissionController::GetNumSurvivorsRescued() < kSurvivorsToRescue) co_await NextFrame();
}

void FtueModuleReachHomeBase::Start() {
    _hasReachedHomeBase = false;
    MissionController::_OnObjectiveComplete.Subscribe(this, [this](const MissionController::Objective& objective) {
        if (objective._type == eMissionType::REACH_LOCATION && objective._location == eLocation::HOME_BASE) {
            _hasReachedHomeBase = true;
        }
    });
    // Launches the waiting routine, so it comes after the reset and the subscription; an objective
    // completed while Run still waits for the scene is then caught by the flag.
    FtueModuleBase::Start();
}

// Either source is enough: the flag catches an arrival while the module listens, and the mission's
// own record one from before it started.
Routine FtueModuleReachHomeBase::AwaitMilestone() {
    while (!_hasReachedHomeBase && !MissionController::HasReachedLocation(eLocation::HOME_BASE)) co_await NextFrame();
}

void FtueModuleReachHomeBase::StopListening() { MissionController::_OnObjectiveComplete.Unsubscribe(this); }

Routine FtueModuleKillAllZombies::AwaitMilestone() {
    while (!MissionController::_pIsMissionComplete()) co_await NextFrame();
}
