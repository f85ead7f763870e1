/*
 * Ties one upgradable place to its data, its saved level and its visuals. The level is kept by the
 * player session under the area's id and read afresh on each use, so requirements, visuals and
 * CanUpgrade follow it without a copy to keep in step. Upgrade raises that level, swaps the
 * visuals and bounces their pieces, then runs the child cutscene, if there is one, before it
 * reports completion.
 */
#include "game/meta/homebase/HomeBaseArea.h"

#include <memory>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/SceneExtensions.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/CameraSwitch.h"
#include "game/meta/analytics/ProjectAnalyticFacade.h"
#include "game/meta/homebase/Cutscene.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/world/InteractionTrigger.h"

namespace {

// The session key of an area without data. Such areas read and raise the level under this same id.
constexpr char kNoId[] = "notset";
constexpr float kPunchScale = 0.1f;
constexpr float kPunchSeconds = 2;
constexpr float kJumpHeight = 2;
constexpr float kJumpSeconds = 1;
constexpr float kLongestDelay = 0.5f;
// Counted for a whole upgrade, however many pieces it bounces.
constexpr int kMaxLandingSounds = 5;

void PlaceEffectAt(const SceneObject& piece) {
    Effects::TakeFromPool(ObjectPool::ePoolType::UPGRADE_PFX, piece.Position());
}

void OnSettled(const SceneObject& piece, int& soundsPlayed) {
    // The count is compared before it is raised, so the pieces that find 0 to 4 make a sound and
    // the sixth lands silently. The effect below is shown for each of them.
    if (soundsPlayed++ < kMaxLandingSounds) Effects::PlaySoundAt(GlobalDefines::AUDIO_GROUP_UPGRADE, piece.Position());
    PlaceEffectAt(piece);
}

// The counter is shared by pointer because the callbacks run after PlayUpgradeEffects has
// returned; it lives as long as the last callback holding it.
void Bounce(Ref<SceneObject> piece, const std::shared_ptr<int>& soundsPlayed) {
    // A piece that is still in the air from the last upgrade would take that for its place.
    Tweens::Complete(piece);
    const Tween punch = Tweens::PunchScale(piece, Vector3::One() * kPunchScale, kPunchSeconds);
    // The target is the piece's own local position, so it comes down where it stood. That is why
    // an unfinished jump has to be completed first.
    const Tween jump =
        Tweens::LocalJump(piece, piece->LocalPosition(), kJumpHeight, 1, kJumpSeconds).SetEase(TweenEase::OutBounce);
    Tweens::Sequence()
        .Append(punch)
        .Join(jump)
        .SetDelay(Random::Range(0.f, kLongestDelay))
        .SetOwner(piece)
        .OnStart([piece] { PlaceEffectAt(*piece); })
        .OnComplete([piece, soundsPlayed] { OnSettled(*piece, *soundsPlayed); });
}

}  // namespace

void HomeBaseArea::Describe(TypeBuilder<HomeBaseArea>& type) {
    type.Field("_data", &HomeBaseArea::_data)
        .Field("_interactionTrigger", &HomeBaseArea::_interactionTrigger)
        .Field("_focusCamera", &HomeBaseArea::_focusCamera)
        .Field("_stackUpgrades", &HomeBaseArea::_stackUpgrades)
        .Field("_upgrades", &HomeBaseArea::_upgrades);
}

void HomeBaseArea::OnCreate() {
    _upgradeCutscene = Object().GetComponentInChildren<Cutscene>();
    // The handler is virtual, so an area class that overrides OnCharacterInteract gets the call
    // without subscribing itself.
    if (_interactionTrigger) _interactionTrigger->_OnCharacterEnter.Subscribe(this, &HomeBaseArea::OnCharacterInteract);
    if (_focusCamera) _focusCamera->SetPriority(0);
    // Brings the visuals in line with the saved level, without effects, since nothing has been
    // upgraded yet.
    SetUpgradeVisuals(false);
}

std::string HomeBaseArea::_pId() const { return _data ? _data->_pId() : kNoId; }

std::string HomeBaseArea::_pName() const { return _data ? _data->_pName() : std::string(); }

int HomeBaseArea::_pFocusOrder() const { return _data ? _data->_pFocusOrder() : 0; }

int HomeBaseArea::_pLevel() const {
    return _data ? PlayerSession::GetBaseAreaLevel(_data->_pId()) : PlayerSession::GetBaseAreaLevel(kNoId);
}

int HomeBaseArea::GetBaseLevelRequiredForUpgrade() const {
    return _data ? _data->GetBaseLevelRequiredForUpgrade(_pLevel()) : 0;
}

std::span<const HomeBaseAreaData::UpgradeResourceRequirement> HomeBaseArea::GetResourcesRequiredForUpgrade() const {
    if (!_data) return {};
    return _data->GetResourcesRequiredForUpgrade(_pLevel());
}

bool HomeBaseArea::CanUpgrade() const {
    // The level counts the upgrades already gained. With three visuals, levels 0 to 2 leave one to
    // gain and level 3 is the last, whatever the data would allow.
    return _data && _pLevel() < std::ssize(_upgrades) && _data->CanUpgrade(_pLevel());
}

void HomeBaseArea::Focus() { CameraSwitch::Show(_focusCamera); }

void HomeBaseArea::Upgrade(std::function<void()> onComplete) {
    // The data is given the level being left, so this must come before the increase: going from 1
    // to 2 passes 1.
    if (_data) _data->OnAreaUpgraded(_pLevel());
    PlayerSession::IncreaseBaseAreaLevel(_pId());
    // Must follow the increase, because the visuals are chosen from the saved level.
    SetUpgradeVisuals(true);
    if (_upgradeCutscene) {
        _upgradeCutscene->Begin([onComplete] {
            // The camera goes back before the callback runs, so that a callback which focuses the
            // next area has the last word on the view.
            CameraSwitch::ReturnToPlayer();
            if (onComplete) onComplete();
        });
    } else if (onComplete) {
        onComplete();
    }
    if (_data) ProjectAnalyticFacade::OnUpgradeHomebaseArea(_data->_pAreaType());
}

void HomeBaseArea::SetUpgradeVisuals(bool doFx) {
    // Level 2 gives index 1: stacked visuals show entries 0 and 1, others entry 1 alone. Level 0
    // gives -1, which matches no entry and hides them all.
    const int current = _pLevel() - 1;
    for (int index = 0; index < std::ssize(_upgrades); ++index) {
        if (!_upgrades[index]) continue;
        Extensions::SetActiveIfChanged(*_upgrades[index], _stackUpgrades ? index <= current : index == current);
    }
    if (doFx) PlayUpgradeEffects();
}

void HomeBaseArea::PlayUpgradeEffects() const {
    const auto soundsPlayed = std::make_shared<int>(0);
    for (const SceneObject* visual : _upgrades) {
        // Relies on SetUpgradeVisuals having switched the visuals first. When they stack, the
        // pieces of lower levels bounce as well.
        if (!visual || !visual->IsActiveSelf()) continue;
        for (SceneObject* piece : visual->Children()) Bounce(piece, soundsPlayed);
    }
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_UPGRADE);
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_UPGRADE_2);
}
