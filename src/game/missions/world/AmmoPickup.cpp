/*
 * Hands out ammunition in two stages. When a character starts to interact, the number of clips it
 * can carry is worked out and stored; when the interaction is carried out, that number decides
 * between giving clips and reloading the weapon. The base pickup's own interaction follows only if
 * the character got something.
 */
#include "game/missions/world/AmmoPickup.h"

#include "game/characters/survivors/Survivor.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/missions/MissionController.h"

namespace {

void GiveSurvivorsOneClip() {
    for (const Ref<CharacterAlive>& character : CharacterAlive::_pAllAlive()) {
        auto* survivor = character.As<Survivor>();
        if (survivor && survivor->CanAddAmmoClips(1)) survivor->AddAmmoClip(1);
    }
}

}  // namespace

void AmmoPickup::Describe(TypeBuilder<AmmoPickup>& type) {
    type.Base<Pickup>()
        .Field("_clipAmmo", &AmmoPickup::_clipAmmo)
        .State("_numClipsToAdd", &AmmoPickup::_numClipsToAdd)
        .Field("_removePickup", &AmmoPickup::_removePickup);
}

void AmmoPickup::OnCharacterInteractStart(CharacterBase* character) {
    const auto* survivor = dynamic_cast<Survivor*>(character);
    // Leaves before the count is changed, so a survivor heading elsewhere does not disturb it.
    if (survivor && survivor->_pAmmoPickupTarget() != this) return;
    if (const auto* alive = dynamic_cast<CharacterAlive*>(character)) _numClipsToAdd = CountClipsThatFit(*alive);
    Pickup::OnCharacterInteractStart(character);
}

int AmmoPickup::CountClipsThatFit(const CharacterAlive& character) const {
    // Counts down from the full box to the largest number that fits: with 3 clips and room for 2,
    // 3 is refused and 2 returned. Zero sends Supply on to the magazine.
    int clips = _clipAmmo;
    while (clips > 0 && !character.CanAddAmmoClips(clips)) --clips;
    return clips;
}

void AmmoPickup::DoInteraction() {
    auto* character = _interactingCharacter.As<CharacterAlive>();
    if (!character || !IsCollectorAllowed()) return;
    if (IsCollectorPlayer()) GiveSurvivorsOneClip();
    if (Supply(*character)) Pickup::DoInteraction();
}

bool AmmoPickup::Supply(CharacterAlive& character) const {
    if (_numClipsToAdd > 0) {
        MissionController::OnAmmoCollected(_numClipsToAdd);
        character.AddAmmoClip(_numClipsToAdd);
        return true;
    }
    const WeaponBase* weapon = character._pCurrentWeapon();
    // No weapon or a full magazine means no use for the box.
    if (!weapon || weapon->_pAmmoNormalised() >= 1) return false;
    MissionController::OnAmmoCollected(1);
    character.ReloadWeapon();
    return true;
}
