/*
 * Connects the player to the camera, the stored session, screens, sound and haptics, on top of
 * what `CharacterAlive` does. The overrides of its steps call the base version first and then add
 * the player's part, as they rely on the state it leaves. Health is read from the session in
 * `Initialise` and written back after damage or a raised maximum. Activities are left to the
 * behaviours registered in `InitialiseBehaviours`.
 */
#include "game/characters/player/Player.h"

#include "app/startup/Facades.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KeptFigure.h"
#include "game/characters/player/BehaviourPlayerFrontEnd.h"
#include "game/characters/player/BehaviourPlayerHomeBase.h"
#include "game/characters/player/BehaviourPlayerMissionCompleteCutscene.h"
#include "game/characters/player/BehaviourPlayerMissionDefault.h"
#include "game/characters/player/BehaviourPlayerMissionFailCutscene.h"
#include "game/characters/player/BehaviourPlayerMissionPush.h"
#include "game/characters/player/BehaviourPlayerMissionShootExplosiveBarrel.h"
#include "game/characters/player/BehaviourUseGrinder.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/analytics/ProjectAnalyticFacade.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/overlays/ScreenOverlayTakeDamage.h"
#include "game/missions/MissionController.h"
#include "game/missions/world/CameraManager.h"
#include "game/missions/world/InteractableBase.h"
#include "game/missions/world/Rain.h"
#include "presentation/audio/SoundFacade.h"
#include "presentation/haptics/HapticManager.h"
#include "presentation/screens/ScreenFacade.h"

namespace {

constexpr float kGrinderShakeIntensity = 0.5f;
constexpr float kGrinderShakeFrequency = 5;

void FlashDamageOverlay() {
    ScreenFacade* screens = Facades<ScreenFacade>::Instance();
    ScreenOverlayTakeDamage* overlay = ScreenOverlayTakeDamage::_pInstance();
    if (!screens || !overlay) return;
    // An overlay still up from the previous hit is ended first, so that a quick second hit shows
    // it anew.
    if (overlay->_pIsShowing()) overlay->EndFlow();
    screens->ShowPopupOverlay(overlay);
}

}  // namespace

void Player::Describe(TypeBuilder<Player>& type) {
    type.Base<CharacterAlive>()
        .Field("_characterController", &Player::_characterController)
        .Field("_cameraTracker", &Player::_cameraTracker)
        .Field("_marker", &Player::_marker)
        .Field("_explodingBarrelLayer", &Player::_explodingBarrelLayer)
        .Field("_pushLayers", &Player::_pushLayers)
        .Field("_pushStrength", &Player::_pushStrength);
}

void Player::OnCreate() {
    CharacterAlive::OnCreate();
    _rain = Object().GetComponentInChildren<Rain>();
    // Without a parent the tracker no longer moves and turns with the body; it stays where the
    // player's code puts it.
    if (_cameraTracker) _cameraTracker->SetParent(nullptr);
    SoundFacade::_audioListenerFollowTransform = &Object();
    // The camera manager may come up before or after the player. If it is not ready, its event
    // makes the same call later.
    if (CameraManager::_pIsInitialised()) {
        ConfigureFollowCamera();
    } else {
        CameraManager::_OnInitialised.Subscribe(this, &Player::ConfigureFollowCamera);
    }
    ResetTargetEulerY();
}

void Player::OnEnable() {
    // From the feet to above the head, with a little room about it, and the ring at the feet.
    constexpr float kHeight = 2.1f;
    constexpr float kHalfWidth = 0.55f;
    constexpr float kRingRadius = 0.85f;
    const Renderer* ring = _marker ? _marker->GetComponentInChildren<Renderer>() : nullptr;
    // The ring radius of 0.85 exceeds the half width of 0.55, so the ring reaches further out than
    // the figure. A missing marker or renderer adds 0.
    KeptFigure::Keep({&Object(), kHeight, kHalfWidth, kRingRadius, ring ? ring->HeldSizeBeyond() : 0});
}

void Player::OnDisable() { KeptFigure::LetGo(Object()); }

void Player::OnFrame() {
    CharacterAlive::OnFrame();
    // That cutscene sets the movement values itself in `ShowWalking`, and publishing here would
    // compete with them.
    if (_pCurrentBehaviourType() != eBehaviourType::PLAYER_MISSION_COMPLETE_CUTSCENE) PublishMovement();
    CheckForBarrelTap();
}

