/*
 * Drives the debug menu the way a player does, with fingers and keys, and judges it by the labels
 * and text of the page on top. Open shows the menu with a key. Press then walks a path of labels,
 * tapping the middle of each button, and Labels and Info read whatever page that leads to. In
 * these paths "..." goes up one menu level, out of the menu from the root, while "<--" steps back
 * inside the value browser. The state shared between the helpers is the menu's own page stack, so
 * each path starts from where the last one ended.
 */
#include <thread>

#include "debug/DebugTools.h"
#include "debug/draw/DebugDraw.h"
#include "debug/draw/DebugFloatingText.h"
#include "debug/draw/DrawArrow.h"
#include "debug/draw/MainProfiler.h"
#include "debug/gui/Gui.h"
#include "debug/logs/DebugLogPopup.h"
#include "debug/menu/KorviDebugMenuButton.h"
#include "debug/menu/KorviDebugMenuManager.h"
#include "debug/menu/assets/AssetLogger.h"
#include "debug/menu/pages/DeviceAnalyser.h"
#include "engine/content/Content.h"
#include "engine/core/Display.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "foundation/misc/BooleanStateRequests.h"
#include "game/meta/tutorial/FtueController.h"
#include "presentation/ui/UIInputBlocker.h"
#include "support/GameTest.h"
#include "support/Touches.h"

using KorviEngine::DebugTools::DebugLogPopup;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Sits inside Specimen to put a secret one level down: the browser test expects the id in clear
// and the token as [hidden].
struct Account {
    static void Describe(TypeBuilder<Account>& type) { type.Field("id", &Account::id).Field("token", &Account::token); }

    int id = 7;
    std::string token = "classified";
};

// Gives the browser one member of each sort to walk: a list with elements, a secret of its own and
// a nested value. _user is described with State and the others with Field, and all three are
// expected to be reachable.
struct Specimen : Component {
    static void Describe(TypeBuilder<Specimen>& type) {
        type.Field("_sizes", &Specimen::_sizes).Field("_apiKey", &Specimen::_apiKey).State("_user", &Specimen::_user);
    }

    std::vector<int> _sizes{4, 5};
    std::string _apiKey = "classified";
    Account _user;
};

class DebugMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartDebugTools();
        StartServices();
        _hand.emplace();
    }

    void TearDown() override {
        // The hand is destroyed while what GameTest::SetUp made still stands, the reverse of the
        // order in SetUp.
        _hand.reset();
        GameTest::TearDown();
    }

    static KorviDebugMenuManager& Menu() { return *KorviDebugMenuManager::_pInstance(); }
    static std::string Info() { return Menu().TopPage()->ShownText(); }

    // Keeps the order of the page's buttons, because Press uses the index of a label as the
    // position of its button.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& button : Menu().TopPage()->Buttons()) labels.push_back(button->_buttonText);
        return labels;
    }

    void Open() {
        _hand->KeyDown(Key::F12);
        ASSERT_TRUE(StepUntil([] { return Menu()._pIsShowing(); }));
        _hand->KeyUp(Key::F12);
        Step();
    }

    // Reads the labels anew before each tap, since the tap before may have changed the page. A
    // label must match in full, the first of two equal ones is taken, and a missing one ends the
    // path there.
    void Press(std::initializer_list<std::string_view> path) {
        for (std::string_view label : path) {
            const auto labels = Labels();
            ASSERT_THAT(labels, testing::Contains(std::string(label)));
            const auto position = static_cast<int>(std::ranges::find(labels, label) - labels.begin());
            const Vector2 at = Menu()._menuButtonArea.Min() + Menu().GetButtonPosition(position, nullptr).Center();
            // Button positions and touches count y from opposite edges, so it is turned over: on a
            // display 600 high, a button centre at 100 is tapped at 500.
            _hand->Tap({at.x, Display::Size().y - at.y});
            Step(2);
        }
    }

    // Optional, so that it can be made after the base fixture is set up and dropped before that is
    // torn down.
    std::optional<Touches> _hand;
};

