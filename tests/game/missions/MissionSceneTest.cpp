/*
 * Plays short missions in a small field and checks how the objects in it, the mission's progress
 * and the saved state affect each other. Place writes the scene and a mission for it, AskFor may
 * then replace the mission's steps, and Play runs the game on the result, with JumpTo bringing the
 * player to the objects. Where a test plays more than once, the later run resumes from the store
 * of the earlier one, and a Launch between them can alter the record. Lookout and Drone are
 * components of the tests' own that let them decide or record what the managers do.
 */
#include <nlohmann/json.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/Effects.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/meta/ui/overlays/ScreenOverlayBloodSplat.h"
#include "game/meta/ui/slots/PositionMarker.h"
#include "game/meta/ui/slots/UIInventorySlot.h"
#include "game/missions/ItemSpawnManager.h"
#include "game/missions/world/CameraManager.h"
#include "game/missions/world/CullingGroupManager.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/ExplosiveBarrel.h"
#include "game/missions/world/Pushable.h"
#include "game/missions/world/RendererVisibilityManager.h"
#include "game/missions/world/TimeOfDayData.h"
#include "game/missions/world/TimeOfDayManager.h"
#include "game/missions/world/WorldFixture.h"
#include "savedata/SaveDataFacade.h"

namespace {

class MissionSceneTest : public WorldFixture {
protected:
    /// Replaces the steps of the mission that `Place` wrote.
    void AskFor(std::string_view steps) {
        // Overwrites the file, so call this after Place and before Play. Doubled braces are fmt's
        // way to write a single one, and only the pair inside the brackets takes the steps.
        WriteContent(
            "data/missions/Field.json",
            fmt::format(R"({{"type": "Mission", "_id": "field", "_scene": "Field", "_missionSteps": [{}]}})", steps));
    }

    /// A gate at z = 6 shuts behind the player, which saves the mission with the player beyond it.
    void PassTheGateAsItShuts() {
        Place(R"({"template": "templates/world/Gate", "position": [0, 0, 6],
                  "overrides": {"Closer": {"active": true}}},)");
        Play([&] {
            JumpTo(0, 5);
            StepSeconds(1);
            // Moved straight to the far side, from where the closing gate lies between the player
            // and the start.
            ThePlayer().Object().SetPosition({0, 0, 10});
            ASSERT_TRUE(StepUntil([] { return The<Door>()._pHasBeenClosed(); }));
        });
    }

    static size_t MarkerCount() { return Scenes::FindComponents<PositionMarker>().size(); }
    static bool HasBeacon(std::string_view place) { return Named(place).FindChild("Beacon")->IsActiveSelf(); }
};

// A point of interest without a camera, which keeps the completion callback instead of calling it.
// The pause therefore lasts until the test itself calls `finish`.
class Lookout : public Component, public MissionController::IMissionPOI {
public:
    std::string _pId() const override { return "lookout"; }
    VirtualCamera* _pFocusCamera() const override { return nullptr; }
    bool _pHideHud() const override { return false; }
    void OnActivatePOICamera(std::function<void()> onComplete) override { finish = std::move(onComplete); }

    std::function<void()> finish;
};

// Writes down each change of visibility as a sign, '+' for coming into view and '-' for leaving
// it. The two flags are kept here but set through the interface. The manager is handed `this`, so
// a drone should be unregistered before it goes.
class Drone : public Component, public CullingGroupManager::IDynamicMember {
public:
    Bounds _pBounds() const override { return Bounds::FromSize(Object().Position(), Vector3::One()); }
    bool _pIsVisible() const override { return _isVisible; }
    void _pIsVisible(bool value) override { _isVisible = value; }
    bool _pWasVisible() const override { return _wasVisible; }
    void _pWasVisible(bool value) override { _wasVisible = value; }
    void RegisterCullingMember() override { CullingGroupManager::RegisterDynamicCullingMember(this); }
    void UnRegisterCullingMember() override { CullingGroupManager::UnRegisterDynamicCullingMember(this); }
    void OnVisible() override { changes += '+'; }
    void OnInvisible() override { changes += '-'; }

