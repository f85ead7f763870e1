/*
 * Heals the collector, and all living survivors too if that is the player, before the base class
 * finishes the pickup.
 */
#include "game/missions/world/HealthPickup.h"

#include "game/characters/survivors/Survivor.h"

namespace {

void Heal(CharacterAlive* character) {
    if (character && !character->_pIsDead()) character->AddMaxHealth();
}

}  // namespace

void HealthPickup::DoInteraction() {
    if (!IsCollectorAllowed()) return;
    if (IsCollectorPlayer()) {
        // Characters of other kinds become null here, which `Heal` skips.
        for (const Ref<CharacterAlive>& character : CharacterAlive::_pAllAlive()) Heal(character.As<Survivor>());
    }
    Heal(_interactingCharacter.As<CharacterAlive>());
    Pickup::DoInteraction();
}
