/*
 * Lets a permitted character collect an item at once, and then either counts down to a respawn or
 * leaves the scene manager's list for good. The base class supplies the interacting character, the
 * completion flag and the list of objects that are hidden and shown. A pickup can also wait for a
 * zombie phase, or remove itself when no survivors are on the mission.
 */
#include "game/missions/world/Pickup.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/ui/layers/ScreenLayerPositionMarkers.h"
#include "game/missions/MissionSceneManager.h"
#include "presentation/haptics/HapticManager.h"

namespace {

constexpr float kEffectHeight = 0.25f;
constexpr float kZipDelay = 0.25f;

}  // namespace

void Pickup::Describe(TypeBuilder<Pickup>& type) {
    type.Base<InteractableBase>()
        .Field("_itemData", &Pickup::_itemData)
        .Field("_allowPlayerPickup", &Pickup::_allowPlayerPickup)
        .Field("_allowSurvivorPickup", &Pickup::_allowSurvivorPickup)
        .Field("_rotateSpeed", &Pickup::_rotateSpeed)
        .Field("_visual", &Pickup::_visual)
        .Field("_teamMissionOnly", &Pickup::_teamMissionOnly)
        .Field("_spawnOnPhase", &Pickup::_spawnOnPhase)
        .Field("_respawnTime", &Pickup::_respawnTime)
        .State("_respawnTimer", &Pickup::_respawnTimer);
}

eItemType Pickup::_pItemType() const { return _itemData ? _itemData->_pItemType() : eItemType::NULL_; }

bool Pickup::_pIsActive() const { return _visual && _visual->IsActiveSelf(); }

void Pickup::OnCreate() {
    InteractableBase::OnCreate();
    MissionController::_OnZombiePhaseChanged.Subscribe(this, &Pickup::OnZombiePhaseChanged);
    // A pickup meant for a later phase starts hidden but not complete, which is the state that
    // OnZombiePhaseChanged looks for when exactly that phase arrives.
    if (MissionController::GetZombiePhase() < _spawnOnPhase) SetAllActive(_removeObjsOnComplete, false);
}

void Pickup::OnFirstFrame() {
    if (!_teamMissionOnly || !MissionController::GetSurvivorsOnMissionInfo().empty()) return;
    LeaveSceneList();
    // The scene manager may not have gathered its list yet.
    Object().SetActive(false);
    Destroy(&Object());
}

void Pickup::OnFrame() {
    // With a respawn time of 5 and frames of half a second, the tenth frame brings the timer to 0
    // and respawns. The visual does not turn during the countdown.
    if (_isComplete && _respawnTimer > 0) {
        _respawnTimer -= Time::Delta();
        if (_respawnTimer <= 0) Respawn();
    } else if (_rotateSpeed > 0 && _visual) {
        _visual->Rotate(Vector3::Up() * (_rotateSpeed * Time::Delta()));
    }
}

void Pickup::OnDestroy() {
    // Repeats the removal done on completion, for a pickup that goes without being collected.
    RemoveMarker();
    Tweens::Kill(&Object());
}

void Pickup::OnZombiePhaseChanged(eZombiePhase phase) {
    if (!_isComplete && phase == _spawnOnPhase) Respawn();
}

void Pickup::Respawn() {
    _isComplete = false;
    SetAllActive(_removeObjsOnComplete, true);
}

bool Pickup::IsCollectorPlayer() const { return _interactingCharacter.As<Player>() != nullptr; }

// The player and survivors each have their own flag; any other character is allowed, and no
// character at all is refused.
bool Pickup::IsCollectorAllowed() const {
    if (IsCollectorPlayer()) return _allowPlayerPickup;
    if (_interactingCharacter.As<Survivor>()) return _allowSurvivorPickup;
    return _interactingCharacter != nullptr;
}

void Pickup::DoInteraction() {
    InteractableBase::DoInteraction();
    // A refused collector leaves the pickup uncompleted, so that someone else can still take it.
    if (!IsCollectorAllowed()) return;
    // Only the player gains an inventory entry here. The effects ask again who is collecting, so
    // the interacting character must still be set when they run.
    if (IsCollectorPlayer()) MissionController::AddInventoryItem(_itemData);
    PlayCollectEffects();
    CompleteInteraction(true);
}

void Pickup::PlayCollectEffects() const {
    const Vector3 position = Object().Position();
    Effects::TakeFromPool(ObjectPool::ePoolType::PICK_UP_PFX, position + Vector3::Up() * kEffectHeight);
    // The particles show for every collector, but haptics and sounds are for the player alone.
    if (!IsCollectorPlayer()) return;
    HapticManager::DoHaptic(HapticManager::eHapticType::SELECTION);
    Effects::PlaySoundAt(GlobalDefines::AUDIO_GROUP_PICKUP, position);
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_BACKPACK_ZIP, kZipDelay);
}

void Pickup::CompleteInteraction(bool playSfx) {
    InteractableBase::CompleteInteraction(playSfx);
    RemoveMarker();
    // A respawning pickup stays in the scene list, since it will be available again. A restored
    // completion comes through here too, and starts the full countdown.
    if (_respawnTime > 0) {
        _respawnTimer = _respawnTime;
    } else {
        LeaveSceneList();
    }
}

void Pickup::LeaveSceneList() {
    if (auto* scene = MissionSceneManager::_pInstance()) scene->RemovePickup(this);
}

void Pickup::RemoveMarker() {
    if (auto* markers = ScreenLayerPositionMarkers::_pInstance()) markers->RemoveMarker(&Object());
}
