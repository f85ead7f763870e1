/*
 * Runs a barrel from tap to blast. An accepted tap lights the fuse, `OnFrame` counts it down, and
 * `Explode` throws the barrel, plays the effects, hurts the zombies in range and swaps the
 * visuals. A barrel bound to a zombie phase stays inactive until that phase begins.
 * `_hasBeenTapped` and `_hasExploded` hold the state, and can also be set from outside.
 */
#include "game/missions/world/ExplosiveBarrel.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/InvokeExtensions.h"
#include "foundation/extensions/SceneExtensions.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/characters/zombies/Zombie.h"
#include "game/characters/zombies/ZombiePreCannedAnims.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/overlays/ScreenOverlayBloodSplat.h"
#include "game/missions/MissionSceneManager.h"

namespace {

constexpr float kFuseTime = 1;
constexpr float kTapPunch = 0.5f;
constexpr float kTapPunchTime = 0.25f;
constexpr PunchShape kTapPunchShape{.vibrato = 5, .elasticity = 1};
constexpr float kLiftImpulse = 10;
constexpr float kTumbleTorque = 100;
constexpr float kShockwaveTime = 0.25f;
// The roll must be above this: 0.6 throws a zombie at the view, 0.5 does not.
constexpr float kSplatThreshold = 0.5f;
/// Real seconds that the thrown zombie takes to reach the view.
constexpr float kSplatDelay = 0.5f;

/// Keeps an effect where it is while the barrel flies off.
void ShowDetached(SceneObject& effect) {
    effect.SetParent(nullptr);
    effect.SetActive(true);
}

}  // namespace

void ExplosiveBarrel::Describe(TypeBuilder<ExplosiveBarrel>& type) {
    type.Field("_spawnOnPhase", &ExplosiveBarrel::_spawnOnPhase)
        .Field("_aoeRange", &ExplosiveBarrel::_aoeRange)
        .Field("_damage", &ExplosiveBarrel::_damage)
        .Field("_hitPoint", &ExplosiveBarrel::_hitPoint)
        .Field("_body", &ExplosiveBarrel::_body)
        .Field("_tapUi", &ExplosiveBarrel::_tapUi)
        .Field("_shockwave", &ExplosiveBarrel::_shockwave)
        .Field("_explosionPfx", &ExplosiveBarrel::_explosionPfx)
        .Field("_defaultVisuals", &ExplosiveBarrel::_defaultVisuals)
        .Field("_explodedVisuals", &ExplosiveBarrel::_explodedVisuals)
        .State("_explodeTimer", &ExplosiveBarrel::_explodeTimer);
}

void ExplosiveBarrel::OnCreate() {
    SwapVisuals();
    if (_shockwave) _shockwave->SetActive(false);
    if (_explosionPfx) _explosionPfx->SetActive(false);
    // Without a phase, or with its phase already on, the barrel is there from the start and needs
    // no event.
    if (_spawnOnPhase == eZombiePhase::NOT_SET || _spawnOnPhase == MissionController::GetZombiePhase()) return;
    Object().SetActive(false);
    MissionController::_OnZombiePhaseChanged.Subscribe(this, &ExplosiveBarrel::OnZombiePhaseChanged);
}

void ExplosiveBarrel::OnZombiePhaseChanged(eZombiePhase phase) {
    if (phase != _spawnOnPhase) return;
    Object().SetActive(true);
    // Once it has appeared it stays, whatever phases follow.
    MissionController::_OnZombiePhaseChanged.Unsubscribe(this);
}

void ExplosiveBarrel::OnFrame() {
    if (_hasExploded) return;
    if (_hasBeenTapped) {
        // Game time, so the fuse waits while the game is paused. With frames of 0.3 s it blows on
        // the fourth, at 1.2 s.
        _explodeTimer += Time::Delta();
        if (_explodeTimer > kFuseTime) Explode();
    } else if (_tapUi) {
        // Checked in each frame, as ammo, the player's life and the mission's state can change at
        // any time before the tap.
        Extensions::SetActiveIfChanged(*_tapUi, CanTap());
    }
}

