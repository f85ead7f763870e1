/*
 * Sorts contacts by component: an object with a Player or a Survivor raises the matching event,
 * and others raise nothing. The two interaction flags filter enter, stay and exit alike, and both
 * start off, so a trigger is silent until its data sets one.
 */
#include "game/missions/world/InteractionTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"

void InteractionTrigger::Describe(TypeBuilder<InteractionTrigger>& type) {
    type.Field("_useTriggerStay", &InteractionTrigger::_useTriggerStay)
        .Field("_playerInteraction", &InteractionTrigger::_playerInteraction)
        .Field("_survivorInteraction", &InteractionTrigger::_survivorInteraction);
}

void InteractionTrigger::OnTriggerEnter(Collider& other) { Report(_OnCharacterEnter, other.Object()); }

void InteractionTrigger::OnTriggerStay(Collider& other) {
    // Stay contacts repeat while the overlap lasts, so they are passed on only where asked for.
    if (_useTriggerStay) Report(_OnCharacterStay, other.Object());
}

void InteractionTrigger::OnTriggerExit(Collider& other) { Report(_OnCharacterExit, other.Object()); }

void InteractionTrigger::Report(const Event<CharacterBase*>& event, const SceneObject& other) const {
    if (_playerInteraction) {
        if (auto* player = other.GetComponent<Player>()) event.Raise(player);
    }
    if (_survivorInteraction) {
        if (auto* survivor = other.GetComponent<Survivor>()) event.Raise(survivor);
    }
}