    std::string changes;

private:
    // Starts as not visible, so that a drone which is in view from the beginning still reports a
    // '+'.
    bool _isVisible = false;
    bool _wasVisible = false;
};

TEST_F(MissionSceneTest, ALocationCountsAndShowsOnlyInTheStepThatAsksForIt) {
    Place(R"({"name": "Home", "template": "templates/world/Location", "position": [0, 0, -20]},
             {"name": "Store", "template": "templates/world/Location", "position": [0, 0, 20],
              "components": {"MissionObjectiveLocation": {"_location": "WAREHOUSE"}}},)");
    AskFor(R"({"_objectives": [{"_type": "REACH_LOCATION", "_location": "WAREHOUSE"}]},
              {"_objectives": [{"_type": "REACH_LOCATION", "_location": "HOME_BASE"}]})");
    Play([&] {
        // The player stands at Home while the first step asks for the warehouse. This visit must
        // not count later, so the mission is still open after Store and needs a second one.
        JumpTo(0, -20);
        EXPECT_TRUE(HasBeacon("Store") && !HasBeacon("Home"));
        EXPECT_EQ(MarkerCount(), 1u);

        JumpTo(0, 20);
        EXPECT_TRUE(HasBeacon("Store") && HasBeacon("Home")) << "the first lingers";
        // The beacon of a place just reached stays lit for a moment, while its marker has to give
        // way to the next one, leaving a single marker.
        StepSeconds(1.2f);
        EXPECT_FALSE(HasBeacon("Store"));
        EXPECT_EQ(MarkerCount(), 1u);
        EXPECT_FALSE(MissionController::_pIsMissionComplete());

        JumpTo(0, -20);
        EXPECT_TRUE(MissionController::_pIsMissionComplete());
    });
}

TEST_F(MissionSceneTest, AKillRightAfterAnObjectiveKeepsItsPickupTakenAndItsSurvivorFollowing) {
    Place(R"({"template": "templates/world/Wood", "position": [0, 0, 8]},
             {"template": "templates/characters/Survivor", "position": [0, 0, -8]},)");
    // No location is placed in this field, so the first objective stays open and keeps the mission
    // running once the other two are met.
    AskFor(R"({"_objectives": [{"_type": "REACH_LOCATION"}, {"_type": "RESCUE", "_numSurvivors": 1},
                               {"_type": "GATHER_RESOURCES", "_resources": ["WOOD", 1]}]})");
    Play([&] { JumpTo(0, 8); }, Ending::Killed);
    Play(
        [&] {
            // The same spot as before the kill. A pickup that had come back would be taken again
            // and make 2.
            JumpTo(0, 8);
            EXPECT_EQ(Carried("Wood"), 1);
            JumpTo(0, -7);
        },
        Ending::Killed);
    Play([&] {
        EXPECT_EQ(The<Survivor>()._pCurrentBehaviourType(), eBehaviourType::SURVIVOR_MISSION_DEFAULT);
        EXPECT_EQ(MissionController::GetNumSurvivorsRescued(), 1);
    });
}

TEST_F(MissionSceneTest, TheItemThatEndsAMissionLeavesNoSlot) {
    Place(R"({"template": "templates/world/Wood", "position": [0, 0, 8]},)");
    AskFor(R"({"_objectives": [{"_type": "GATHER_RESOURCES", "_resources": ["WOOD", 1]}]})");
    Play([&] {
        const auto countSlots = [] {
            // Finds slots that are switched off as well and counts only those switched on, so a
            // slot kept for reuse does not distort the number.
            return std::ranges::count_if(Scenes::FindComponents<UIInventorySlot>(Inactive::Include),
                                         [](const UIInventorySlot* slot) { return slot->Object().IsActiveSelf(); });
        };
        const auto before = countSlots();
        Give("Keycard");
        EXPECT_EQ(countSlots(), before + 1);
        JumpTo(0, 8);
        ASSERT_TRUE(MissionController::_pIsMissionComplete());
        // Back to the count from before the keycard: completing clears the keycard's slot, and the
        // wood that completed it must not add one afterwards.
        EXPECT_EQ(countSlots(), before);
    });
}

