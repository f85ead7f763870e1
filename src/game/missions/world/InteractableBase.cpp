/*
 * Runs an interaction from a character's entry to its completion or their exit. Entry checks the
 * required item and calls `DoInteraction`, which starts the effects and, if a time is set, the
 * timer that `OnFrame` runs down to `CompleteInteraction`. Completion and exit share
 * `OnInteractionEnd`, which undoes what the start switched on. Subclasses extend the virtual steps
 * and call the base ones. `_interactingCharacter` marks who holds the interaction, and
 * `_isComplete` bars further starts.
 */
#include "game/missions/world/InteractableBase.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenAnimation.h"
#include "game/Effects.h"
#include "game/characters/CharacterBase.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/missions/MissionController.h"
#include "game/missions/world/CameraManager.h"
#include "game/missions/world/InteractionProgressDial.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/PlaceIds.h"
#include "game/missions/world/RequiredItemPrompt.h"

namespace {
constexpr float kCameraBlendTime = 0.5f;
}

void InteractableBase::Describe(TypeBuilder<InteractableBase>& type) {
    type.Field("_requiredItem", &InteractableBase::_requiredItem)
        .Field("_interactionTime", &InteractableBase::_interactionTime)
        .Field("_interactPfx", &InteractableBase::_interactPfx)
        .Field("_audioGroupComplete", &InteractableBase::_audioGroupComplete)
        .Field("_focusCamera", &InteractableBase::_focusCamera)
        .Field("_interactiveOnPhase", &InteractableBase::_interactiveOnPhase)
        .Field("_interactAreaPfx", &InteractableBase::_interactAreaPfx)
        .Field("_removeObjsOnComplete", &InteractableBase::_removeObjsOnComplete)
        .State("_timer", &InteractableBase::_timer)
        .State("_isComplete", &InteractableBase::_isComplete)
        .State("_id", &InteractableBase::_id);
}

void InteractableBase::OnCreate() {
    _id = PlaceIds::InteractableId(Object().Position());
    // Before the completion check below, as completing hides the prompt and the dial found here.
    ConnectChildren();
    if (_focusCamera) _focusCamera->SetPriority(0);
    // Restores a finished interactable quietly: `false` means no sound and no second item taken.
    if (MissionController::IsInteractableComplete(_id)) CompleteInteraction(false);
    if (_interactiveOnPhase == eZombiePhase::NOT_SET) return;
    MissionController::_OnZombiePhaseChanged.Subscribe(this, &InteractableBase::OnZombiePhaseChanged);
    // The event only tells of later changes, so the current phase is applied by hand.
    OnZombiePhaseChanged(MissionController::GetZombiePhase());
}

void InteractableBase::ConnectChildren() {
    _interactionTrigger = Object().GetComponentInChildren<InteractionTrigger>();
    _requiredItemPrompt = Object().GetComponentInChildren<RequiredItemPrompt>();
    _interactionProgressDial = Object().GetComponentInChildren<InteractionProgressDial>();
    _interactTweenAnimations = Object().GetComponentsInChildren<TweenAnimation>();
    if (_interactionTrigger) {
        _interactionTrigger->_OnCharacterEnter.Subscribe(this, &InteractableBase::OnCharacterInteractStart);
        _interactionTrigger->_OnCharacterExit.Subscribe(this, &InteractableBase::OnCharacterInteractEnd);
    }
    if (_requiredItemPrompt) _requiredItemPrompt->Configure(_requiredItem);
}

void InteractableBase::OnFrame() {
    // A timer above 0 was set from a positive `_interactionTime`, so the division below never
    // meets zero.
    if (_timer <= 0 || !_interactingCharacter) return;
    _timer -= Time::Delta();
    // With 4 s in all and 1 s left, the dial shows 0.75.
    if (_interactionProgressDial) _interactionProgressDial->UpdateProgress(1 - _timer / _interactionTime);
    if (_timer <= 0) CompleteInteraction(true);
}

