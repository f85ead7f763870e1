#pragma once

#include "game/missions/world/Pickup.h"

class CharacterAlive;

/// A box of clips. It stays where it is for one who can neither carry more nor top up the magazine.
class AmmoPickup : public Pickup {
public:
    static void Describe(TypeBuilder<AmmoPickup>& type);

    /// A survivor takes only the box that it was heading for.
    void OnCharacterInteractStart(CharacterBase* character) override;
    void DoInteraction() override;

    eItemType _pItemType() const override { return eItemType::AMMO; }

private:
    int CountClipsThatFit(const CharacterAlive& character) const;
    /// False when the character has no use for the box.
    bool Supply(CharacterAlive& character) const;

    /// The most clips that the box gives.
    int _clipAmmo = 1;
    bool _removePickup = false;

    int _numClipsToAdd = 0;
};