void Player::OnDestroy() {
    CharacterAlive::OnDestroy();
    // Needed when the player goes before the camera manager is ready; the event would otherwise
    // call a destroyed object. The null below makes a live manager let go of the tracker.
    CameraManager::_OnInitialised.Unsubscribe(this);
    if (CameraManager* cameras = CameraManager::_pInstance()) cameras->ConfigureFollowCamera(nullptr);
}

void Player::Initialise(eCharacterType character, eBehaviourType behaviourType, int id) {
    CharacterAlive::Initialise(character, behaviourType, id);
    if (_currentWeapon) RestoreMagazine();
    // Only an empty result falls back to full health; a returned 0 stays 0. This follows the base
    // call so that the stored health has the last word.
    _health = PlayerSession::TryGetPlayerHealth().value_or(_pMaxHealth());
    ToggleMarker(behaviourType != eBehaviourType::PLAYER_CHARACTER_SELECT);
}

void Player::InitialiseBehaviours() {
    // A new player behaviour has to be listed here for the player to own one.
    SetBehaviours<BehaviourPlayerMissionDefault, BehaviourPlayerFrontEnd, BehaviourPlayerHomeBase, BehaviourUseGrinder,
                  BehaviourPlayerMissionCompleteCutscene, BehaviourPlayerMissionFailCutscene,
                  BehaviourPlayerMissionShootExplosiveBarrel, BehaviourPlayerMissionPush>();
}

void Player::TakeDamage(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker) {
    // A death after the mission's end would be stored with nothing left to revive the player.
    if (IsImmune() || MissionController::_pIsMissionComplete()) return;
    CharacterAlive::TakeDamage(damage, hitPoint, cause, attacker);
    // Stored after the base call, when `_health` already reflects the hit.
    PlayerSession::UpdatePlayerHealth(_health);
    FlashDamageOverlay();
}

void Player::OnTakeDamage() {
    CharacterAlive::OnTakeDamage();
    HapticManager::DoHaptic(HapticManager::eHapticType::MEDIUM_IMPACT);
}

void Player::OnDeath(eDamageCause cause, CharacterBase* attacker) {
    CharacterAlive::OnDeath(cause, attacker);
    // The zero move comes while the controller is still enabled, just before it is switched off.
    if (_characterController) _characterController->Move(Vector3::Zero());
    ToggleCharacterController(false);
    // The cast also gives null for a null attacker, so only deaths by a zombie are reported, while
    // the mission fails in each case.
    if (auto* zombie = dynamic_cast<Zombie*>(attacker)) ProjectAnalyticFacade::OnPlayerDeath(zombie->_pZombieType());
    MissionController::OnMissionFail();
}

void Player::AddMaxHealth() {
    CharacterAlive::AddMaxHealth();
    PlayerSession::UpdatePlayerHealth(_health);
}

void Player::StartUsingItem(InventoryItemData* itemData, InteractableBase* interactable) {
    CharacterAlive::StartUsingItem(itemData, interactable);
    CameraManager* cameras = CameraManager::_pInstance();
    // The base call has already run, so leaving here skips only the shake. That needs a grinder
    // and lasts as long as the interaction.
    if (!cameras || !interactable || !itemData || itemData->_pItemType() != eItemType::GRINDER) return;
    cameras->ShakeCamera(interactable->_pFocusCamera(), kGrinderShakeIntensity, interactable->_pInteractionTime(),
                         kGrinderShakeFrequency);
}

void Player::StopUsingItem() {
    CharacterAlive::StopUsingItem();
    // Runs whatever the item was, although only a grinder starts a shake in `StartUsingItem`.
    if (CameraManager* cameras = CameraManager::_pInstance()) cameras->StopCameraShake();
}

// Without a dialogue handler nothing is blocked. Movement and rotation are asked separately, so a
// dialogue can hold the player in place and still let them turn.
bool Player::_pIsMovementBlocked() const {
    return _dialogueHandler && _dialogueHandler->_pIsDialogueBlockingMovement();
}

bool Player::_pIsRotationBlocked() const {
    return _dialogueHandler && _dialogueHandler->_pIsDialogueBlockingRotation();
}

void Player::ConfigureFollowCamera() {
    // Unsubscribing first makes the event's call a one-time matter. `OnCreate` may also call this
    // directly, with no subscription made.
    CameraManager::_OnInitialised.Unsubscribe(this);
    if (CameraManager* cameras = CameraManager::_pInstance()) cameras->ConfigureFollowCamera(_cameraTracker);
}

void Player::SetIsRaining(bool isRaining) {
    if (!_rain) return;
    if (isRaining) {
        _rain->StartRain();
    } else {
        _rain->StopRain();
    }
}

void Player::ToggleMarker(bool isActive) {
    if (_marker) _marker->SetActive(isActive);
}
