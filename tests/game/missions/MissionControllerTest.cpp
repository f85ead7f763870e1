/*
 * Follows missions from being chosen to their end, with the process closed or killed on the way,
 * and checks what the next start makes of the saved record. Each Play is one run of the game, and
 * the runs of a test share a store, so a later run sees what an earlier one left there. Begin
 * chooses a mission and enters its scene, while Resume expects the launch to have loaded one
 * already and only enters the scene. Between runs, Store replaces records to imitate damaged or
 * differently written ones. The controller's events are turned into a list of words, so that their
 * order can be compared as a whole.
 */
#include "game/missions/MissionController.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "game/ProgressFixture.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/analytics/ProjectAnalyticFacade.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionSceneManager.h"
#include "savedata/SaveDataFacade.h"
#include "services/analytics/AnalyticsFacade.h"
#include "support/NewerFields.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Controller = MissionController;

/// Like the time of day, it leaves its key alone while it has nothing to store.
struct Latch : Component, Controller::IMissionSaveable {
    void Load() override { isShut = SaveDataFacade::GetBool("LATCH"); }
    // An open latch does not write false, so a true left by an earlier run stays in the store
    // until DeleteSaveData removes it.
    void Save() override {
        if (isShut) SaveDataFacade::SetBool("LATCH", true);
    }
    void DeleteSaveData() override { SaveDataFacade::DeleteKey("LATCH"); }

    bool isShut = false;
};

class Missions : public ProgressFixture {
protected:
    // The companion joins the home base and the team before the mission is selected. The whole
    // home base list goes along, including survivors left there by earlier runs.
    void Choose(const std::string& id, bool withCompanion = false) {
        if (withCompanion) {
            PlayerSession::AddSurvivorToHomebase(std::make_shared<CharacterInfo>(eCharacterType::NUN_FEMALE, 0, 80.0f));
            PlayerSession::OnStartMission(PlayerSession::GetCharacterInfosForHomebase());
        }
        Controller::OnMissionSelected(FindMission(id));
        Controller::StartMission();
    }

    // The latch is made before the scene manager, so that it is there to be loaded while the scene
    // initialises. Initialising takes several steps and is polled until it reports that it has
    // finished.
    void EnterScene() {
        _latch = &Make<Latch>();
        _scene = &Make<MissionSceneManager>();
        _scene->OnStartInitialising();
        ASSERT_TRUE(StepUntil([&] { return _scene->OnUpdateInitialising() == InitialisationState::FINISHED; }));
    }

    void Begin(const std::string& id, bool withCompanion = false) {
        Choose(id, withCompanion);
        EnterScene();
    }

    // Unlike Choose, this selects nothing: the launch must already have restored the mission from
    // its record, which is checked first.
    void Resume() {
        ASSERT_TRUE(Controller::_pIsMissionActive());
        Controller::StartMission();
        EnterScene();
    }

    static void Collect(std::initializer_list<const char*> items) {
        for (const char* item : items) Controller::AddInventoryItem(Item(item));
    }

    // Meets the whole first step of "haul", 2 wood, 1 metal and the warehouse, so that only
    // reaching the home base remains.
    static void FinishFirstStep() {
        Collect({"Wood", "Wood", "Metal"});
        Controller::OnPlayerReachedLocation(eLocation::WAREHOUSE);
    }

    // Counts what has arrived at the home base, not what is carried on the mission, so it stays at
    // 0 until a mission pays out.
    static int HomeWood() { return PlayerSession::GetInventoryResourceAmount(eResourceType::WOOD); }

    /// An objective shows as its resource, or as its location.
    void RecordEvents() {
        Controller::_OnObjectiveComplete.Subscribe([this](const Controller::Objective& objective) {
            const bool isPlace = objective._type == eMissionType::REACH_LOCATION;
            _events.push_back(isPlace ? EnumName(objective._location) : EnumName(objective._resources._resourceType));
        });
        // Subscribe before Begin or Resume, as the first "start" is raised while the mission gets
        // going and would otherwise be missed.
        Controller::_OnMissionStepStart.Subscribe([this](auto&) { _events.push_back("start"); });
        Controller::_OnMissionStepComplete.Subscribe([this](auto&) { _events.push_back("step"); });
        Controller::_OnZombiePhaseChanged.Subscribe([this](eZombiePhase phase) { _events.push_back(EnumName(phase)); });
        Controller::_OnMissionComplete.Subscribe([this] { _events.push_back("complete"); });
        Controller::_OnMissionEnd.Subscribe([this] { _events.push_back("end"); });
    }

    void ExpectNoMission() {
        EXPECT_FALSE(Controller::_pIsMissionActive());
        EXPECT_THAT(Stored("McMpSk"), testing::Not(HasSubstr("haul")));
        EXPECT_THAT(PlayerSession::GetCharacterInfosForMission(), IsEmpty());
    }

