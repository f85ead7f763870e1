#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/Zombie.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/dialogue/DialogueSpeechBubble.h"
#include "game/meta/dialogue/GameEventListener.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/meta/tutorial/InitialFtueSceneManager.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/ExplosiveBarrel.h"
#include "play/PlayTest.h"
#include "savedata/SaveDataFacade.h"

namespace {

struct Kills {
    int byPlayer = 0;
    int byTeam = 0;
};

/// As the mission's record counts them. A barrel that the player set off counts as the player's.
Kills KillsSoFar() {
    MissionController::SaveMissionProgress();
    const Json record = Json::parse(SaveDataFacade::GetString(MissionController::MISSION_PROGRESS_SAVE_KEY));
    return {record["_numZombieKills"].get<int>(), record["_numAiZombieKills"].get<int>()};
}

const ZombieSpawner* GateWave() {
    const MissionSceneManager* scene = MissionSceneManager::_pInstance();
    if (!scene) return nullptr;
    for (const ZombieSpawner* spawner : scene->_pZombieSpawners()) {
        if (spawner && spawner->_pId() == "ftue-gate") return spawner;
    }
    return nullptr;
}

/// How far ahead of the player, in metres, a speaker may stand before a bubble of two lines over her is held down by
/// the screen's top margin onto the player below her. The tutorial's camera looks up the scene's z axis.
constexpr float kMostLeadOfATwoLineSpeaker = 1.8f;
/// Where a barrel's zombies stand to be caught by its blast, in metres.
constexpr float kBarrelReach = 6;
/// From the camp gate, in metres, within which it is in plain view.
constexpr float kGateInSight = 12;

const Player& ThePlayer() { return *MissionSceneManager::_pInstance()->_pPlayer(); }

const Label& TextOf(const DialogueHandler& speaker) {
    return *speaker._pSpeechBubble()->Object().FindDescendant("Text")->GetComponent<Label>();
}

int LinesIn(const DialogueHandler& speaker) {
    const Label& text = TextOf(speaker);
    // The bubble fits itself to a new line in the frames that follow, while the line is typed out.
    if (text.VisibleCharacters() < text.CharacterCount()) return 0;
    return text.TextBounds().height > 1.5f * text.FontSize() ? 2 : 1;
}

const DialogueHandler* Speaking(std::string_view id) {
    const DialogueHandler* handler = DialogueEntry::GetHandlerById(id);
    const DialogueSpeechBubble* bubble = handler ? handler->_pSpeechBubble() : nullptr;
    return bubble && bubble->Object().IsActiveInHierarchy() ? handler : nullptr;
}

Vector3 NearestBarrel(Vector3 to) {
    const auto barrels = Scenes::FindComponents<ExplosiveBarrel>(Inactive::Include);
    const auto distance = [&](const Ref<ExplosiveBarrel>& barrel) {
        return Vector3::Distance(barrel->Object().Position(), to);
    };
    return (*std::ranges::min_element(barrels, {}, distance))->Object().Position();
}

bool IsAnyZombieAt(Vector3 place) {
    return std::ranges::any_of(Zombie::_pAllZombies(), [&](const Zombie* zombie) {
        return zombie && !zombie->_pIsDead() && zombie->Object().IsActiveInHierarchy() &&
               Vector3::Distance(zombie->_pPosition(), place) <= kBarrelReach;
    });
}

/// What a newcomer sees at the moments that show the way: who speaks, what a line points at, where the next fight is.
struct WayWatch {
    /// Those of the driver's lines that would stand over the player.
    std::set<std::string> driverLinesOverThePlayer;
    std::map<std::string, bool> isBarrelLineWithItsZombies{{"Mechanic", false}, {"Camper", false}};
    float gateDistanceWhenLed = Math::kMaxFloat;
    /// The camper's lines at the gate that the player could read whole before the mission ended.
    std::set<std::string> welcomeLinesRead;
    /// The driver's line on show as her clip is handed over.
    std::string lineAsTheClipCame;

