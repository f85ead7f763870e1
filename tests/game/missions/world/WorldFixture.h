#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/overlays/ScreenOverlayMissionLoadout.h"
#include "game/missions/MissionSceneManager.h"
#include "support/GameTest.h"
#include "support/Touches.h"

/// The whole game in a mission on open ground, made of the shipped rig and the objects that a test lists. The player
/// starts at the origin. The mission asks for nine wood, and so goes on.
class WorldFixture : public GameTest {
protected:
    bool StartsByItself() const override { return false; }

    /// A part of a scene's list, with a comma after each entry.
    void Place(std::string_view objects) {
        WriteContent("data/missions/MissionPool.json",
                     R"({"type": "MissionPool", "_missions": ["data/missions/Field"]})");
        WriteContent("data/missions/Field.json", kMission);
        WriteContent("scenes/Field.json", fmt::format(R"({{"objects": [{} {}]}})", objects, kRig));
    }

    /// One launch, which resumes the mission of the last if there is one.
    void Play(const std::function<void()>& body, Ending ending = Ending::Quit) {
        const auto launch = [&] {
            ASSERT_NO_FATAL_FAILURE(EnterMission());
            body();
        };
        Launch(launch, ending);
    }

    static Player& ThePlayer() { return *MissionSceneManager::_pInstance()->_pPlayer(); }
    static Survivor& Companion(int index) {
        return *MissionSceneManager::_pInstance()->_pSurvivorsAssistingOnMission().at(index);
    }
    static SceneObject& Named(std::string_view name) { return *Ref(Scenes::FindObject(name, Inactive::Include)); }
    template <class T>
    static T& The() {
        return *Ref(Scenes::FindComponent<T>(Inactive::Include));
    }
    static bool IsShown(const Component& owner, std::string_view child) {
        return Ref(owner.Object().FindChild(child))->IsActiveInHierarchy();
    }

    static void Give(const std::string& item) { MissionController::AddInventoryItem(&Item(item)); }
    static int Carried(const std::string& item) { return MissionController::GetInventoryItemAmount(Item(item)._pId()); }

    /// Unlike a teleport, this lets the triggers left behind notice as well.
    void JumpTo(float x, float z) {
        ThePlayer().Object().SetPosition({x, 0, z});
        ThePlayer().SetCameraTrackerPosition({x, 0, z});
        StepSeconds(0.1f);
    }

    /// Up the screen, by the left stick.
    void WalkAhead(float seconds) {
        Touches touches;
        touches.KeyDown(Key::W);
        StepSeconds(seconds);
        touches.KeyUp(Key::W);
    }

    /// How many companions a new mission is started with.
    int _teamSize = 0;

private:
    static InventoryItemData& Item(const std::string& name) {
        return Content::Load<InventoryItemData>("data/items/" + name);
    }

    void EnterMission() {
        StartServices();
        if (!MissionController::_pIsMissionActive()) {
            PlayerSession::SetPlayerCharacter(eCharacterType::SCOUT_FEMALE);
            for (int i = 0; i < _teamSize; ++i) {
                PlayerSession::AddSurvivorToHomebase(
                    std::make_shared<CharacterInfo>(eCharacterType::HUNTER_MALE, i, 100));
            }
            MissionController::OnMissionSelected(&Content::Load<Mission>("data/missions/Field"));
            StepSeconds(1);
            ScreenHelper::EndScreenFlow(ScreenOverlayMissionLoadout::_pInstance());
            PlayerSession::OnStartMission(CharacterInfoList(PlayerSession::GetCharacterInfosForHomebase()));
        }
        MissionController::StartMission();
        ASSERT_TRUE(StepUntil([] { return MissionSceneManager::_pIsInitialised(); }));
        StepSeconds(1);
    }

    static constexpr char kMission[] = R"({"type": "Mission", "_id": "field", "_scene": "Field", "_missionSteps": [
        {"_objectives": [{"_objectiveText": "Find wood", "_type": "GATHER_RESOURCES", "_resources": ["WOOD", 9]}]}]})";

    static constexpr char kRig[] = R"(
        {"template": "templates/props/Ground"},
        {"template": "templates/world/MissionRig", "overrides": {
            "Navigation": {"components": {"NavMeshSurface": {"_size": [40, 20, 60]}}}}})";
};
