/*
 * Puts the weapon away, then walks the player at half pace while pressing on the pushable, and
 * takes the weapon out again on finishing. Once the player has no pushable, the default mission
 * behaviour takes over.
 */
#include "game/characters/player/BehaviourPlayerMissionPush.h"

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/VectorExtensions.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/missions/world/Pushable.h"

namespace {

constexpr float kPace = 0.5f;
constexpr float kTurnRate = 20;

}  // namespace

void BehaviourPlayerMissionPush::OnStart() { Owner().HolsterWeapon(); }

void BehaviourPlayerMissionPush::OnUpdate() {
    Player& player = Owner();
    if (player._pIsDead()) return;
    player.UpdateLocomotion(kPace);
    player.UpdateCameraTrackerPosition();

    Pushable* pushable = player._pPushable();
    if (!pushable) return player.StartBehaviour(eBehaviourType::PLAYER_MISSION_DEFAULT);

    // The contact point is brought to the player's own height, so the turn stays level.
    const Vector3 contact = Extensions::SetY(player._pPushableHitPoint(), player._pPosition().y);
    player.TurnTowards(contact + player.Object().Forward(), kTurnRate);
    pushable->Push(player._pPosition() + player.Object().Forward(), player._pPushForce(), &player);
}

void BehaviourPlayerMissionPush::OnFinish() {
    // The player may carry no weapon, in which case there is nothing to take out.
    if (WeaponBase* weapon = Owner()._pCurrentWeapon()) weapon->Wield();
}
