/*
 * Plays missions built from a few scene objects and checks crates, barrels, lighting, rain, the
 * camera, things that are hidden or seen through, and what a resumed mission restores. A test
 * writes its scene with Place and launches it with Play, then moves the player or sets state
 * through the managers, and reads the outcome from the objects, the render settings or the saved
 * data. Where a test calls Play twice, the second launch goes on from what the first one saved.
 */
#include "app/pools/ObjectPool.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/screens/ScreenSettings.h"
#include "game/missions/world/CameraFocuser.h"
#include "game/missions/world/CameraManager.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/ExplosiveBarrel.h"
#include "game/missions/world/MusicCue.h"
#include "game/missions/world/Pickup.h"
#include "game/missions/world/Pushable.h"
#include "game/missions/world/Rain.h"
#include "game/missions/world/RainVolume.h"
#include "game/missions/world/TimeOfDayData.h"
#include "game/missions/world/TimeOfDayManager.h"
#include "game/missions/world/WorldFixture.h"
#include "presentation/audio/SoundFacade.h"
#include "savedata/SaveDataFacade.h"

namespace {

class WorldTest : public WorldFixture {
protected:
    static TimeOfDayData& Moment(const std::string& name) {
        return *Resources::Load<TimeOfDayData>("TimeOfDay/" + name);
    }

    // The distances in fog colour and in sun colour are added and must together stay below 0.01,
    // so a fade counts as done only near its very end: 0.006 off in both makes 0.012 and fails.
    // Alpha is left out.
    static bool IsLitAs(const std::string& name) {
        const Color fog = RenderSettings::Current().fogColor - Moment(name)._fogColour;
        const Color sun = Light::Sun()->LightColor() - Moment(name)._mainLightColour;
        return Vector3{fog.r, fog.g, fog.b}.Length() + Vector3{sun.r, sun.g, sun.b}.Length() < 0.01f;
    }

    static bool IsEmitting(const Component& owner) {
        return owner.Object().GetComponentInChildren<ParticleEffect>()->IsEmitting();
    }
    static bool IsHeard(std::string_view clip) {
        return SoundFacade::_pInstance()->GetPlayingAudioSourceByClipName(clip) != nullptr;
    }
    static CameraManager& Cameras() { return *CameraManager::_pInstance(); }

