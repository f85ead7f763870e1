/*
 * Opens the door when the base class completes its interaction, and shuts it for good on `Close`.
 * One clip serves both, played forwards or backwards. Only the closed state is saved here; an open
 * door is remembered through the mission's list of completed interactables.
 */
#include "game/missions/world/Door.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/missions/world/PlaceIds.h"
#include "savedata/SaveDataFacade.h"

void Door::Describe(TypeBuilder<Door>& type) {
    type.Base<InteractableBase>()
        .Field("_animation", &Door::_animation)
        .Field("_collider", &Door::_collider)
        .Field("_doorRenderers", &Door::_doorRenderers)
        .State("_hasBeenClosed", &Door::_hasBeenClosed)
        .State("_saveKey", &Door::_saveKey);
}

void Door::OnCreate() {
    _saveKey = PlaceIds::SaveKey("DOOR_", Object().Position());
    // If the mission already lists this door as complete, the base completes it here, which opens
    // it again through the override.
    InteractableBase::OnCreate();
}

void Door::DoInteraction() {
    InteractableBase::DoInteraction();
    // Without an interaction time the base starts no timer, so nothing else would complete it.
    if (_interactionTime <= 0) CompleteInteraction(true);
}

void Door::CompleteInteraction(bool playSfx) {
    InteractableBase::CompleteInteraction(playSfx);
    Open();
}

void Door::DisableInteraction() {
    InteractableBase::DisableInteraction();
    SetShimmerAmount(0);
}

void Door::EnableInteraction() {
    InteractableBase::EnableInteraction();
    // Keeps a finished door from shimmering again when its phase returns.
    if (!_isComplete) SetShimmerAmount(SHIMMER_AMOUNT);
}

void Door::Open() {
    if (_hasBeenClosed) return;
    PlayClip(Swing::Opening);
    if (_collider) _collider->SetEnabled(false);
    SetShimmerAmount(0);
    _OnOpen.Raise();
}

void Door::Close() {
    if (_hasBeenClosed) return;
    _hasBeenClosed = true;
    _isComplete = true;
    PlayClip(Swing::Closing);
    if (_collider) _collider->SetEnabled(true);
    SetAllActive(_removeObjsOnComplete, true);
    DisableInteraction();
    // Otherwise the base would complete the door on the next load and so open it.
    MissionController::RemoveCompletedInteractable(_id);
}

void Door::PlayClip(Swing swing) {
    AnimationState* state = _animation ? _animation->State() : nullptr;
    if (!state) return;
    state->SetSpeed(swing == Swing::Opening ? 1.f : -1.f);
    // Closing has to start at the end: a clip of 2 s runs from 2 back to 0.
    state->SetTime(swing == Swing::Opening ? 0 : state->Length());
    _animation->Play();
}

void Door::SetShimmerAmount(float amount) {
    PropertyBlock properties;
    properties.SetFloat(SHIMMER_SHADER_PARAM, amount);
    for (Renderer* renderer : _doorRenderers) {
        if (renderer) renderer->SetProperties(properties);
    }
}

void Door::Load() {
    // Needs the key made in `OnCreate`.
    _hasBeenClosed = SaveDataFacade::GetBool(_saveKey);
    if (!_hasBeenClosed) return;
    // Its id has left the completed list, yet it must not take a second key.
    _isComplete = true;
    DisableInteraction();
}

void Door::Save() { SaveDataFacade::SetBool(_saveKey, _hasBeenClosed); }

void Door::DeleteSaveData() { SaveDataFacade::DeleteKey(_saveKey); }
