/*
 * Starts a small mission from JSON written on the spot and gives tests the means to place, hit and
 * kill zombies in it. Enter has to run first, because the player is reached through the scene
 * manager of the running mission and zombies come from its object pool. A zombie from Raise is one
 * the pool lends, so a test may meet the same instance again in a later life.
 */
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "game/characters/player/Player.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/overlays/ScreenOverlayMissionLoadout.h"
#include "game/missions/MissionSceneManager.h"
#include "support/GameTest.h"

/// A mission on a field 30 wide and 120 long, with the player at the origin and its weapon put away. The first step
/// asks for the death of the zombies of the spawner "wave", and leads to phase TWO.
class ZombieArena : public GameTest {
protected:
    /// `objects` is a part of a scene's list, with a comma after each entry.
    void Enter(std::string_view objects = "") {
        // Both files must exist before the mission is loaded by its path and started.
        WriteContent("data/missions/Arena.json", kMission);
        WriteContent("scenes/Arena.json", fmt::format(R"({{"objects": [{} {}]}})", objects, kField));
        StartServices();
        PlayerSession::SetPlayerCharacter(eCharacterType::SHERIFF_MALE);
        MissionController::OnMissionSelected(&Content::Load<Mission>("data/missions/Arena"));
        MissionController::StartMission();
        // The mission does not go on until the loadout screen has been ended. The player may be
        // asked for only once the scene manager is initialised.
        ScreenHelper::EndScreenFlow(ScreenOverlayMissionLoadout::_pInstance());
        ASSERT_TRUE(StepUntil([] { return MissionSceneManager::_pIsInitialised(); }));
        ThePlayer().HolsterWeapon();
    }

    static Player& ThePlayer() { return *MissionSceneManager::_pInstance()->_pPlayer(); }
    static void MovePlayerTo(Vector3 position) { ThePlayer().TeleportToPositionAndRotation(position, {}, true); }
    static float DistanceToPlayer(const Zombie& zombie) {
        return Vector3::Distance(zombie._pPosition(), ThePlayer()._pPosition());
    }

    // The zombie faces down the z axis, which is towards the player for one raised ahead of the
    // origin. Its behaviour is started here, as the pool only hands out the object.
    static Zombie& Raise(ObjectPool::ePoolType kind, Vector3 position) {
        SceneObject* object = ObjectPool::_pInstance()->AllocateFromPool(kind, position, Quaternion::Euler(0, 180, 0));
        Zombie& zombie = *object->GetComponent<Zombie>();
        zombie.StartBehaviour(eBehaviourType::ZOMBIE_DEFAULT);
        return zombie;
    }

    static void Hit(Zombie& zombie, float damage, CharacterBase* attacker) {
        zombie.TakeDamage(damage, zombie._pHitTarget()->Position(), eDamageCause::PLAYER_WEAPON, attacker);
    }
    // The damage equals the health that is left. Without an attacker nobody is credited with the
    // kill.
    static void Kill(Zombie& zombie, CharacterBase* attacker = nullptr) { Hit(zombie, zombie._pHealth(), attacker); }

private:
    static constexpr char kMission[] = R"({"type": "Mission", "_id": "arena", "_scene": "Arena", "_missionSteps": [
        {"_objectives": [{"_type": "KILL_SPAWNER_ZOMBIES", "_spawnerId": "wave"}], "_changeZombiePhaseTo": "TWO"},
        {"_objectives": [{"_type": "REACH_LOCATION"}]}]})";

    // This ends the scene's list, so it has no comma after it. The box is 1 high with its centre
    // at -0.5, which puts the top of the ground at height 0.
    static constexpr char kField[] = R"(
        {"template": "templates/world/MissionRig"},
        {"name": "Ground", "layer": "Ground", "static": true, "components": {
            "BoxCollider": {"_center": [0, -0.5, 0], "_size": [30, 1, 120]},
            "MeshRenderer": {"_mesh": {"parts": [{"quad": [30, 120], "color": "grass"}]}}}})";
};