    static Zombie& StandingZombie(Vector3 position) {
        auto& zombie = *ObjectPool::_pInstance()
                            ->AllocateFromPool(ObjectPool::ePoolType::ZOMBIE_BASIC, position)
                            ->GetComponent<Zombie>();
        zombie.StartBehaviour(eBehaviourType::NULL_);
        return zombie;
    }
};

TEST_F(WorldTest, ACrateSlidesWhilePushedAndThenStandsStill) {
    Place(R"({"template": "templates/world/PushCrate", "position": [0, 0, 3]},)");
    Play([&] {
        Pushable& crate = The<Pushable>();
        crate.Push({}, {0, 0, 50}, &ThePlayer());
        StepSeconds(0.2f);
        EXPECT_NEAR(crate.Object().Position().z, 3, 0.01f) << "nobody is at it";

        const float fieldOfView = Cameras()._pFollowCamera()->FieldOfView();
        WalkAhead(3);
        EXPECT_GT(crate.Object().Position().z, 6);
        EXPECT_LT(Cameras()._pFollowCamera()->FieldOfView(), fieldOfView - 3);
        EXPECT_TRUE(IsHeard("Move"));
        Shoot("crate");

        JumpTo(0, 0);
        const Vector3 left = crate.Object().Position();
        StepSeconds(1);
        EXPECT_LT(Vector3::Distance(crate.Object().Position(), left), 0.01f);
        EXPECT_FALSE(IsHeard("Move"));
        EXPECT_EQ(ThePlayer()._pCurrentBehaviourType(), eBehaviourType::PLAYER_MISSION_DEFAULT);
    });
}

TEST_F(WorldTest, ATappedBarrelBurnsItsFuseAndHurtsTheZombiesInRange) {
    Place(
        R"({"template": "templates/world/Barrel", "position": [7, 0, 5], "components": {"ExplosiveBarrel": {"_aoeRange": 4}}},)");
    Play([&] {
        ExplosiveBarrel& barrel = The<ExplosiveBarrel>();
        ThePlayer()._pCurrentWeapon()->SetAmmo(0);
        Step();
        EXPECT_FALSE(barrel.OnTapped());
        EXPECT_FALSE(IsShown(barrel, "Whole/TapUi"));

        ThePlayer()._pCurrentWeapon()->SetAmmo(1);
        // With a range of 4 around 7, 0, 5 the first zombie is 3.5 m away and dies, and the second
        // is 4.5 m away and lives.
        const Zombie& near = StandingZombie({10.5f, 0, 5});
        const Zombie& far = StandingZombie({7, 0, 9.5f});
        StepSeconds(3);
        EXPECT_TRUE(IsShown(barrel, "Whole/TapUi"));
        Shoot("barrel-armed");
        ASSERT_TRUE(barrel.OnTapped());
        StepSeconds(0.9f);
        EXPECT_FALSE(barrel._pHasExploded());
        // The fuse therefore lasts more than 0.9 s and at most 1.25 s, and the barrel is already
        // up in the air when it is looked at.
        StepSeconds(0.35f);
        EXPECT_TRUE(near._pIsDead());
        EXPECT_FALSE(far._pIsDead());
        EXPECT_GT(barrel.Object().Position().y, 0.5f);
        Shoot("barrel-blast");

        StepSeconds(4);
        EXPECT_NEAR(barrel.Object().Position().y, 0.4f, 0.6f) << "the wreck lies on the ground";
        Shoot("barrel-wreck");
    });
}

TEST_F(WorldTest, ABarrelAppearsWithItsPhase) {
    Place(R"({"template": "templates/world/Barrel", "position": [4, 0, 4],
              "components": {"ExplosiveBarrel": {"_spawnOnPhase": "THREE"}}},)");
    Play([&] {
        MissionController::SetZombiePhase(eZombiePhase::TWO);
        EXPECT_FALSE(Named("Barrel").IsActiveSelf());
        MissionController::SetZombiePhase(eZombiePhase::THREE);
        // No time is stepped after the change, so the barrel has to appear within the call.
        EXPECT_TRUE(Named("Barrel").IsActiveSelf());
    });
}

TEST_F(WorldTest, ACheckpointAppliesOnceAndOnlyInItsPhase) {
    Place(R"({"template": "templates/world/Checkpoint", "position": [0, 0, 5]},
             {"template": "templates/world/Checkpoint", "position": [0, 0, 15], "components": {"TimeOfDayCheckpoint": {"_data":
                 {"_changeLighting": false, "_activateOnPhase": "TWO", "_changePhaseTo": "ONE"}}}},)");
    Play([&] {
        // The first checkpoint does not answer in phase TWO, so the light stays Day until the
        // second one, which changes no lighting, sets the phase to ONE.
        MissionController::SetZombiePhase(eZombiePhase::TWO);
        JumpTo(0, 5);
        StepSeconds(2);
        EXPECT_TRUE(IsLitAs("Day"));

        JumpTo(0, 15);
        EXPECT_EQ(MissionController::GetZombiePhase(), eZombiePhase::ONE);
        JumpTo(0, 5);
        EXPECT_FALSE(IsLitAs("Dusk")) << "it takes its time";
        StepSeconds(9);
        EXPECT_TRUE(IsLitAs("Dusk"));
        EXPECT_EQ(SaveDataFacade::GetString("ToDm"), "time-dusk");

        // Another lighting is set by hand and the checkpoint is entered afresh. Were it to apply
        // again, two seconds of fading toward Dusk would spoil the match with Night.
        TimeOfDayManager::_pInstance()->SetDefaultLighting(&Moment("Night"));
        JumpTo(0, 0);
        JumpTo(0, 5);
        StepSeconds(2);
        EXPECT_TRUE(IsLitAs("Night"));
    });
}

