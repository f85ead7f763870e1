/*
 * Builds small missions around doors and pickups and checks, in the running game, who may pass and
 * what is gained. A test describes its objects with Place, which writes the mission and scene that
 * the following Play launches; the body then moves people, lets time pass and reads the doors, the
 * inventory and the session. Place must therefore come before Play, and _teamSize before the first
 * Play, as companions are added only when no mission is active. A later Play in the same test
 * resumes the mission that the earlier one left.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/meta/ui/slots/PositionMarker.h"
#include "game/missions/world/AmmoPickup.h"
#include "game/missions/world/CameraManager.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/HealthPickup.h"
#include "game/missions/world/PlaceIds.h"
#include "game/missions/world/WorldFixture.h"

namespace {

class DoorTest : public WorldFixture {
protected:
    /// Holds the companion there, whatever it would rather do.
    void Put(Survivor& survivor, Vector3 position) {
        // Both the behaviour and the agent are stopped before the move, since either could walk
        // the survivor away from the spot while time is stepped.
        survivor.StartBehaviour(eBehaviourType::NULL_);
        survivor._pAgent()->SetEnabled(false);
        survivor.Object().SetPosition(position);
        StepSeconds(0.1f);
    }
};

// Each coordinate is cut toward zero: 12.9 gives 12, and -3.7 gives -3 where rounding down would
// give -4. The id runs the three numbers together, while the save key puts the scene's name and
// underscores between them. A height of -0.2 becomes 0, without a minus sign.
TEST_F(DoorTest, IdsAndKeysAreMadeOfTruncatedCoordinates) {
    Place("");
    Play([] {
        EXPECT_EQ(PlaceIds::InteractableId({12.9f, 0.2f, -3.7f}), "120-3");
        EXPECT_EQ(PlaceIds::SaveKey("DOOR_", {12.9f, -0.2f, -3.7f}), "DOOR_Field_12_0_-3");
    });
}

TEST_F(DoorTest, ALockedDoorBlocksAndAsksForItsKeyThenSpendsOne) {
    Place(R"({"template": "templates/world/DoorKeycard", "position": [0, 0, 4]},)");
    Play([&] {
        const Door& door = The<Door>();
        // The same three seconds carry the player beyond z = 6 once there is a key, so only the
        // lock holds them back here.
        WalkAhead(3);
        EXPECT_LT(ThePlayer()._pPosition().z, 4);
        EXPECT_TRUE(IsShown(door, "Prompt/Canvas"));
        Shoot("door-locked");

        JumpTo(0, 0);
        EXPECT_FALSE(IsShown(door, "Prompt/Canvas"));
        Give("Keycard");
        Give("Keycard");
        WalkAhead(3);
        EXPECT_GT(ThePlayer()._pPosition().z, 6);
        EXPECT_EQ(Carried("Keycard"), 1);
        EXPECT_TRUE(MissionController::IsInteractableComplete("004"));
        EXPECT_FALSE(ThePlayer()._pCurrentWeapon()->_pIsHolstered());
    });
}

TEST_F(DoorTest, GrindingStartsOverAfterLeavingAndNeedsTheToolAgain) {
    Place(R"({"template": "templates/world/GateGrinder", "position": [0, 0, 4]},)");
    Play([&] {
        const Door& door = The<Door>();
        Give("Grinder");
        JumpTo(0, 3.1f);
        StepSeconds(door._pInteractionTime() / 2);
        EXPECT_EQ(ThePlayer()._pCurrentBehaviourType(), eBehaviourType::USE_GRINDER);
        EXPECT_FALSE(CameraManager::_pInstance()->_pIsFollowCamActive());
        EXPECT_NEAR(door.Object().FindDescendant("Bar")->GetComponent<Image>()->FillAmount(), 0.5f, 0.05f);
        Shoot("door-grinding");

        JumpTo(0, 0);
        EXPECT_EQ(ThePlayer()._pCurrentBehaviourType(), eBehaviourType::PLAYER_MISSION_DEFAULT);
        EXPECT_TRUE(CameraManager::_pInstance()->_pIsFollowCamActive());
        MissionController::RemoveInventoryItem("item-grinder");
        JumpTo(0, 3.1f);
        StepSeconds(door._pInteractionTime());
        EXPECT_FALSE(door._pIsComplete());

        JumpTo(0, 0);
        Give("Grinder");
        JumpTo(0, 3.1f);
        // With the 0.1 s from JumpTo this makes 0.2 s less than the full time. Had the half done
        // on the first visit been kept, the gate would be complete by now; the next 1.2 s take it
        // over the end.
        StepSeconds(door._pInteractionTime() - 0.3f);
        EXPECT_FALSE(door._pIsComplete());
        StepSeconds(1.2f);
        EXPECT_TRUE(door._pIsComplete());
        EXPECT_TRUE(CameraManager::_pInstance()->_pIsFollowCamActive());
        Shoot("door-ground");
    });
}

TEST_F(DoorTest, ADoorWaitsForItsPhase) {
    Place(R"({"template": "templates/world/Door", "position": [0, 0, 4],
              "components": {"Door": {"_interactiveOnPhase": "TWO"}}},)");
    Play([&] {
        JumpTo(0, 3);
        EXPECT_FALSE(The<Door>()._pIsComplete());
        // The player is already at the door and does not move, so the door has to answer to the
        // change of phase and not only to someone entering.
        MissionController::SetZombiePhase(eZombiePhase::TWO);
        StepSeconds(0.1f);
        EXPECT_TRUE(The<Door>()._pIsComplete());
    });
}

TEST_F(DoorTest, TheCloserWaitsForTheLivingTeamAndThePlayer) {
    _teamSize = 3;
    Place(R"({"template": "templates/world/Gate", "position": [0, 0, 6], "overrides": {"Closer": {"active": true}}},)");
    Play([&] {
        const Door& door = The<Door>();
        JumpTo(0, 5);
        Put(Companion(0), {-2, 0, 12});
        Put(Companion(1), {2, 0, 12});
        Put(Companion(2), {0, 0, -5});
        // One dies beyond the gate and one in front of it, which leaves companion 0 as the only
        // one to wait for besides the player.
        for (int index : {1, 2}) Companion(index).TakeDamage(1000, {}, eDamageCause::ZOMBIE_ATTACK, nullptr);
        // Going out and in again makes companion 0 pass twice, so a mere count of passages would
        // reach three, the size of the team.
        Put(Companion(0), {-2, 0, 0});
        Put(Companion(0), {-2, 0, 12});
        EXPECT_FALSE(door._pHasBeenClosed()) << "enough have passed, but not the player";

        JumpTo(0, 12);
        EXPECT_TRUE(door._pHasBeenClosed());
        EXPECT_FALSE(MissionController::IsInteractableComplete("006"));
        JumpTo(0, 3);
        WalkAhead(2);
        EXPECT_LT(ThePlayer()._pPosition().z, 6);
    });
}

TEST_F(DoorTest, APlayerWhoTurnsBackIsNotShutOut) {
    _teamSize = 1;
    Place(R"({"template": "templates/world/Gate", "position": [0, 0, 6], "overrides": {"Closer": {"active": true}}},)");
    Play([&] {
        // The player goes through to 12 and back out to 3, so having once been inside must not
        // count when the companion arrives.
        for (const float z : {5.f, 12.f, 3.f}) JumpTo(0, z);
        Put(Companion(0), {-2, 0, 12});
        EXPECT_FALSE(The<Door>()._pHasBeenClosed());
        JumpTo(0, 12);
        EXPECT_TRUE(The<Door>()._pHasBeenClosed());
    });
    Play([&] { EXPECT_GT(ThePlayer()._pPosition().z, 6); });
}

TEST_F(DoorTest, ACompanionWhoWentBackOutIsNotShutOut) {
    _teamSize = 1;
    Place(R"({"template": "templates/world/Gate", "position": [0, 0, 6], "overrides": {"Closer": {"active": true}}},)");
    Play([&] {
        JumpTo(0, 3);
        Put(Companion(0), {-2, 0, 12});
        Put(Companion(0), {-2, 0, 3});
        JumpTo(0, 12);
        EXPECT_FALSE(The<Door>()._pHasBeenClosed()) << "the companion has come through once, and is back outside";
        // The player stays where they are, so the companion's return alone has to close the gate.
        Put(Companion(0), {-2, 0, 12});
        EXPECT_TRUE(The<Door>()._pHasBeenClosed());
    });
}

TEST_F(DoorTest, ATeamThatFollowsThePlayerIsNotShutOut) {
    _teamSize = 2;
    // Each row has five fences 4 m apart, from x = -20 to -4 and from 4 to 20. That leaves the gap
    // at x = 0 to the gate, and the companions, who are not held in place here, have to follow
    // through it.
    Place(
        R"({"template": "templates/props/FenceChain", "at": [[-20, 0, 6], [4, 0, 6]], "repeat": {"count": 5, "step": [4, 0, 0]}},
             {"template": "templates/world/Gate", "position": [0, 0, 6], "overrides": {"Closer": {"active": true}}},)");
    Play([&] {
        WalkAhead(3.2f);
        ASSERT_TRUE(StepUntil([] { return The<Door>()._pHasBeenClosed(); }));
        for (int index : {0, 1}) EXPECT_GT(Companion(index)._pPosition().z, 6);
    });
}

using PickupTest = WorldFixture;

TEST_F(PickupTest, AnItemIsTakenOnceAndLosesItsMarker) {
    Place(R"({"template": "templates/world/Wood", "at": [[0, 0, 25], [18, 0, 25]]},)");
    Play([&] {
        EXPECT_EQ(Scenes::FindComponents<PositionMarker>().size(), 2u);
        for (int visit = 0; visit < 2; ++visit) {
            JumpTo(0, 25);
            JumpTo(0, 0);
        }
        StepSeconds(1);
        EXPECT_EQ(Scenes::FindComponents<PositionMarker>().size(), 1u);
        EXPECT_EQ(Carried("Wood"), 1);
        // The piece at x = 18 is still active. This holds because the lookup includes inactive
        // objects and comes upon the first piece listed.
        EXPECT_FALSE(The<Pickup>()._pIsActive());
        EXPECT_EQ(MissionSceneManager::_pInstance()->_pResourcePickups().size(), 1u);
    });
}

TEST_F(PickupTest, APinMakesWayForAPickupOrABarrelInViewThatItDoesNotPointAt) {
    for (const std::string_view thing : {"Ammo", "Barrel"}) {
        Place(fmt::format(R"({{"template": "templates/world/Wood", "position": [0, 0, 60]}},
                             {{"template": "templates/world/{}", "name": "Thing", "position": [-6, 0, 0]}},)",
                          thing));
        Play([&] {
            StepSeconds(0.5f);
            const RectTransform& pin =
                *The<PositionMarker>().Object().FindChild("Pointer")->GetComponent<RectTransform>();
            const Vector2 stood = pin.ScreenRect().Center();
            const Camera& camera = *Camera::Main();
            SceneObject& box = Named("Thing");
            // The box keeps its own depth from the camera and takes the pin's screen position, so
            // it appears exactly where the pin stood.
            box.SetPosition(camera.ScreenToWorldPoint({stood.x, stood.y, camera.WorldToScreenPoint(box.Position()).z}));
            StepSeconds(0.5f);
            Shoot(fmt::format("PinBeside{}", thing));
            const Vector3 seen = camera.WorldToScreenPoint(box.Position());
            EXPECT_FALSE(pin.ScreenRect().Contains({seen.x, seen.y})) << thing;
            EXPECT_LT(Vector2::Distance(pin.ScreenRect().Center(), stood), pin.ScreenRect().width * 1.5f) << thing;
        });
    }
}

TEST_F(PickupTest, SomeWaitForAPhaseAndSomeForATeam) {
    Place(
        R"({"template": "templates/world/Meds", "position": [0, 0, 3], "components": {"Pickup": {"_spawnOnPhase": "TWO"}}},
             {"template": "templates/world/Ammo", "position": [5, 0, 3], "components": {"AmmoPickup": {"_teamMissionOnly": true}}},)");
    Play([&] {
        EXPECT_FALSE(Scenes::FindComponent<AmmoPickup>());
        EXPECT_TRUE(MissionSceneManager::_pInstance()->_pAmmoPickups().empty());
        JumpTo(0, 3);
        EXPECT_EQ(Carried("Meds"), 0);
        // The player already stands on the spot, so the pickup has to be taken as it appears, with
        // no fresh step into it.
        MissionController::SetZombiePhase(eZombiePhase::TWO);
        StepSeconds(0.1f);
        EXPECT_EQ(Carried("Meds"), 1);
    });
}

TEST_F(PickupTest, AmmunitionGivesWhatFitsAndComesBack) {
    Place(R"({"template": "templates/world/Ammo", "position": [0, 0, 3],
              "components": {"AmmoPickup": {"_clipAmmo": 3, "_respawnTime": 2}}},)");
    Play([&] {
        // The pickup holds 3 clips and the player carries at most 12, so 1 becomes 4, and 11
        // becomes 12, not 14. With 12 clips and a full gun nothing fits and it stays; with 5
        // bullets missing it is taken just to fill the gun.
        const struct {
            int clips, missingBullets, clipsAfter;
            bool isTaken;
        } cases[] = {{1, 0, 4, true}, {11, 0, 12, true}, {12, 0, 12, false}, {12, 5, 12, true}};

        WeaponBase& gun = *ThePlayer()._pCurrentWeapon();
        for (const auto& each : cases) {
            SCOPED_TRACE(fmt::format("{} clips, {} bullets missing", each.clips, each.missingBullets));
            PlayerSession::AddPlayerAmmoClip(each.clips - PlayerSession::GetNumPlayerAmmoClips());
            gun.SetAmmo(gun._pMaxAmmo() - each.missingBullets);
            JumpTo(0, 3);
            EXPECT_EQ(PlayerSession::GetNumPlayerAmmoClips(), each.clipsAfter);
            EXPECT_EQ(gun._pAmmo(), gun._pMaxAmmo());
            EXPECT_EQ(The<AmmoPickup>()._pIsActive(), !each.isTaken);
            // The player leaves so that the next case is a new entry. Together with JumpTo, 2.1 s
            // pass, just over the respawn time of 2.
            JumpTo(0, 0);
            StepSeconds(2);
            EXPECT_TRUE(The<AmmoPickup>()._pIsActive());
        }
    });
}

TEST_F(PickupTest, ThePlayerSharesClipsAndHealthButRaisesNoDead) {
    _teamSize = 2;
    Place(R"({"template": "templates/world/Health", "position": [0, 0, 15]},
             {"template": "templates/world/Ammo", "position": [0, 0, 20]},)");
    Play([&] {
        Survivor& wounded = Companion(0);
        Survivor& dead = Companion(1);
        ThePlayer().TakeDamage(30, {}, eDamageCause::ZOMBIE_ATTACK, nullptr);
        wounded.TakeDamage(30, {}, eDamageCause::ZOMBIE_ATTACK, nullptr);
        dead.TakeDamage(1000, {}, eDamageCause::ZOMBIE_ATTACK, nullptr);
        // If the blow had done nothing, the check for full health below would hold without any
        // sharing.
        ASSERT_LT(wounded._pHealthNormalised(), 1);

        JumpTo(0, 15);
        EXPECT_EQ(ThePlayer()._pHealthNormalised(), 1);
        EXPECT_EQ(wounded._pHealthNormalised(), 1);
        EXPECT_TRUE(dead._pIsDead());

        const int clips = MissionController::GetNumSurvivorAmmoClips(wounded._pId());
        JumpTo(0, 20);
        EXPECT_EQ(MissionController::GetNumSurvivorAmmoClips(wounded._pId()), clips + 1);
    });
}

TEST_F(PickupTest, WalkingPastIsEnough) {
    Place(R"({"template": "templates/world/Wood", "at": [[-12, 0, 10], [-4, 0, 10], [4, 0, 10]]},)");
    Play([&] {
        // How far to one side of each piece the player walks by it.
        const struct {
            // Passing 0.5 m or 1.7 m to the side takes the wood and 2.4 m does not, so the reach
            // ends between 1.7 and 2.4. The pieces are 8 m apart, which keeps a pass from touching
            // the next one.
            float x, offset;
            bool isTaken;
        } passes[] = {{-12, 0.5f, true}, {-4, 1.7f, true}, {4, 2.4f, false}};
        for (const auto& pass : passes) {
            SCOPED_TRACE(fmt::format("{} m to the side", pass.offset));
            const int carried = Carried("Wood");
            JumpTo(pass.x + pass.offset, 4);
            WalkAhead(2.5f);
            EXPECT_EQ(Carried("Wood"), carried + (pass.isTaken ? 1 : 0));
        }
    });
}

}  // namespace