TEST_F(DebugMenuTest, ThreeFingersOpenItAndTheGameWaitsUntilItIsLeft) {
    for (int finger = 0; finger < 3; ++finger) _hand->Down({100, 250}, finger);
    StepSeconds(1);
    for (int finger = 0; finger < 3; ++finger) _hand->Up(finger);
    ASSERT_TRUE(Menu()._pIsShowing());
    Step();
    Shoot("debug-menu");
    EXPECT_TRUE(KorviEngine::UIInputBlocker::_pIsInputBlocked());
    EXPECT_THAT(Labels(), testing::UnorderedElementsAre("...", "CORE TECH", "Ftue"));

    using Module = FtueController::eModuleType;
    // Checked first, so that the same question after "Skip All" proves that the button did it.
    ASSERT_FALSE(FtueController::IsModuleComplete(Module{1}));
    Press({"Ftue"});
    EXPECT_EQ(Menu().TopPage()->Buttons().back()->_pButtonId(), "Ftue_Button_1");
    // "Skip All" stays on its page, so the first "..." returns to the root and the second closes
    // the menu.
    Press({"Skip All", "...", "..."});
    EXPECT_TRUE(FtueController::IsModuleComplete(Module{1}));
    EXPECT_FALSE(Menu()._pIsShowing());
    EXPECT_FALSE(KorviEngine::UIInputBlocker::_pIsInputBlocked());
}

TEST_F(DebugMenuTest, TheCorePagesTellOfTheDeviceAndLoadScenes) {
    Open();
    Press({"CORE TECH"});
    EXPECT_THAT(Labels(), ElementsAre("...", "PROFILER [ ]", "SYSTEM INFO", "BUILD INFO", "SCENE HIERARCHY",
                                      "SCENE LOADER", "ASSET REPORT", "DEBUG LOG POPUP"));
    Press({"SYSTEM INFO"});
    Shoot("debug-system");
    EXPECT_THAT(Info(), HasSubstr("\n\rSupportsGyroscope: False\n\r"));
    Press({"QUALITY", Quality::Levels()[0].name, "Refresh Info"});
    EXPECT_EQ(Info(), "Level:\t" + std::string(Quality::Levels()[0].name));
    Press({"...", "DEVICE ANALYSER"});
    EXPECT_THAT(Info(), StartsWith("OVERALL SCORE: "));
    // The score grows by 125 a core with no ceiling up to 16 cores: 6 cores give 750 and 16 give
    // 2000.
    for (const auto& [cores, score] : {std::pair{1, 125.f}, {2, 250.f}, {6, 750.f}, {16, 2000.f}}) {
        EXPECT_FLOAT_EQ(DeviceAnalyser::Score(cores, &DeviceAnalyser::Benchmark::_numProcessors), score);
    }
    Press({"...", "...", "BUILD INFO"});
    EXPECT_THAT(Info(), StartsWith("AppName: "));
    Press({"...", "SCENE LOADER", "Empty"});
    EXPECT_TRUE(StepUntilIn("Empty"));
}

