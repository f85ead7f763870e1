/*
 * Moves a survivor along with the player and makes it turn to and shoot at zombies. UpdateRotation
 * chooses or drops _targetCharacter and turns the body, and UpdateWeaponFiring shoots at that same
 * target once the body faces it closely enough. UpdateFollowPlayer steers the agent independently
 * of both, towards a point near the player that shifts from time to time.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/VectorExtensions.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/data/CharacterData.h"
#include "game/meta/dialogue/DialogueHandler.h"

namespace {

constexpr float kMinFollowOffsetSeconds = 1.5f;
constexpr float kMaxFollowOffsetSeconds = 3.5f;
// About 15.8 units: at 15 the square is 225 and the pace stays, at 16 it is 256 and the survivor
// hurries.
constexpr float kLeftBehindDistanceSquared = 250;
constexpr float kCatchUpPace = 5;

}  // namespace

void Survivor::UpdateFollowPlayer() {
    // A trip to a pickup owns the agent's destination, and following would overwrite it.
    if (_pIsDead() || _ammoPickupTarget) return;
    if (Time::Now() > _nextFollowOffsetChangeTime) {
        // The offset is kept for a few seconds, since a new one at each call would make the
        // survivor jitter. It lies on the ground plane, at most 4 units from the followed point.
        _followOffsetPos = Extensions::XYtoXZ(Random::InsideUnitCircle()) * FOLLOW_PLAYER_OFFSET_RADIUS;
        _nextFollowOffsetChangeTime = Time::Now() + Random::Range(kMinFollowOffsetSeconds, kMaxFollowOffsetSeconds);
    }
    if (!_agent || !_player) return;

    if ((_player->_pPosition() - _pPosition()).LengthSquared() > kLeftBehindDistanceSquared) {
        _agent->SetSpeed(_pMaxMoveSpeed() * kCatchUpPace);
    }
    _agent->SetUpdatePosition(!_pIsMovementBlocked());
    // The tracker runs ahead of the player, so the team keeps up. A player may come without one.
    const SceneObject* tracker = _player->_pCameraTracker();
    _agent->SetDestination((tracker ? tracker->Position() : _player->_pPosition()) + _followOffsetPos);
}

void Survivor::UpdateRotation() {
    if (_pIsDead() || _pIsRotationBlocked() || _pIsTalking()) return;
    if (!_targetCharacter) ChooseTarget();
    // Tested in the same call as the choice, so a target that is lost gives way at once to the
    // random look below.
    if (_targetCharacter && IsTargetLost()) _targetCharacter = nullptr;
    if (!_targetCharacter) _targetEulerY = _randomLook.NextYaw(_targetEulerY);
    TurnTowardsYaw(_targetEulerY, _data->_pTurnSpeed());
}

void Survivor::ChooseTarget() {
    float nearest = Math::kMaxFloat;
    for (Zombie* zombie : Zombie::_pAllZombies()) {
        if (!zombie || zombie->_pIsDead() || zombie->_pIsSpawning()) continue;
        const float distance = Vector3::Distance(zombie->_pPosition(), _pPosition());
        // The view test comes last, so it runs only for a zombie in range that is nearer than the
        // best so far.
        if (distance >= nearest || !IsWithinRange(distance) || !IsInView(*zombie)) continue;
        nearest = distance;
        _targetCharacter = zombie;
    }
    if (_targetCharacter) _targetEulerY = YawOf(_targetCharacter->_pPosition() - _pPosition());
}

/// A zombie that went back to its pool alive is inactive, and may lie within range there.
bool Survivor::IsTargetLost() const {
    return _targetCharacter->_pIsDead() || !_targetCharacter->Object().IsActiveSelf() ||
           !IsWithinRange(Vector3::Distance(_targetCharacter->_pPosition(), _pPosition()));
}

void Survivor::UpdateWeaponFiring() {
    if (_pIsDead() || !IsReadyToFire() || !_targetCharacter) return;
    if (_dialogueHandler && _dialogueHandler->_pIsBlockingWeaponFiring()) return;
    // The target can die after it was chosen. Clearing it lets the next UpdateRotation look for
    // another.
    if (_targetCharacter->_pIsDead()) {
        _targetCharacter = nullptr;
        return;
    }
    const Vector3 toTarget = _targetCharacter->_pPosition() - _pPosition();
    // The angle counts to either side: at 20 degrees off the survivor fires, at 30 it waits.
    if (Vector3::Angle(Object().Forward(), toTarget.Normalized()) <= FOV_ANGLE_TO_ATTACK) FireAtZombieAhead();
}
