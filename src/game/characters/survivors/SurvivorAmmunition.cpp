/*
 * Spends, counts and replenishes a survivor's ammunition. Firing, adding clips and reloading each
 * let CharacterAlive or the weapon act first, then pass the resulting magazine to
 * MissionController, which also keeps the clip count under the survivor's id. Separately,
 * UpdateOutOfAmmoCheck picks a nearby pickup and walks to it over repeated calls, with
 * _ammoPickupTarget holding the choice between them. While that target is set, UpdateFollowPlayer
 * leaves the agent alone.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/Pickup.h"

namespace {

// A survivor with 3 clips still goes for more, one with 4 does not.
constexpr int kMostClipsToFetchMore = 3;
constexpr float kLowMagazine = 0.5f;

}  // namespace

void Survivor::FireWeapon(SceneObject* targetTrans) {
    if (!_pCanShoot()) return;
    CharacterAlive::FireWeapon(targetTrans);
    if (_currentWeapon->_pAmmo() <= 0) {
        // The count includes the magazine that has just run out.
        if (MissionController::GetNumSurvivorAmmoClips(_id) > 1) _currentWeapon->Reload(true);
        // The spent clip comes off after the test above, whether or not a reload followed. With 2
        // clips the weapon is refilled and 1 is left; with 1 it stays empty.
        MissionController::RemoveSurvivorAmmoClip(_id);
    }
    // Comes last, so that after a reload the full magazine is recorded and not the empty one.
    RecordAmmo();
}

void Survivor::AddAmmoClip(int clipAmount) {
    CharacterAlive::AddAmmoClip(clipAmount);
    MissionController::AddSurvivorAmmoClip(_id, clipAmount);
    RecordAmmo();
}

bool Survivor::CanAddAmmoClips(int numClipsToAdd) const {
    return MissionController::HasMissionSurvivorMaxAmmoClips(_id, numClipsToAdd);
}

void Survivor::ReloadWeapon() {
    CharacterAlive::ReloadWeapon();
    RecordAmmo();
}

void Survivor::RecordAmmo() const {
    if (_currentWeapon) MissionController::UpdateMissionProgressSurvivorAmmo(_id, _currentWeapon->_pAmmo());
}

void Survivor::UpdateOutOfAmmoCheck() {
    if (_pIsDead()) return;
    if (!_ammoPickupTarget && WantsAmmo()) _ammoPickupTarget = FindAmmoPickup();
    if (_ammoPickupTarget) FetchAmmo();
}

bool Survivor::WantsAmmo() const {
    if (!_currentWeapon || MissionController::GetNumSurvivorAmmoClips(_id) > kMostClipsToFetchMore) return false;
    const WeaponBase* playerWeapon = _player ? _player->_pCurrentWeapon() : nullptr;
    if (!playerWeapon) return false;
    // The player has first claim: with no clips and 4 of 10 bullets the survivor holds back, but
    // at 5 of 10 the magazine no longer counts as low.
    const bool playerNeedsItMore =
        PlayerSession::GetNumPlayerAmmoClips() == 0 && playerWeapon->_pAmmoNormalised() < kLowMagazine;
    return !playerNeedsItMore;
}

bool Survivor::IsValidPickup(const Pickup* pickup) const {
    if (!pickup || pickup->_pIsComplete() || !pickup->_pIsActive() || !pickup->_pAllowSurvivorPickup()) return false;
    // Squared, so a pickup within about 3.9 units of the player is left to the player.
    return _player &&
           (pickup->Object().Position() - _player->_pPosition()).LengthSquared() > AMMO_PICKUP_CHECK_DIST_TO_PLAYER;
}

Pickup* Survivor::FindAmmoPickup() const {
    const MissionSceneManager* scene = MissionSceneManager::_pInstance();
    if (!scene) return nullptr;

    Pickup* nearest = nullptr;
    // The limit starts at about 8.7 units, squared, and shrinks to the best distance so far. Of
    // two equally near pickups the first in the list wins.
    float limit = AMMO_PICKUP_CHECK_MAX_DIST;
    for (Pickup* pickup : scene->_pAmmoPickups()) {
        if (!IsValidPickup(pickup)) continue;
        const float distanceSquared = (pickup->Object().Position() - _pPosition()).LengthSquared();
        if (distanceSquared >= limit) continue;
        limit = distanceSquared;
        nearest = pickup;
    }
    return nearest;
}

/// The pickup hands its clips over by itself, once the survivor has walked into it.
void Survivor::FetchAmmo() {
    // Set before the test below, which would otherwise measure the way to the agent's previous
    // destination.
    if (_agent) _agent->SetDestination(_ammoPickupTarget->Object().Position());
    const bool isOnTheWay = _agent && (_agent->IsPathPending() || !_agent->IsWithin(_agent->StoppingDistance()));
    // Arrival ends the trip, and so does a pickup that was taken or that the player has come close
    // to. The next check may then choose another.
    if (!isOnTheWay || !IsValidPickup(_ammoPickupTarget)) _ammoPickupTarget = nullptr;
}