TEST_F(MissionSceneTest, WhatIsLeftOfAFightDoesNotReachTheNextMission) {
    Place("");
    Play([&] {
        ThePlayer().HolsterWeapon();
        Effects::TakeFromPool(ObjectPool::ePoolType::ZOMBIE_BASIC, {0, 0, 4});
        StepSeconds(1);
        ThePlayer()._pCurrentWeapon()->Wield();
        MissionController::CompleteMission();
        // The mission ends with a weapon just drawn and a zombie close by. Neither the ammunition
        // nor the damage dealt after the end may reach the session, which has to hold full health
        // for the next mission.
        Step();
        EXPECT_FALSE(PlayerSession::TryGetPlayerAmmo());
        ThePlayer().TakeDamage(1000, {}, eDamageCause::ZOMBIE_ATTACK, nullptr);
        EXPECT_EQ(PlayerSession::TryGetPlayerHealth(), ThePlayer()._pMaxHealth());
    });
}

TEST_F(MissionSceneTest, ASaveAsTheDoorShutsResumesBeyondIt) {
    PassTheGateAsItShuts();
    Play([&] {
        EXPECT_TRUE(The<Door>()._pHasBeenClosed());
        EXPECT_GT(ThePlayer()._pPosition().z, 6);
    });
}

TEST_F(MissionSceneTest, ASavedPositionThatCannotBeReachedIsPassedOver) {
    PassTheGateAsItShuts();
    Launch([] {
        nlohmann::json record = nlohmann::json::parse(SaveDataFacade::GetString("McMpSk"));
        // This is 2 to the power of 31, one more than a signed 32-bit integer can hold, so it lies
        // far outside the field and would also overflow a careless conversion. The player has to
        // fall back to the start, on the near side of the gate.
        record["_playerPosX"] = 2147483648.0;
        SaveDataFacade::SetString("McMpSk", record.dump());
    });
    Play([&] {
        EXPECT_TRUE(_log.Take(LogKind::Warning, "cannot be reached"));
        EXPECT_LT(ThePlayer()._pPosition().z, 6);
    });
}

TEST_F(MissionSceneTest, APositionSavedInsideAPropResumesOnFreeGroundBesideIt) {
    // A pile's round side leaves less than a body's width to the container beside it.
    Place(R"({"template": "templates/props/Container", "position": [-3.4, 0, 4.1]},
             {"template": "templates/props/Container", "position": [-3.4, 0, 10.2]},
             {"template": "templates/props/ScrapPile", "position": [0, 0, 8], "rotation": 80},)");
    Play([&] { StepSeconds(1); });
    Launch([] {
        nlohmann::json record = nlohmann::json::parse(SaveDataFacade::GetString("McMpSk"));
        record["_playerPosX"] = -1.6f;
        record["_playerPosZ"] = 7.44f;
        SaveDataFacade::SetString("McMpSk", record.dump());
    });
    Play([&] {
        const Vector3 resumed = ThePlayer()._pPosition();
        // Close to the saved place is not enough, as the player could be wedged between the pile
        // and a container. Walking for a second must therefore cover more than 1.
        EXPECT_LT(Vector3::Distance(resumed, {-1.6f, 0, 7.44f}), 2);
        Touches touches;
        touches.KeyDown(Key::S);
        StepSeconds(1);
        EXPECT_GT(Vector3::Distance(ThePlayer()._pPosition(), resumed), 1);
    });
}