TEST_F(WorldTest, AStormRainsAndFlashesUntilItIsStopped) {
    Place(R"({"template": "templates/world/RainVolume", "position": [0, 0, 25]},)");
    Play([&] {
        TimeOfDayManager& sky = *TimeOfDayManager::_pInstance();
        sky.SetDefaultLighting(&Moment("Storm"));
        JumpTo(0, 22);
        EXPECT_TRUE(IsEmitting(The<Rain>()));
        EXPECT_TRUE(IsEmitting(The<RainVolume>()));
        EXPECT_TRUE(IsHeard("Rain"));
        // A flash lifts the sun to an intensity of exactly 3, while the storm's own is no more
        // than 1, so waiting for equality catches the flash itself.
        ASSERT_TRUE(StepUntil([] { return Light::Sun()->Intensity() == 3; }));
        Shoot("lightning");

        // Only the rain is told about Day; the lighting remains Storm. No step follows, so the
        // flash must be cut short within the call, and the wait after it runs to its end to show
        // that no other flash comes.
        sky.HandleRain(&Moment("Day"));
        EXPECT_EQ(Light::Sun()->Intensity(), Moment("Storm")._mainLightIntensity);
        EXPECT_FALSE(StepUntil([] { return Light::Sun()->Intensity() > 1; }));
        EXPECT_FALSE(IsEmitting(The<Rain>()));
        EXPECT_FALSE(IsHeard("Rain"));
        JumpTo(0, 0);
        EXPECT_FALSE(IsEmitting(The<RainVolume>()));
    });
}

TEST_F(WorldTest, AFocuserUndoesOnlyItsOwnPause) {
    Place(R"({"template": "templates/world/Focuser", "at": [[0, 0, 5], [0, 0, 15]]},
             {"template": "templates/world/Focuser", "position": [0, 0, 25], "components": {"CameraFocuser": {"_pauseTime": false}}},)");
    Play([&] {
        JumpTo(0, 5);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(Cameras()._pIsFollowCamActive());
        // The time scale is 0 meanwhile, so the focuser has to count its look in unscaled time or
        // it would never end.
        StepSeconds(3);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Cameras()._pIsFollowCamActive());
        JumpTo(0, 0);
        JumpTo(0, 5);
        EXPECT_EQ(Time::Scale(), 1) << "it looks once";

        JumpTo(0, 25);
        // This pause comes from elsewhere. The focuser at 25 does not pause, so when it is done it
        // must leave the scale at 0, and the test lifts it by hand.
        Time::SetScale(0);
        StepSeconds(3);
        EXPECT_EQ(Time::Scale(), 0);
        Time::SetScale(1);

        JumpTo(0, 15);
        // The screen opens while the focuser holds its own pause. The focuser gives the camera
        // back, but time has to stay stopped for the screen.
        ASSERT_TRUE(ScreenHelper::ShowScreen(ScreenSettings::_pInstance(), false));
        StepSeconds(3);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(Cameras()._pIsFollowCamActive());
    });
}

TEST_F(WorldTest, TheViewKeepsItsHeadingAndShakesOnceAtATime) {
    Place("");
    Play([&] {
        ThePlayer().SetCameraTrackerPosition({6, 0, 0});
        StepSeconds(0.2f);
        EXPECT_NEAR(Camera::Main()->Object().Forward().x, 0, 0.001f);

        const CameraNoise& noise = *Cameras()._pFollowCamera()->Noise();
        Cameras().ShakeCamera(2, 0.5f, 5);
        // A second shake during the first is ignored, so the amplitude stays 2 and not 9. The
        // first one also ends within 0.6 s although time is stopped, so its length does not depend
        // on the time scale.
        Cameras().ShakeCamera(9, 9, 9);
        EXPECT_EQ(noise.AmplitudeGain(), 2);
        Time::SetScale(0);
        StepSeconds(0.6f);
        EXPECT_EQ(noise.AmplitudeGain(), 0);
    });
}

