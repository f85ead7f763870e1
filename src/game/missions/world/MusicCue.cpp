/*
 * Waits for its trigger's enter event, then plays its source once after a delay. An id made from
 * the position goes into the mission's completed list, and a cue that finds itself listed on
 * creation destroys itself before it subscribes.
 */
#include "game/missions/world/MusicCue.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/InvokeExtensions.h"
#include "game/missions/MissionController.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/PlaceIds.h"

void MusicCue::Describe(TypeBuilder<MusicCue>& type) {
    type.Field("_audioSource", &MusicCue::_audioSource)
        .Field("_interactionTrigger", &MusicCue::_interactionTrigger)
        .Field("_delay", &MusicCue::_delay)
        .State("_hasPlayed", &MusicCue::_hasPlayed)
        .State("_id", &MusicCue::_id);
}

void MusicCue::OnCreate() {
    _id = PlaceIds::InteractableId(Object().Position());
    if (MissionController::IsInteractableComplete(_id)) return Destroy(&Object());
    if (_interactionTrigger) _interactionTrigger->_OnCharacterEnter.Subscribe(this, &MusicCue::OnCharacterEnter);
}

void MusicCue::OnCharacterEnter(CharacterBase*) {
    if (_hasPlayed) return;
    // Recorded on entry, not when the sound starts, so the cue counts as played even if the scene
    // ends during the delay.
    MissionController::AddCompletedInteractable(_id);
    _hasPlayed = true;
    Extensions::Invoke_TimeScaleIndependent(
        *this, [this] { Play(); }, _delay);
}

void MusicCue::Play() {
    if (_audioSource) _audioSource->Play();
}