    void Look() {
        if (const DialogueHandler* driver = Speaking("Driver")) {
            const float lead = driver->_pOwner()->_pPosition().z - ThePlayer()._pPosition().z;
            if (lead > kMostLeadOfATwoLineSpeaker && LinesIn(*driver) > 1) {
                driverLinesOverThePlayer.insert(
                    driver->_pSpeechBubble()->Object().FindDescendant("Text")->GetComponent<Label>()->GetText());
            }
        }
        for (auto& [id, isSeen] : isBarrelLineWithItsZombies) {
            const DialogueHandler* speaker = Speaking(id);
            if (speaker && IsAnyZombieAt(NearestBarrel(speaker->_pOwner()->_pPosition()))) isSeen = true;
        }
        if (const DialogueHandler* camper = Speaking("CamperHome");
            camper && !MissionController::_pIsMissionComplete()) {
            const Label& text = *camper->_pSpeechBubble()->Object().FindDescendant("Text")->GetComponent<Label>();
            if (text.VisibleCharacters() == text.CharacterCount()) welcomeLinesRead.insert(text.GetText());
        }
        if (gateDistanceWhenLed == Math::kMaxFloat &&
            FtueController::IsModuleComplete(FtueController::eModuleType::REACH_HOME_BASE)) {
            gateDistanceWhenLed =
                Vector3::Distance(Scenes::FindObject("Camp gate")->Position(), ThePlayer()._pPosition());
        }
    }
};

/// Each line of the tutorial shows where its words are true: over the one who speaks, while the zombies it speaks of
/// stand at the barrel, the clip as it is handed over, and the camp's beacon in sight of the gate that is to be held
/// next. The way in to the fire is not a silent one: the camper calls the player in before the mission ends.
TEST_F(PlayTest, TheTutorialsLinesAndWayShowWhereTheyMeanIt) {
    const auto play = [&] {
        Bot bot(WholeGame());
        ASSERT_TRUE(Play(bot, [] {
            return IsIn("MissionFtue") && MissionSceneManager::_pInstance() &&
                   MissionSceneManager::_pInstance()->_pPlayer();
        }));
        WayWatch watch;
        Content::Load<GameEventListener>("data/events/GiveAmmoListener")._OnInvoked.Subscribe([&] {
            watch.lineAsTheClipCame = TextOf(*DialogueEntry::GetHandlerById("Driver")).GetText();
        });
        ASSERT_TRUE(Play(bot, [&] {
            watch.Look();
            return MissionController::_pIsMissionComplete();
        }));

        EXPECT_THAT(watch.welcomeLinesRead, testing::Not(testing::IsEmpty())) << "The mission ended without a word.";
        EXPECT_THAT(watch.driverLinesOverThePlayer, testing::IsEmpty()) << "The driver spoke from up the screen.";
        EXPECT_THAT(watch.lineAsTheClipCame, testing::HasSubstr("CLIP")) << "The clip came on another line.";
        for (const auto& [id, isSeen] : watch.isBarrelLineWithItsZombies) {
            EXPECT_TRUE(isSeen) << id << " spoke of the barrel while no zombie stood at it.";
        }
        EXPECT_LE(watch.gateDistanceWhenLed, kGateInSight);
    };
    Launch(play, Ending::Killed);
}

/// A survivor who is still waiting when the first zombie comes stops calling for help and only stands there, so the
/// shipped tutorial must bring the player to the bus driver before it lets any zombie loose.
TEST_F(PlayTest, TheTutorialsFirstSurvivorIsMetBeforeItsFirstZombie) {
    const auto play = [&] {
        Bot bot(WholeGame());
        ASSERT_TRUE(Play(bot, [] { return IsIn("MissionFtue") && !Zombie::_pAllZombies().empty(); }));
        const Survivor* driver = InitialFtueSceneManager::_pInstance()->_pSurvivor();
        ASSERT_NE(driver, nullptr);
        EXPECT_TRUE(driver->_pHasBeenRescuedOnMission());
        EXPECT_EQ(MissionController::GetNumSurvivorsRescued(), 1);
    };
    Launch(play, Ending::Killed);
}

/// Nobody can be hurt in the tutorial, so a team that shoots as well as the player would leave the last wave at the
/// gate to them. Even one who never aims, and only stands at the gate, must do most of the killing there.
TEST_F(PlayTest, TheTutorialsLastWaveIsTheFightOfANewcomerWhoNeverAims) {
    const auto play = [&] {
        Agenda agenda = WholeGame();
        agenda.isNovice = true;
        Bot bot(agenda);
        const auto isRaised = [] {
            return IsIn("MissionFtue") && GateWave() && !GateWave()->_pSpawnedZombies().empty();
        };
        ASSERT_TRUE(Play(bot, isRaised));
        const Kills before = KillsSoFar();
        ASSERT_TRUE(Play(bot, [] { return MissionController::GetZombiePhase() == eZombiePhase::THREE; }));
        const Kills after = KillsSoFar();

        EXPECT_EQ(GateWave()->_pNumKilled(), GateWave()->_pTotalToSpawn()) << "The wave ended before its last zombie.";
        const int byTeam = after.byTeam - before.byTeam;
        EXPECT_GE(after.byPlayer - before.byPlayer, 4 * byTeam) << "The team killed " << byTeam;
    };
    Launch(play, Ending::Killed);
}

}  // namespace