TEST_F(WorldTest, WhatIsOutOfViewIsSwitchedOffAndWhatHidesThePlayerOpens) {
    Place(
        R"({"template": "templates/world/Culled", "position": [0, 0, 45], "components": {"CullingGroupMember": {"_objs": ["./Fire"]}},
              "children": [{"name": "Fire"}, {"name": "Prop", "components": {"MeshRenderer": {"_mesh": "models/props/Crate"}}}]},
             {"template": "templates/props/WarehouseWall", "position": [0, 0, 41]},)");
    Play([&] {
        const PropertyBlock& hole = Content::Load<Material>("materials/SeeThrough").Properties();
        const Renderer& prop = *Named("Culled").GetComponentInChildren<Renderer>();
        const SceneObject& fire = *Named("Culled").FindChild("Fire");
        // Things out of view are switched off in two ways: the prop's renderer is disabled, while
        // the fire, listed in _objs, is made inactive as an object.
        EXPECT_FALSE(prop.IsEnabled());
        EXPECT_FALSE(fire.IsActiveSelf());
        EXPECT_EQ(hole.GetFloat(ShaderProperty::Size), 0);

        // This is 0.8 m behind the wall at 41, so the wall covers the player, and near enough to
        // bring the objects at 45 into view.
        JumpTo(0, 41.8f);
        StepSeconds(2);
        EXPECT_TRUE(prop.IsEnabled());
        EXPECT_TRUE(fire.IsActiveSelf());
        EXPECT_EQ(hole.GetFloat(ShaderProperty::Size), 1.5f);
        EXPECT_NEAR(hole.GetVector(ShaderProperty::Position).x, 0.5f, 0.01f);
        Shoot("see-through");
    });
}

TEST_F(WorldTest, TheRoofThatHidesThePlayerOpensBeyondTheWalls) {
    Place(R"({"template": "templates/props/Shed", "position": [0, 0, 10]},)");
    Play([&] {
        const PropertyBlock& hole = Content::Load<Material>("materials/SeeThrough").Properties();
        // Behind the back wall, where the roof rising above it still hides the player, behind a corner under the eaves,
        // and clear of the roof.
        for (const auto& [x, z, size] : {std::tuple{0.f, 12.5f, 1.5f}, {1.7f, 12.2f, 1.5f}, {0.f, 14.5f, 0.f}}) {
            JumpTo(x, z);
            StepSeconds(1);
            EXPECT_EQ(hole.GetFloat(ShaderProperty::Size), size) << x << ", " << z;
        }
        Shoot("roof-see-through");
    });
}

TEST_F(WorldTest, ASurvivorWhoHidesThePlayerOpensAsAWallDoes) {
    Place(R"({"name": "Bystander", "template": "templates/characters/Survivor", "position": [0, 0, -0.4],
              "overrides": {"Trigger": {"active": false}}},)");
    Play([&] {
        const PropertyBlock& hole = Content::Load<Material>("materials/SeeThrough").Properties();
        SceneObject& bystander = Named("Bystander");
        StepSeconds(0.5f);
        EXPECT_EQ(hole.GetFloat(ShaderProperty::Size), 1.5f);
        Shoot("survivor-see-through");
        // The look is compared by address: each mesh has to share the very material whose
        // properties open the hole, or it would stay solid over the player.
        for (const Ref<SkinnedMeshRenderer>& look : bystander.GetComponentsInChildren<SkinnedMeshRenderer>()) {
            EXPECT_EQ(look->SharedMaterial(), &Content::Load<Material>("materials/SeeThrough"))
                << look->Object().Name();
        }

        bystander.SetPosition({3, 0, -0.4f});
        StepSeconds(0.5f);
        EXPECT_EQ(hole.GetFloat(ShaderProperty::Size), 0);
    });
}