TEST_F(DebugMenuTest, TheAssetReportIsShownComparedAndSaved) {
    Open();
    // This test has saved nothing under 1 so far, and a comparison with it is expected to leave
    // the text empty.
    Press({"CORE TECH", "ASSET REPORT", "Unload unused assets", "Diff with snapshot 1"});
    EXPECT_EQ(Info(), "");
    Press({"Save snapshot 2"});
    // Saving adds a second line to the button's label, so Press would no longer find it under the
    // bare name.
    EXPECT_THAT(Labels(), testing::Contains(StartsWith("Save snapshot 2\n")));
    // Made after the snapshot, so the comparison counts both as new. Their shared name puts them
    // on one line, as "+2 x".
    Mesh::Create("Twin");
    Mesh::Create("Twin");
    Press({"Diff with snapshot 2"});
    Shoot("debug-difference");
    EXPECT_THAT(Info(), HasSubstr("\nMesh:        <color=#FF0000>    +2</color> ("));
    EXPECT_THAT(Info(), HasSubstr("\nShader:      <color=#7F7F7F>    ±0</color> ("));
    EXPECT_THAT(Info(), testing::ContainsRegex("<color=#FF0000>  \\+2 x</color> [^\n]* name: Twin\n"));
    EXPECT_THROW(AssetLogger::SaveSnapshot(-1), ArgumentError);

    Press({"Show asset report"});
    _hand->Script().TurnWheel({400, 500}, -3);
    Step(3);
    Shoot("debug-assets");
    // Kept before saving, because the page then shows the path of the file in place of the report.
    const std::string report = Info();
    Press({"Save asset report to file"});
    ASSERT_THAT(Info(), StartsWith("File saved to \"" + DataPath().string() + "/asset_report_"));
    // Splitting at the quotes leaves "File saved to " at 0 and the path at 1.
    const std::filesystem::path saved = Text::Split(Info(), '"')[1];
    EXPECT_EQ(Content::ReadFile(saved), report);
    std::filesystem::remove(saved);
    // A folder with something in it now bears the file's name, so the next save, which is expected
    // to choose that name again, cannot write there.
    std::filesystem::create_directories(saved / "in the way");
    Press({"Save asset report to file"});
    EXPECT_EQ(Info(), "Could not save to \"" + saved.string() + "\"");
    EXPECT_TRUE(_log.Take(LogKind::Warning, "Failed to write file"));
}

TEST_F(DebugMenuTest, TheBrowserWalksLiveValuesAndHidesSecrets) {
    SceneObject& root = Spawn(R"({"name": "!Lab", "children": [{"name": "Jar"}]})");
    auto& specimen = root.Child(0).AddComponent<Specimen>();
    Open();
    for (int i = 0; i < 30; ++i) SceneObject::Create("Crowd");
    Press({"CORE TECH", "SCENE HIERARCHY"});
    Shoot("debug-hierarchy");
    // Pressing "[ON]" switches Jar off, and the same button then reads "[OFF]".
    Press({"!Lab", "Jar", "[ON]"});
    EXPECT_THAT(Labels(), ElementsAre("...", "[OFF]", "^", "# Specimen"));
    Press({"# Specimen", "_apiKey"});
    EXPECT_EQ(Info(), "[hidden]");
    Press({"<--", "_user"});
    EXPECT_EQ(Info(), "id: 7\ntoken: [hidden]");
    Press({"<--", "_sizes"});
    Shoot("debug-browser");
    Press({"Element 0"});
    EXPECT_EQ(Info(), "4");
    EXPECT_THAT(Menu().TopPage()->Name(), StartsWith("/!Lab/Jar/Specimen._sizes[0] ("));
    Press({"<--"});
    // The page still has its button for the second element when the list shrinks to one, so the
    // press asks for an index that is gone and must give "null".
    specimen._sizes.pop_back();
    Press({"Element 1"});
    EXPECT_EQ(Info(), "null");
    // Jar goes with its parent while the browser is still inside its component. Going back must
    // then give a page with no members, from which "..." still leads out.
    DestroyNow(&root);
    Press({"<--"});
    EXPECT_THAT(Labels(), ElementsAre("...", "Refresh Info", "<--"));
    Press({"..."});
    EXPECT_EQ(Menu().TopPage()->Name(), "SCENE HIERARCHY");
}

TEST_F(DebugMenuTest, ALowerLayersPageFollowsItsState) {
    bool state = false;
    BooleanStateRequests requests([&](bool value) { state = value; }, [&] { return state; });
    // Both callbacks work on the local state, so the request makes it true and "Reset State" has
    // something to undo.
    requests.RequestState(true, this);
    KorviDebugMenuManager::RegisterRootDebugMenu(KorviDebugMenu::From(requests.CreateDebugMenu("Lock")));
    Open();
    Press({"Lock", "Reset State"});
    EXPECT_THAT(Info(), StartsWith("Current State: False"));
}