TEST_F(MissionSceneTest, ATeamsSlowArrivalDoesNotDisturbWhatIsBeingResumed) {
    _teamSize = 3;
    Place(R"({"template": "templates/world/PushCrate", "position": [0, 0, 3]},
             {"template": "templates/world/Checkpoint", "position": [0, 0, 3]},)");
    Play([&] {
        // The crate starts on the same spot as the checkpoint, so it is moved away before the
        // player jumps there. On resuming it has to be back at z = 9, or it would push the player
        // aside.
        The<Pushable>().Object().SetPosition({0, 0, 9});
        StepSeconds(0.2f);
        JumpTo(0, 3);
        StepSeconds(9);
        TimeOfDayManager::_pInstance()->SetDefaultLighting(Resources::Load<TimeOfDayData>("TimeOfDay/Night"));
    });
    Play([&] {
        // Leaves time for the three companions to arrive. Player, crate and night lighting must
        // all still be as they were saved.
        StepSeconds(3);
        EXPECT_LT(Vector3::Distance(ThePlayer()._pPosition(), {0, 0, 3}), 0.2f);
        EXPECT_NEAR(The<Pushable>().Object().Position().z, 9, 0.2f);
        EXPECT_NEAR(RenderSettings::Current().fogColor.r,
                    Resources::Load<TimeOfDayData>("TimeOfDay/Night")->_fogColour.r, 0.01f);
    });
}

TEST_F(MissionSceneTest, TheLatestLightingWinsOverASlowerTransition) {
    Place("");
    Play([&] {
        TimeOfDayData& dusk = *Resources::Load<TimeOfDayData>("TimeOfDay/Dusk");
        TimeOfDayData& night = *Resources::Load<TimeOfDayData>("TimeOfDay/Night");
        // Night needs a quarter of dusk's time and is done long before it. If the dusk transition
        // kept running beside it, dusk would finish last and leave its own fog colour.
        night._transitionTime = dusk._transitionTime / 4;
        TimeOfDayManager::_pInstance()->SetTimeOfDay(&dusk);
        TimeOfDayManager::_pInstance()->SetTimeOfDay(&night);
        StepSeconds(dusk._transitionTime);
        EXPECT_NEAR(RenderSettings::Current().fogColor.r, night._fogColour.r, 0.01f);
    });
}

TEST_F(MissionSceneTest, AFocuserNeedsNoCameraToUnpauseAndLeavesACompletedMissionPaused) {
    Place(R"({"template": "templates/world/Focuser", "at": [[0, 0, 5], [0, 0, 15]]},)");
    Play([&] {
        // Without the follow camera the focuser cannot hand the view back to it, but the game must
        // still start moving again.
        DestroyNow(CameraManager::_pInstance()->_pFollowCamera());
        JumpTo(0, 5);
        EXPECT_EQ(Time::Scale(), 0);
        StepSeconds(3);
        EXPECT_EQ(Time::Scale(), 1);

        JumpTo(0, 15);
        // Completing the mission stops the clock by itself. The focuser ends while that holds and
        // must not set the scale back to 1.
        MissionController::CompleteMission();
        StepSeconds(3);
        EXPECT_EQ(Time::Scale(), 0);
    });
}

TEST_F(MissionSceneTest, APointOfInterestPausesUntilItHasBeenShown) {
    Place(R"({"components": {"Lookout": {}}},)");
    // The scene names the component by its type, so the type has to be registered before Play
    // loads the scene.
    Types::Register<Lookout>();
    Play([&] {
        MissionSceneManager::_pInstance()->SetAndActivateMissionPOIById("elsewhere", true);
        EXPECT_EQ(Time::Scale(), 1);
        MissionSceneManager::_pInstance()->SetAndActivateMissionPOIById("lookout", true);
        EXPECT_EQ(Time::Scale(), 0);
        The<Lookout>().finish();
        EXPECT_EQ(Time::Scale(), 1);
    });
}

