#include "Horde.h"

#include <algorithm>

#include "app/pools/PrefabPool.h"
#include "engine/core/ValueView.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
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
/// A zombie starts its attack this far beyond its agent's stopping distance.
constexpr float kStrikeMargin = 0.5f;
/// In deaths. The pace kills once the fight owes it one; a burst of the team's kills runs at most this far ahead of it,
/// so that a lull after it is not long.
constexpr double kMostOwed = 1;
constexpr double kMostAhead = 2;
/// In pixels from the bottom left: above the team, clear of the controls.
constexpr Vector2 kTapPoint{640, 520};

Player& ThePlayer() { return *MissionSceneManager::_pInstance()->_pPlayer(); }

void SetHealth(CharacterBase& character, float health) { ValueView::Of(character).Field("_health").SetNumber(health); }

bool IsGone(const Ref<Zombie>& zombie) { return !zombie || !zombie->IsActiveAndEnabled(); }

int FreeInPool(ObjectPool::ePoolType type) {
    for (const ObjectPool::PrefabPoolData& data : ObjectPool::_pInstance()->_poolData) {
        const PrefabPool* pool = data._poolType == type ? data._prefabPool.Get() : nullptr;
        if (pool) return pool->_pPoolSize() - pool->_pActiveCount();
    }
    return 0;
}

bool IsAboutToStrike(const Zombie& zombie) {
    if (zombie._pIsDead() || zombie._pIsSpawning() || !zombie._pAgent()) return false;
    const float reach = zombie._pAgent()->StoppingDistance() + kStrikeMargin;
    for (const CharacterAlive* fighter : CharacterAlive::_pAllAlive()) {
        if (fighter && !fighter->_pIsDead() && Horde::IsOfTeam(*fighter) &&
            Vector3::Distance(fighter->_pPosition(), zombie._pPosition()) <= reach)
            return true;
    }
    return false;
}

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

bool Horde::IsOfTeam(const CharacterAlive& character) {
    return &character == &ThePlayer() || character._pCurrentBehaviourType() == eBehaviourType::SURVIVOR_MISSION_DEFAULT;
}

void Horde::ReadyEveryZombie(const std::function<void()>& step) {
    std::vector<Zombie*> taken;
    for (const ObjectPool::ePoolType type : {ObjectPool::ePoolType::ZOMBIE_BASIC, ObjectPool::ePoolType::ZOMBIE_FAST}) {
        for (int free = FreeInPool(type); free > 0; --free) {
            const Vector3 place = RisingPlace(ThePlayer()._pPosition(), _random);
            taken.push_back(ObjectPool::_pInstance()->AllocateFromPool(type, place)->GetComponent<Zombie>());
        }
    }
    step();
    for (Zombie* zombie : taken) zombie->ReturnToPool();
}

void Horde::Tend() {
    RestoreTeam();
    TapThroughDialogue();
    BuryTheDead();
    StopStrikes();
    _owed = std::min(_owed + 1.0 / _size.FramesBetweenKills(), kMostOwed);
    if (_owed >= kMostOwed && !_living.empty()) KillNearest();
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
    _owed = std::max(_owed - 1, -kMostAhead);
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
    // A fast one rises only while its pool has one to spare: a pool that grew would make a zombie in the fight.
    const bool isFast = _random.Value() < kFastShare && FreeInPool(ZOMBIE_FAST) > 0;
    Zombie* zombie =
        ObjectPool::_pInstance()->AllocateFromPool(isFast ? ZOMBIE_FAST : ZOMBIE_BASIC, place)->GetComponent<Zombie>();
    zombie->StartBehaviour(eBehaviourType::ZOMBIE_DEFAULT);
    _living.emplace_back(zombie);
}

void Horde::StopStrikes() {
    bool hasKilled = false;
    for (const Ref<Zombie>& zombie : _living) {
        if (!IsAboutToStrike(*zombie)) continue;
        zombie->TakeDamage(kEndlessHealth, zombie->_pHitTarget()->Position(), eDamageCause::PLAYER_WEAPON,
                           &ThePlayer());
        hasKilled = true;
    }
    if (hasKilled) BuryTheDead();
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
