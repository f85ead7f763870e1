#include "Horde.h"

#include <algorithm>

#include "engine/core/ValueView.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "game/characters/player/Player.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/characters/zombies/Zombie.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/missions/MissionSceneManager.h"

namespace {

/// In metres from the player: a walk of twelve seconds or more, so that the team meets them in the open and does not
/// stand in a crowd that keeps it hurt, which stops its shooting.
constexpr float kNearest = 25;
constexpr float kFarthest = 35;
constexpr float kFastShare = 0.2f;
constexpr float kEndlessHealth = 1e6f;
/// In pixels from the bottom left: above the team, clear of the controls.
constexpr Vector2 kTapPoint{640, 520};

Player& ThePlayer() { return *MissionSceneManager::_pInstance()->_pPlayer(); }

void SetHealth(CharacterBase& character, float health) { ValueView::Of(character).Field("_health").SetNumber(health); }

bool IsGone(const Ref<Zombie>& zombie) { return !zombie || !zombie->IsActiveAndEnabled(); }

}  // namespace

Horde::Horde(HordeSize size) : _size(size), _replacedInput(Input::SetSource(&_hands)) {
    for (ZombieSpawner* spawner : Scenes::FindComponents<ZombieSpawner>()) spawner->Object().SetActive(false);
}

Horde::~Horde() { Input::SetSource(_replacedInput); }

Vector3 Horde::RisingPlace(Vector3 around, RandomGenerator& random) {
    while (true) {
        const Vector3 offset = Quaternion::Euler(0, random.Range(0.0f, 360.0f), 0) * Vector3::Forward() *
                               random.Range(kNearest, kFarthest);
        const std::optional<Vector3> place = NavMesh::NearestPoint(around + offset, 1);
        if (place && NavMesh::IsReachableIgnoringObstacles(*place, around)) return *place;
    }
}

void Horde::Tend() {
    RestoreTeam();
    TapThroughDialogue();
    BuryTheDead();
    if (++_framesSinceKill >= _size.FramesBetweenKills() && !_living.empty()) KillNearest();
    if (std::ssize(_living) + std::ssize(_corpses) < _size.zombies) Raise();
}

void Horde::BuryTheDead() {
    std::erase_if(_corpses, IsGone);
    std::erase_if(_living, IsGone);
    for (auto zombie = _living.begin(); zombie != _living.end();) {
        if (!(*zombie)->_pIsDead()) {
            ++zombie;
            continue;
        }
        Bury(**zombie);
        zombie = _living.erase(zombie);
    }
}

/// The oldest corpse goes back to its pool, so that no more ragdolls lie about than the size allows.
void Horde::Bury(Zombie& zombie) {
    if (std::ssize(_corpses) == _size.ragdolls) {
        _corpses.front()->ReturnToPool();
        _corpses.pop_front();
    }
    _corpses.emplace_back(&zombie);
    _framesSinceKill = 0;
    ++_kills;
}

/// A speech bubble waits for a tap, and its speaker neither aims nor shoots until then.
void Horde::TapThroughDialogue() {
    if (_isFingerDown) {
        _hands.FingerUp(0, kTapPoint);
    } else if (DialogueHandler::_pIsAnyDialogueShowing()) {
        _hands.FingerDown(0, kTapPoint);
    }
    _isFingerDown = !_isFingerDown && DialogueHandler::_pIsAnyDialogueShowing();
}

void Horde::RestoreTeam() {
    for (CharacterAlive* fighter : CharacterAlive::_pAllAlive()) {
        SetHealth(*fighter, fighter->_pMaxHealth());
        if (WeaponBase* weapon = fighter->_pCurrentWeapon()) weapon->SetAmmo(weapon->_pMaxAmmo());
    }
}

void Horde::Raise() {
    using enum ObjectPool::ePoolType;
    const Vector3 place = RisingPlace(ThePlayer()._pPosition(), _random);
    Zombie* zombie = ObjectPool::_pInstance()
                         ->AllocateFromPool(_random.Value() < kFastShare ? ZOMBIE_FAST : ZOMBIE_BASIC, place)
                         ->GetComponent<Zombie>();
    zombie->StartBehaviour(eBehaviourType::ZOMBIE_DEFAULT);
    _living.emplace_back(zombie);
}

/// The one that is about to reach the team.
void Horde::KillNearest() {
    const Vector3 team = ThePlayer()._pPosition();
    const auto nearest = std::ranges::min_element(
        _living, {}, [&](const Ref<Zombie>& zombie) { return (zombie->_pPosition() - team).LengthSquared(); });
    Zombie& victim = **nearest;
    victim.TakeDamage(kEndlessHealth, victim._pHitTarget()->Position(), eDamageCause::PLAYER_WEAPON, &ThePlayer());
    BuryTheDead();
}