TEST_F(MissionSceneTest, CullingShowsWhatStartsInViewAndFollowsWhatMoves) {
    Place(R"({"template": "templates/world/Culled", "position": [3, 0, 3],
              "children": [{"components": {"MeshRenderer": {"_mesh": "models/props/Crate"}}}]},)");
    Play([&] {
        EXPECT_TRUE(Named("Culled").GetComponentInChildren<Renderer>()->IsEnabled());

        Drone& drone = Make<Drone>();
        const auto flyTo = [&](float x) {
            drone.Object().SetPosition({x, 0, 0});
            Step(3);
        };
        drone.RegisterCullingMember();
        // At 0 the drone comes into view (+), at 1 nothing changes, at 100 it leaves (-), and back
        // at 0 it returns (+). The flight after unregistering must add nothing.
        for (const float x : {0.f, 1.f, 100.f, 0.f}) flyTo(x);
        drone.UnRegisterCullingMember();
        flyTo(100);
        EXPECT_EQ(drone.changes, "+-+");
    });
}

TEST_F(MissionSceneTest, OnlyTheFollowCameraSeesThroughASwappedMaterial) {
    Place(
        R"({"name": "Wall", "components": {"MeshRenderer": {"_mesh": "models/props/Crate"}, "SeeThroughMaterialSwapper": {
                 "_renderer": ".", "_defaultMaterial": "materials/Default", "_seeThroughMaterial": "materials/SeeThrough"}}},
             {"template": "templates/world/Focuser", "position": [0, 0, 5]},)");
    Play([&] {
        const Renderer& wall = *Named("Wall").GetComponent<Renderer>();
        EXPECT_EQ(wall.SharedMaterial(), &Content::Load<Material>("materials/SeeThrough"));
        // The focuser takes the view from the follow camera, and the wall has to get its solid
        // material back for that time.
        JumpTo(0, 5);
        EXPECT_EQ(wall.SharedMaterial(), &Content::Load<Material>("materials/Default"));

        SceneObject& body = *ThePlayer().Object().FindDescendant("Head");
        EXPECT_EQ(body.AddComponent<RendererVisibilityManager>()._pOwner(), &ThePlayer());
    });
}

TEST_F(MissionSceneTest, SomeBlastsSplashTheView) {
    Place(
        R"({"template": "templates/world/Barrel", "position": [-14, 0, 8], "repeat": {"count": 10, "step": [3, 0, 0]}},)");
    Play([&] {
        // Ten barrels stand in a row from x = -14 to x = 13. The splash is not there at once but
        // has to follow shortly after the blasts.
        for (ExplosiveBarrel* barrel : Scenes::FindComponents<ExplosiveBarrel>()) barrel->Explode();
        EXPECT_FALSE(ScreenOverlayBloodSplat::_pInstance()->_pIsShowing());
        EXPECT_TRUE(StepUntil([] { return ScreenOverlayBloodSplat::_pInstance()->_pIsShowing(); }, 1));
    });
}

TEST_F(MissionSceneTest, DropsAreDrawnByTheirWeights) {
    Launch([&] {
        // A manager without any items has nothing to draw from and must return nothing instead of
        // failing.
        EXPECT_FALSE(Make<ItemSpawnManager>().GetRandomItemByChance());
        const auto& drops = *Spawn(R"({"components": {"ItemSpawnManager": {"_itemData": [{}, {"_chance": 1.5}]}}})")
                                 .GetComponent<ItemSpawnManager>();
        int likelier = 0;
        for (int draw = 0; draw < 1000; ++draw) likelier += drops.GetRandomItemByChance()->_chance > 1;
        // The second item has a weight of 1.5, and a share of 750 in 1000 means that the first
        // counts with 0.5 by default: 1.5 / 2 = 0.75. The spread of such a draw is about 14, so a
        // tolerance of 50 rarely fails by chance.
        EXPECT_NEAR(likelier, 750, 50);
    });
}

}  // namespace