void InteractableBase::OnCharacterInteractStart(CharacterBase* character) {
    // The first to enter holds the interaction, and others who enter meanwhile are ignored.
    if (_isComplete || _interactingCharacter) return;
    _interactingCharacter = character;
    // The inventory is read only on entry. An item gained while standing here counts from the next
    // entry.
    if (!_requiredItem || MissionController::IsInInventory(_requiredItem->_pId())) {
        DoInteraction();
    } else if (_requiredItemPrompt) {
        _requiredItemPrompt->Show();
    }
}

void InteractableBase::DoInteraction() {
    if (_requiredItem && _interactingCharacter) _interactingCharacter->StartUsingItem(_requiredItem, this);
    // With no time set nothing here completes the interaction, so the subclass has to, as `Door`
    // does.
    if (_interactionTime > 0) {
        _timer = _interactionTime;
        if (_interactionProgressDial) _interactionProgressDial->Show();
    }
    CameraManager* cameras = CameraManager::_pInstance();
    if (_focusCamera && cameras) cameras->SetCameraActive(_focusCamera, kCameraBlendTime);
    if (_interactPfx) _interactPfx->Play();
    for (TweenAnimation* tween : _interactTweenAnimations) {
        if (tween) tween->Play();
    }
}

void InteractableBase::CompleteInteraction(bool playSfx) {
    _isComplete = true;
    // Needs `_interactingCharacter` to stop the use of the item, so that is cleared only at the
    // end.
    OnInteractionEnd();
    if (playSfx && !_audioGroupComplete.empty()) Effects::PlaySoundAt(_audioGroupComplete, Object().Position());
    SetAllActive(_removeObjsOnComplete, false);
    // `playSfx` also tells a fresh completion from a restored one, whose item was dealt with at
    // the time.
    if (playSfx && _requiredItem && _requiredItem->_pIsDiscardedAfterUseOnMission()) {
        MissionController::RemoveInventoryItem(_requiredItem->_pId());
    }
    if (MissionController::_pIsMissionActive()) MissionController::AddCompletedInteractable(_id);
    // Also keeps `OnFrame` from running the timer any further.
    _interactingCharacter = nullptr;
}

void InteractableBase::OnCharacterInteractEnd(CharacterBase*) {
    OnInteractionEnd();
    _interactingCharacter = nullptr;
    // Progress is lost on leaving: someone who goes with 1 of 4 s left starts again at 4.
    _timer = 0;
}

// Has to cope with an interaction that never started, as after a mere prompt or a restored
// completion.
void InteractableBase::OnInteractionEnd() {
    if (_requiredItem && _interactingCharacter) _interactingCharacter->StopUsingItem();
    CameraManager* cameras = CameraManager::_pInstance();
    if (_focusCamera && cameras) cameras->SetFollowCameraActive(kCameraBlendTime);
    if (_requiredItemPrompt) _requiredItemPrompt->Hide();
    if (_interactionProgressDial) _interactionProgressDial->Hide();
    if (_interactPfx) _interactPfx->Stop();
    for (TweenAnimation* tween : _interactTweenAnimations) {
        if (!tween) continue;
        tween->Complete();
        // Back at the start, ready for the next `DoInteraction`.
        tween->Rewind();
    }
}

void InteractableBase::DisableInteraction() {
    if (_interactAreaPfx) _interactAreaPfx->SetActive(false);
}

void InteractableBase::EnableInteraction() {
    // A completed interactable keeps its area effect off even when its phase comes round again.
    if (_interactAreaPfx && !_isComplete) _interactAreaPfx->SetActive(true);
}

void InteractableBase::OnZombiePhaseChanged(eZombiePhase phase) {
    // Both calls are virtual, so a subclass can add its own signs, as `Door` does with its
    // shimmer.
    if (phase == _interactiveOnPhase) {
        EnableInteraction();
    } else {
        DisableInteraction();
    }
}