bool ExplosiveBarrel::CanTap() const {
    if (!MissionController::_pIsMissionActive() || MissionController::_pIsMissionComplete()) return false;
    const Player* player = MissionSceneManager::CurrentPlayer();
    const WeaponBase* weapon = player ? player->_pCurrentWeapon() : nullptr;
    // A weapon is only found through a player, so `player` is not null once `weapon` has passed.
    return weapon && weapon->_pAmmo() > 0 && !player->_pIsDead();
}

bool ExplosiveBarrel::OnTapped() {
    if (!CanTap()) return false;
    Tweens::PunchScale(&Object(), Vector3::One() * kTapPunch, kTapPunchTime, kTapPunchShape);
    _hasBeenTapped = true;
    return true;
}

void ExplosiveBarrel::Explode() {
    // Set first: `SwapVisuals` reads it to choose the exploded set, and `OnFrame` stops the fuse
    // by it.
    _hasExploded = true;
    ThrowBody();
    PlayBlast();
    DamageZombies();
    SwapVisuals();
    if (Random::Value() > kSplatThreshold) SplatZombieOnView();
}

void ExplosiveBarrel::SwapVisuals() {
    // Serves `OnCreate` as well, where the flag is still false and the intact set is shown.
    SetAllActive(_defaultVisuals, !_hasExploded);
    SetAllActive(_explodedVisuals, _hasExploded);
}

void ExplosiveBarrel::ThrowBody() {
    if (!_body) return;
    // A kinematic body does not react to forces, so this has to come before the impulse and the
    // torque.
    _body->SetKinematic(false);
    _body->AddImpulse(Vector3::Up() * kLiftImpulse);
    _body->AddTorque(Random::InsideUnitSphere() * kTumbleTorque);
}

void ExplosiveBarrel::PlayBlast() {
    const Vector3 position = Object().Position();
    Effects::TakeFromPool(ObjectPool::ePoolType::BARREL_EXPLOSION, position + Vector3::Up());
    Effects::PlaySoundAt(GlobalDefines::AUDIO_GROUP_BARREL_EXPLOSION, position);
    if (_shockwave) {
        // Detached before it grows, so that the barrel's own scale does not multiply the target. A
        // range of 4 then means a scale of 4 on each axis.
        ShowDetached(*_shockwave);
        Tweens::Scale(_shockwave, Vector3::One() * _aoeRange, kShockwaveTime);
    }
    if (_explosionPfx) ShowDetached(*_explosionPfx);
}

void ExplosiveBarrel::DamageZombies() const {
    // A copy, as a death may change the list.
    std::vector<Ref<Zombie>> caught = Zombie::_pAllZombies();
    // Leaves the living zombies in range. One exactly at `_aoeRange` is still caught, and distance
    // within it does not lessen the damage.
    std::erase_if(caught, [this](const Zombie* zombie) {
        return !zombie || zombie->_pIsDead() ||
               Vector3::Distance(zombie->_pPosition(), Object().Position()) > _aoeRange;
    });
    for (Zombie* zombie : caught) {
        // Checked again, as hurting one zombie may have destroyed another in the copy.
        if (zombie)
            zombie->TakeDamage(_damage, zombie->_pPosition(), eDamageCause::EXPLOSIVE,
                               MissionSceneManager::CurrentPlayer());
    }
}

void ExplosiveBarrel::SplatZombieOnView() {
    if (auto* animations = ZombiePreCannedAnims::_pInstance()) animations->PlayZombieHitCameraAnimation();
    // The overlay is looked up when the delay ends, not when it starts.
    Extensions::DoWithDelay(*this, kSplatDelay,
                            [] { ScreenHelper::ShowScreen(ScreenOverlayBloodSplat::_pInstance(), true); });
}