    Ref<Latch> _latch;
    Ref<MissionSceneManager> _scene;
    std::vector<std::string> _events;
};

TEST_F(Missions, ObjectivesLeadThroughTheStepsToTheRewards) {
    Play([&] {
        RecordEvents();
        Begin("haul");
        _latch->isShut = true;
        // The home base belongs to the second step, so reaching it now must not count. Nor may the
        // second arrival at the warehouse, or the keycard, which nobody asked for.
        Controller::OnPlayerReachedLocation(eLocation::HOME_BASE);
        Controller::OnPlayerReachedLocation(eLocation::WAREHOUSE);
        Controller::OnPlayerReachedLocation(eLocation::WAREHOUSE);
        Collect({"Wood", "Keycard", "Metal", "Wood"});
        Controller::OnPlayerReachedLocation(eLocation::HOME_BASE);
        Step();

        // WOOD follows METAL because it takes the second wood to meet it. The zombie phase changes
        // between the two steps, and the second step needs nothing but the home base.
        EXPECT_THAT(_events, ElementsAre("start", "WAREHOUSE", "METAL", "WOOD", "step", "TWO", "start", "HOME_BASE",
                                         "step", "complete", "end"));
        EXPECT_EQ(HomeWood(), 2);
        EXPECT_EQ(Controller::_pMissionXpBonus(), 70);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(HomeBaseManager::_pPlayMissionCompleteCutscene());
        // Completing has to clear the mission's own keys and those of the saveables in the scene,
        // or the next run would load them.
        for (const char* key : {"McMpSk", "McDoSk", "LATCH"}) EXPECT_FALSE(_engine->Store().HasKey(key)) << key;
    });
}

TEST_F(Missions, RescuesCountAcrossObjectivesAndJoinTheHomeBase) {
    Play([&] {
        Begin("rescue", true);
        ASSERT_EQ(_scene->_pSurvivorsAssistingOnMission().size(), 1u);
        // Before each rescue the mission must still be running, with the companion and those
        // rescued so far on the list: 1, 2, then 3. The third rescue ends it.
        for (int rescued = 0; rescued < 3; ++rescued) {
            EXPECT_TRUE(Controller::_pIsMissionActive());
            EXPECT_EQ(std::ssize(Controller::GetSurvivorsOnMissionInfo()), 1 + rescued);
            Controller::OnSuvivorRescued(Spawn(R"({"template": "templates/test/Survivor"})").GetComponent<Survivor>());
        }
        ExpectNoMission();
        EXPECT_EQ(PlayerSession::GetCharacterInfosForHomebase().back()->_id, 3);
    });
}

TEST_F(Missions, AKilledRunResumesWithTheObjectivesThatWereReallyDone) {
    Play(
        [&] {
            Begin("haul", true);
            _scene->_pPlayer()->TeleportToPositionAndRotation({3, 0, 4}, std::nullopt, true);
            StepSeconds(1);
            Controller::AddSurvivorAmmoClip(0, 2);
            Collect({"Metal"});
            // What a pickup does once it has made its report.
            Controller::AddCompletedInteractable("304");
            _latch->isShut = true;
            Step();
        },
        Ending::Killed);
    // Killed again while the scene loads.
    Play(
        [&] {
            Controller::StartMission();
            Step();
        },
        Ending::Killed);
    Play([&] {
        RecordEvents();
        Resume();
        // Only METAL is reported as done, although WOOD comes before it in the step. The record
        // therefore has to keep which objectives were met, as a mere count of one would restore
        // WOOD.
        EXPECT_THAT(_events, ElementsAre("start", "METAL"));
        EXPECT_EQ(Controller::GetInventoryItemAmount("item-metal"), 1);
        EXPECT_TRUE(Controller::IsInteractableComplete("304"));
        EXPECT_TRUE(_latch->isShut);
        EXPECT_EQ(_scene->_pPlayer()->_pPosition().z, 4);
        EXPECT_EQ(Controller::GetNumSurvivorAmmoClips(0), 2);
    });
}

TEST_F(Missions, WithoutAUsableListAResumeGoesByTheCount) {
    // The lists name an objective twice, name one the step does not have, hold fewer entries than
    // the count, or cannot be parsed. The count of 2 then decides, and the first two objectives in
    // order are taken as done.
    for (const char* list : {"", "[2,2]", "[1,7]", "[2]", "?"}) {
        Store("McMpSk", R"({"_missionId":"haul","_objectiveIndex":2})");
        Store("McDoSk", list);
        Play([&] {
            RecordEvents();
            Resume();
            EXPECT_THAT(_events, ElementsAre("start", "WOOD", "METAL")) << list;
        });
    }
}

