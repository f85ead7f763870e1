#include "Horde.h"

#include "engine/core/ValueView.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"
#include "game/characters/player/Player.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/characters/zombies/Zombie.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/missions/MissionSceneManager.h"

namespace {

constexpr float kNearest = 5;
constexpr float kFarthest = 11;
constexpr float kFastShare = 0.2f;
constexpr float kEndlessHealth = 1e6f;

Player& ThePlayer() { return *MissionSceneManager::_pInstance()->_pPlayer(); }

void SetHealth(CharacterBase& character, float health) { ValueView::Of(character).Field("_health").SetNumber(health); }

}  // namespace

Horde::Horde(HordeSize size) : _size(size) {
    for (ZombieSpawner* spawner : Scenes::FindComponents<ZombieSpawner>()) spawner->Object().SetActive(false);
}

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
    std::erase_if(_living, [](const Zombie* zombie) { return zombie->_pIsDead() || !zombie->IsActiveAndEnabled(); });
    for (Zombie* zombie : _living) SetHealth(*zombie, zombie->_pMaxHealth() * 100);
    if (++_frame % _size.FramesBetweenKills() == 0 && !_living.empty()) KillOldest();
    if (std::ssize(_living) + std::ssize(_corpses) < _size.zombies) Raise();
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

void Horde::KillOldest() {
    if (std::ssize(_corpses) == _size.ragdolls) {
        _corpses.front()->ReturnToPool();
        _corpses.pop_front();
    }
    Zombie& victim = *_corpses.emplace_back(_living.front());
    _living.pop_front();
    victim.TakeDamage(kEndlessHealth, victim._pHitTarget()->Position(), eDamageCause::PLAYER_WEAPON, &ThePlayer());
}
