#pragma once

#include "game/characters/GameDefines.h"
#include "game/missions/world/InteractableBase.h"

class InventoryItemData;

/// An item lying in a mission scene, and the base of ammunition boxes and health packs.
class Pickup : public InteractableBase {
public:
    static void Describe(TypeBuilder<Pickup>& type);

    void DoInteraction() override;
    void CompleteInteraction(bool playSfx) override;
    /// Its id stays in the completed list, so a resumed mission counts down to it afresh.
    void Respawn();

    virtual eItemType _pItemType() const;
    /// Its visual shows.
    bool _pIsActive() const;
    InventoryItemData* _pData() const { return _itemData; }
    bool _pAllowSurvivorPickup() const { return _allowSurvivorPickup; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Someone is interacting, and is of a kind that may take this pickup.
    bool IsCollectorAllowed() const;
    bool IsCollectorPlayer() const;

private:
    void OnZombiePhaseChanged(eZombiePhase phase);
    void PlayCollectEffects() const;
    void LeaveSceneList();
    void RemoveMarker();

    Ref<InventoryItemData> _itemData;
    bool _allowPlayerPickup = true;
    bool _allowSurvivorPickup = false;
    /// Degrees a second.
    float _rotateSpeed = 0;
    Ref<SceneObject> _visual;
    bool _teamMissionOnly = false;
    eZombiePhase _spawnOnPhase = eZombiePhase::NOT_SET;
    /// Seconds; 0 for never.
    float _respawnTime = 0;

    float _respawnTimer = 0;
};