TEST_F(DebugMenuTest, ARepeatedErrorRaisesOnePopupWithItsCount) {
    namespace Controller = KorviEngine::DebugTools::DebugLogPopupController;
    // Steps at least once, then until no hashing is left, and yields between frames so that other
    // threads get on with their work.
    const auto settle = [&] {
        for (Step(); Controller::IsHashing(); Step()) std::this_thread::yield();
    };
    settle();
    DebugLogPopup& popup = *DebugLogPopup::_pInstance();
    while (popup._pIsShowing()) popup.OnOkButtonPressed();
    Open();
    // Two presses come before the switch and one after it, and the count below is 2, so the last
    // is not counted. The three "..." then leave the menu.
    Press({"CORE TECH", "DEBUG LOG POPUP", "TEST", "TEST", "ENABLED", "TEST", "...", "...", "..."});
    settle();
    Shoot("debug-popup");
    EXPECT_TRUE(_log.TakeError("TEST"));
    EXPECT_EQ(popup.Object().FindDescendant("Count")->GetComponent<Label>()->GetText(), "2");
    _hand->Tap(*popup.Object().FindDescendant("Ok"));
    EXPECT_FALSE(popup._pIsShowing());
}

TEST_F(DebugMenuTest, TheProfilerAndTheShapesShowOverTheGame) {
    // From 4 up and 8 back, a tilt of 24 degrees looks close to the origin, around which the
    // shapes below are drawn.
    SceneObject& eye = Spawn(R"({"tag": "MainCamera", "position": [0, 4, -8], "rotation": [24, 0, 0],
                                 "components": {"Camera": {"_order": 99, "_clear": "SolidColor", "_background": "#445566"}}})");
    MainProfiler& profiler = *MainProfiler::_pInstance();
    // Begun while the profiler is off, so it must leave nothing in the dump.
    profiler.BeginSection("Unseen");
    EXPECT_EQ(profiler.Dump(), "");
    Open();
    Press({"CORE TECH", "PROFILER [ ]"});
    EXPECT_EQ(Labels()[1], "PROFILER [X]");
    Menu().ExitAllMenus();
    profiler.BeginSection("Zombies", "Think");
    profiler.SetInt("awake", 12);
    profiler.EndSection();
    EXPECT_THAT(profiler.Dump(), HasSubstr("\n      awake:12\n"));
    Step();
    Shoot("debug-profiler");
    profiler._pIsEnabled(false);
    Gui::OnDraw(Gui::Layer::Readouts).Subscribe(DrawScreenFlows);
    Step();
    // The canvases are hidden so that the game's own interface does not cover the shapes. These
    // stand side by side, from -4 to 4.5 along x.
    for (Canvas* canvas : Scenes::FindComponents<Canvas>()) canvas->Object().SetActive(false);

    DebugDraw::DrawPlane({}, Vector3::Up(), 10, Color::Gray());
    DebugDraw::DrawBox({-4, 1, 0}, Vector3::One(), Color::Yellow());
    DebugDraw::DrawStar({-1, 1, 0}, 0.3f, 1, Color::Magenta());
    DebugDraw::DrawCylinder({1.5f, 1, 0}, 0.8f, 2, 0.4f, Color::Green(), {});
    DebugDraw::DrawCircleSectorImmediate({4.5f, 1, 0}, {}, 0.6f, 1.4f, 0, 4, 0.3f, Color::Red(), Color::White());
    DrawArrow::ForDebug({-1, 0, -3}, {2, 0, 0});
    DebugFloatingText::Draw({0, 3, 0}, {}, "Shapes", Color::Cyan(), &eye);
    Shoot("debug-shapes");
}

}  // namespace
