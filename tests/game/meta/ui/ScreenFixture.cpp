/*
 * Sets up a small game for screen tests, with its own mission pool and scenes, and gives the tests
 * ways to move through it and read it. GoHome must come before StartMission, which goes through
 * OpenLoadout to reach a running mission. Screen and Part look up live objects by name, Texts
 * reads what they show, and Press taps them through the simulated hands.
 */
#include "game/meta/ui/ScreenFixture.h"

#include <fmt/format.h>

#include "app/startup/Facades.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/ui/Label.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/homebase/FrontEndController.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/tutorial/FtueController.h"
#include "presentation/screens/ScreenFacade.h"

namespace {

// OpenLoadout presses the first mission card, which is timber's although the tutorial entry comes
// first here, and HudTest reads timber's objectives back word for word. The pool also holds a
// null, so whatever reads the list has to cope with a gap.
constexpr char kMissions[] = R"({"type": "MissionPool", "_missions": [
  {"_id": "tutorial", "_name": "Tutorial", "_isFtue": true},
  {"_id": "timber", "_name": "Timber Run", "_scene": "Arena", "_xpCompleteBonus": 150,
   "_description": "The walls need mending, and the old sawmill still has stock.",
   "_missionSprite": "sprites/missions/Yard", "_missionSteps": [
    {"_objectives": [{"_objectiveText": "Find wood", "_type": "GATHER_RESOURCES", "_resources": ["WOOD", 3]},
                     {"_objectiveText": "Rescue the workers", "_type": "RESCUE", "_numSurvivors": 2}]},
    {"_objectives": [{"_objectiveText": "Search the warehouse", "_type": "REACH_LOCATION", "_location": "WAREHOUSE"}]},
    {"_objectives": [{"_objectiveText": "Get home", "_type": "REACH_LOCATION", "_location": "HOME_BASE"}]}]},
  null,
  {"_id": "clinic", "_name": "House Call", "_category": "STORY", "_missionSprite": "sprites/missions/Clinic",
   "_description": "Someone is still on the radio at the clinic. Bring them back, with all the meds that you can carry."},
  {"_id": "depot", "_name": "Night Shift", "_category": "STORY", "_missionSprite": "sprites/missions/Depot"},
  {"_id": "locked", "_name": "The Pass", "_category": "STORY", "_missionSprite": "sprites/missions/Locked",
   "_isLocked": true}]})";

// The text ends in a comma because SceneWith puts a scene's own objects right after it; those must
// start with an object and end without a comma.
constexpr char kStage[] = R"(
  {"template": "templates/lighting/Day"},
  {"template": "templates/props/Ground"},
  {"name": "Paths", "components": {"NavMeshSurface": {"_size": [24, 8, 24], "_area": 3}}},
  {"name": "Camera", "tag": "MainCamera", "position": [0, 14, -11], "rotation": [52, 0, 0],
   "components": {"Camera": {"_fieldOfView": 45}}},)";

constexpr char kHome[] = R"(
  {"name": "Manager", "components": {"HomeBaseManager": {}}},
  {"name": "Walls", "components": {"HomeBaseArea": {"_data": "data/areas/Walls", "_upgrades": [null, null, null, null]}}},
  {"name": "Power", "components": {"HomeBaseArea": {"_data": "data/areas/Power"}}})";

constexpr char kArena[] = R"(
  {"name": "Manager", "components": {
    "MissionSceneManager": {}, "InitialisationProxy": {"_targetScript": ".:MissionSceneManager"}}})";

constexpr char kStand[] = R"({"name": "Manager", "components": {"CharacterSelectManager": {}}})";

std::string SceneWith(const char* objects) { return fmt::format(R"({{"objects": [{}{}]}})", kStage, objects); }

}  // namespace

// Content is written before the services start, and the session and tutorial calls come after.
// Completing all tutorial modules keeps the tutorial from running in the screens under test.
void ScreenFixture::SetUp() {
    GameTest::SetUp();
    WriteContent("data/missions/MissionPool.json", kMissions);
    WriteContent("scenes/HomeBase.json", SceneWith(kHome));
    WriteContent("scenes/Arena.json", SceneWith(kArena));
    WriteContent("scenes/CharacterSelect.json", SceneWith(kStand));
    StartServices();
    PlayerSession::SetPlayerCharacter(eCharacterType::SHERIFF_MALE);
    FtueController::CompleteAll();
    _hands.emplace();
}

void ScreenFixture::TearDown() {
    _hands.reset();
    GameTest::TearDown();
}

// Gives the survivors the character types 0, 1, 2 and so on, and adds them before the scene is
// loaded. With 0 nobody is added.
void ScreenFixture::GoHome(int survivors) {
    for (int look = 0; look < survivors; ++look) {
        PlayerSession::AddSurvivorToHomebase(std::make_shared<CharacterInfo>(eCharacterType{look}, 0, 100));
    }
    FrontEndController::LoadScene("HomeBase");
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "ScreenHomeBase"; }));
}

void ScreenFixture::OpenLoadout() {
    // Needs the home base scene, where the manager exists. The steps let the screen come up before
    // its first card is pressed.
    HomeBaseManager::_pInstance()->ShowMissionSelectScreen();
    StepSeconds(0.4f);
    Press(Part("ScreenMissionSelect", "Missions").Child(0));
}

// Needs at least as many survivors at home as companions, since it presses the cards from 0
// upwards.
void ScreenFixture::StartMission(int companions) {
    OpenLoadout();
    for (int card = 0; card < companions; ++card) Press(Part("ScreenOverlayMissionLoadout", "Survivors").Child(card));
    Press("ScreenOverlayMissionLoadout", "Start");
    ASSERT_TRUE(StepUntil([] { return CurrentScreen() == "ScreenMission"; }));
}

ScreenBase& ScreenFixture::Screen(std::string_view name) {
    return *Ref(Facades<ScreenFacade>::Instance()->FindScreen(name));
}

// An empty name stands for no current screen, so a wait can go on asking while there is none.
std::string ScreenFixture::CurrentScreen() {
    const ScreenBase* screen = Facades<ScreenFacade>::Instance()->_pCurrentScreen();
    return screen ? screen->Name() : "";
}

// The first name is looked for at any depth, the rest as a path below it: Round13/Full finds
// Round13 anywhere in the screen and then its Full. Without a slash, the whole path is the first
// name.
SceneObject& ScreenFixture::Part(std::string_view screen, std::string_view path) {
    const size_t slash = path.find('/');
    SceneObject* part = Screen(screen).Object().FindDescendant(path.substr(0, slash));
    if (part && slash != path.npos) part = part->FindChild(path.substr(slash + 1));
    if (!part) throw ArgumentError(std::string(screen) + " has no " + std::string(path));
    return *part;
}

std::vector<std::string> ScreenFixture::Texts(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Label* label : object.GetComponentsInChildren<Label>()) {
        if (label->IsActiveAndEnabled() && !label->GetText().empty()) texts.push_back(label->GetText());
    }
    return texts;
}

InventoryItemData* ScreenFixture::Item(const std::string& name) {
    return &Content::Load<InventoryItemData>("data/items/" + name);
}

// The wait gives the tap's effect, such as a change of screen, time to play out before the next
// press.
void ScreenFixture::Press(const SceneObject& button) {
    _hands->Tap(button);
    StepSeconds(0.6f);
}