TEST_F(WorldTest, AResumedMissionFindsItsWorldAsItWasLeft) {
    Place(R"({"name": "Open", "template": "templates/world/DoorKeycard", "position": [-12, 0, 4]},
             {"name": "Shut", "template": "templates/world/GateKeycard", "position": [12, 0, 4], "overrides": {"Closer": {"active": true}}},
             {"template": "templates/world/PushCrate", "position": [0, 0, 3]},
             {"template": "templates/world/Wood", "position": [0, 0, -5]},
             {"template": "templates/world/MusicCue", "position": [0, 0, -10], "components": {"MusicCue": {"_delay": 0.5}}},
             {"template": "templates/world/Focuser", "position": [0, 0, -15]},
             {"template": "templates/world/Checkpoint", "position": [0, 0, -20],
              "components": {"TimeOfDayCheckpoint": {"_data": "resources/TimeOfDay/Storm"}}},
             {"template": "templates/world/Checkpoint", "position": [0, 0, -25],
              "components": {"TimeOfDayCheckpoint": {"_data": "resources/TimeOfDay/Night"}}},)");
    const auto playOn = [&] {
        WalkAhead(2);
        for (int key = 0; key < 3; ++key) Give("Keycard");
        // A stop's y is used as z. The stops open the door and the gate, go on beyond the gate so
        // that it closes, then reach the wood and the music. Staying 1.2 s outlasts the cue's
        // delay of 0.5 s.
        for (const Vector2 stop : {Vector2{-12, 3}, {12, 3}, {12, 10}, {0, -5}, {0, -10}}) {
            JumpTo(stop.x, stop.y);
            StepSeconds(1.2f);
        }
        EXPECT_TRUE(The<MusicCue>().Object().GetComponent<AudioSource>()->IsPlaying());
        for (const float z : {-15.f, -20.f, -25.f}) {
            JumpTo(0, z);
            StepSeconds(3);
        }
        // The crate's place is kept under a key of the test's own and saved at once, since this
        // launch ends as Killed and the next one has to compare with it.
        SaveDataFacade::SetFloat("crate", The<Pushable>().Object().Position().z);
        SaveDataFacade::Save();
    };
    Play(playOn, Ending::Killed);

    Play([&] {
        EXPECT_NEAR(ThePlayer()._pPosition().z, -25, 0.1f);
        EXPECT_GT(SaveDataFacade::GetFloat("crate"), 4);
        EXPECT_NEAR(The<Pushable>().Object().Position().z, SaveDataFacade::GetFloat("crate"), 0.01f);
        // Three cards were given and two locks opened, so one is left; a lock paid for again on
        // resuming would show here.
        EXPECT_EQ(Carried("Keycard"), 1);
        EXPECT_EQ(Carried("Wood"), 1);
        EXPECT_FALSE(The<Pickup>()._pIsActive());
        EXPECT_FALSE(Scenes::FindComponent<MusicCue>());
        EXPECT_FALSE(Scenes::FindComponent<CameraFocuser>());
        // The last lighting was Night, but the rain that Storm began goes on: the two are restored
        // separately.
        EXPECT_TRUE(IsEmitting(The<Rain>()));
        EXPECT_TRUE(IsHeard("Rain"));

        JumpTo(0, -20);
        StepSeconds(2);
        EXPECT_TRUE(IsLitAs("Night"));

        JumpTo(-12, 2);
        WalkAhead(2);
        EXPECT_GT(ThePlayer()._pPosition().z, 6);
        JumpTo(12, 2);
        // A card is at hand, yet the gate stays shut: once closed behind the team it neither opens
        // nor takes the card.
        WalkAhead(3);
        EXPECT_LT(ThePlayer()._pPosition().z, 4);
        EXPECT_EQ(Carried("Keycard"), 1);

        MissionController::ShutdownMission();
        // Keys are made from where things stood at the start, so the crate is found under 0, 0, 3
        // though it was pushed beyond 4. Shutting the mission down has to remove them.
        for (const char* key : {"ToDm", "DOOR_Field_12_0_4", "PUSHABLE_Field_0_0_3ez", "TODC_Field_0_0_-20"}) {
            EXPECT_FALSE(SaveDataFacade::HasKey(key)) << key;
        }
    });
}

TEST_F(WorldTest, RainThatHasStoppedDoesNotReturnWithTheStormsLighting) {
    Place("");
    Play([&] {
        TimeOfDayManager::_pInstance()->SetDefaultLighting(&Moment("Storm"));
        // Storm lighting starts the rain, and this call stops it without changing the light. The
        // next launch must restore both facts; rain worked out from the lighting alone would begin
        // again.
        TimeOfDayManager::_pInstance()->HandleRain(&Moment("Day"));
    });
    Play([&] {
        EXPECT_TRUE(IsLitAs("Storm"));
        EXPECT_FALSE(MissionController::IsRaining());
    });
}

}  // namespace