TEST_F(Missions, RewardsArriveOnceWhereverTheProcessDies) {
    struct Killed {};
    // Saves before dying, so that whatever half-finished state exists at that moment really
    // reaches the store. The parameter pack lets one callable serve events with different
    // arguments.
    const auto flushAndDie = [](auto&&...) {
        SaveDataFacade::Save();
        throw Killed();
    };
    const std::function<void()> kills[] = {
        [&] { Controller::_OnObjectiveComplete.Subscribe(flushAndDie); },
        [&] { Controller::_OnMissionStepComplete.Subscribe(flushAndDie); },
        [&] { Controller::_OnMissionComplete.Subscribe(flushAndDie); },
        [&] { Controller::_OnMissionEnd.Subscribe([] { throw Killed(); }); },
    };
    for (const auto& armKill : kills) {
        Launch([] { SaveDataFacade::DeleteAll(); });
        Play(
            [&] {
                Begin("haul", true);
                FinishFirstStep();
                Step();
                // Armed only now, because the first step raises objective and step events too and
                // would set the kill off early.
                armKill();
                EXPECT_THROW(Controller::OnPlayerReachedLocation(eLocation::HOME_BASE), Killed);
            },
            Ending::Killed);
        Play(
            [&] {
                // Depending on where the run died, the mission is either over or still active. If
                // it is resumed, it has to finish from its record, as nobody reports reaching the
                // home base again.
                if (Controller::_pIsMissionActive()) Resume();
                Controller::AwardMissionXpBonus();
                Step();
            },
            Ending::Killed);
        Play([&] {
            // The bonus is asked for a second time, in a new run. Paying it twice would give 140
            // XP instead of 70, and repeating the delivery would bring home 4 wood instead of 2.
            Controller::AwardMissionXpBonus();
            ExpectNoMission();
            EXPECT_EQ(HomeWood(), 2);
            EXPECT_EQ(PlayerSession::GetPlayerXp(), 70);
            EXPECT_EQ(PlayerSession::_pPlayerLevel(), 1);
        });
    }
}

TEST_F(Missions, ANewRunNeverLoadsWhatAnAbandonedOneLeft) {
    // The second pass is killed before there is a scene, so leaving out the old key must not
    // depend on the first run having reached its saveables.
    for (const bool reachesScene : {true, false}) {
        Launch([] { SaveDataFacade::SetBool("LATCH", true); });
        Play(
            [&] {
                Choose("haul");
                if (reachesScene) EnterScene();
                Step();
            },
            Ending::Killed);
        Play([&] {
            Resume();
            EXPECT_FALSE(_latch->isShut) << reachesScene;
        });
    }
}

TEST_F(Missions, TheDeadCompleteNothingAndResumeNothing) {
    Play([&] {
        Begin("haul", true);
        FinishFirstStep();
        Controller::OnMissionFail();
        // Without the failure this would complete the mission, since everything else is done. The
        // 2 wood already gathered must not come home either.
        Controller::OnPlayerReachedLocation(eLocation::HOME_BASE);
        EXPECT_FALSE(Controller::_pIsMissionComplete());
    });
    Play([&] {
        ExpectNoMission();
        EXPECT_EQ(HomeWood(), 0);
    });
}

TEST_F(Missions, AnUnusableRecordIsDroppedWithItsTeam) {
    // A text cut short, a step past the last one, an objective past the end of its step, a
    // negative index, a phase that does not fit and an unknown mission. The first is logged as
    // unreadable, the others may be reported as fitting no mission.
    for (const char* text : {R"({"_missionId":"haul")", R"({"_missionId":"haul","_stepIndex":2})",
                             R"({"_missionId":"haul","_stepIndex":1,"_objectiveIndex":2})",
                             R"({"_missionId":"haul","_objectiveIndex":-1})",
                             R"({"_missionId":"haul","_zombiePhase":7})", R"({"_missionId":"gone"})"}) {
        Play([&] { Choose("haul", true); });
        Store("McMpSk", text);
        Play([&] {
            EXPECT_TRUE(_log.TakeError("unreadable") || _log.Take(LogKind::Warning, "fits no mission")) << text;
            ExpectNoMission();
            EXPECT_EQ(Stored("McMpSk"), "");
        });
    }
}

TEST_F(Missions, AnUnreadableOrForeignRecordIsKeptAsideAndItsTeamComesHome) {
    const std::vector<std::string> texts = {R"({"_missionId":"haul")", "{}", R"({"asd":"sdf"})", "\xEF\xBB\xBF{}"};
    for (const std::string& text : texts) {
        Play([&] { Choose("haul", true); });
        Store("McMpSk", text);
        Play([&] {
            EXPECT_TRUE(_log.TakeError("unreadable")) << text;
            ExpectNoMission();
        });
    }
    Play([&] {
        for (size_t i = 0; i < texts.size(); ++i) {
            // The keys are numbered from the second text on: _Unreadable, _Unreadable2,
            // _Unreadable3, _Unreadable4. Each text needs a key of its own, or a later one would
            // overwrite what was kept before.
            EXPECT_EQ(Stored("McMpSk_Unreadable" + (i == 0 ? "" : std::to_string(i + 1))), texts[i]);
        }
    });
}

TEST_F(Missions, AResumedRecordKeepsTheFieldsOfANewerVersionInPlace) {
    Play([&] {
        Begin("rescue", true);
        // A rescued survivor gives the record a nested entry, so that unknown fields can be tried
        // inside a list and not just at the top level.
        Controller::OnSuvivorRescued(Spawn(R"({"template": "templates/test/Survivor"})").GetComponent<Survivor>());
        Collect({"Wood"});
    });
    const Json newer = NewerFields::AddTo(Json::parse(KeyValueStore(DataPath() / "save.sqlite3").GetString("McMpSk")));
    // Makes sure that a field really went into the nested entry; otherwise the final comparison
    // could hold without ever testing it.
    ASSERT_THAT(NewerFields::Find(newer), testing::Contains("/_rescuedSurvivorInfo/0 after _character"));
    Store("McMpSk", newer.dump());
    Play([&] {
        Resume();
        // Progress after resuming makes the game write the record anew. The last run then compares
        // the extra fields together with their places.
        Collect({"Wood", "Metal"});
    });
    Play([&] { EXPECT_EQ(NewerFields::Find(Json::parse(Stored("McMpSk"))), NewerFields::Find(newer)); });
}

TEST_F(Missions, WithoutAPoolTheJobFinishesAndLeavesTheRecordAlone) {
    Play([&] { Begin("haul"); });
    // The controller finishes its job without an active mission, yet must not take that as a
    // reason to delete the record. The next normal run proves this by finding the mission active.
    const auto startWithoutPool = [&] {
        Controller& controller = Make<Controller>();
        controller.OnStartInitialising();
        EXPECT_EQ(controller.OnUpdateInitialising(), InitialisationState::FINISHED);
        EXPECT_FALSE(Controller::_pIsMissionActive());
    };
    Launch(startWithoutPool);
    Play([&] { EXPECT_TRUE(Controller::_pIsMissionActive()); });
}

TEST_F(Missions, ASceneWithoutAPlayerFinishesItsJobAndQuits) {
    // Replaces the game data and the scene with ones that bring no player. Initialising must still
    // report that it has finished, or the loading would wait forever; the scene is then left,
    // which empties `_scene`.
    WriteContent("data/test/Game.json", R"({"type": "GameData"})");
    WriteContent("scenes/HomeBase.json", R"({"objects": []})");
    Play([&] {
        Begin("haul", true);
        EXPECT_TRUE(_log.TakeError("cannot start without a player"));
        ExpectNoMission();
        EXPECT_TRUE(StepUntil([&] { return !_scene; }));
    });
}

TEST_F(Missions, LevelEventsGoOutOnceForEachRecordWithThePlayTimeOfTheLastClose) {
    const auto startAnalytics = [&] {
        ProjectAnalyticFacade::Init();
        Spawn(R"({"components": {"AnalyticsFacade": {"_mainEventSystems": ["."]}, "AnalyticsSystem_ByteBrew": {}}})")
            .GetComponent<AnalyticsFacade>()
            ->OnStartInitialising();
    };
    Play([&] {
        startAnalytics();
        Begin("haul");
        Controller::OnShotFired();
        StepSeconds(2);
    });
    Play([&] {
        startAnalytics();
        // The 2 seconds played before the first run closed have to be read back in this one.
        EXPECT_NEAR(ProjectAnalyticFacade::_pPlayTimeInSeconds(), 2, 0.2);
        Resume();
        Controller::OnMissionFail();
    });

    std::vector<std::string> calls;
    std::ifstream journal(DataPath() / "analytics.jsonl");
    for (std::string line; std::getline(journal, line);) {
        // Both runs initialise the analytics, and those lines are left out. Four calls remain, two
        // for the start and two for the failure, so resuming adds none. The shot fired in the
        // first run still counts in the second.
        if (line.find("initialise") == std::string::npos) calls.push_back(line);
    }
    EXPECT_THAT(
        calls,
        ElementsAre(HasSubstr(R"("status":0,"environment":"Tarnwick","stage":"Haul","value":0.0)"),
                    HasSubstr(R"("name":"level_start","value":"level=Haul;game_time=0;")"), HasSubstr(R"("status":2)"),
                    HasSubstr("ammo_boxes=0;shots_fired=1;zombies_kills=0;ai_dies=0;ai_zombie_kills=0;no_ammo=0;")));
}

}  // namespace
