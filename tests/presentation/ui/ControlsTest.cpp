#include <gmock/gmock.h>

#include "app/AppFrame.h"
#include "engine/content/RecordJson.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "presentation/ui/AnalogButton.h"
#include "presentation/ui/AnalogDpad.h"
#include "presentation/ui/ControlTypes.h"
#include "presentation/ui/DpadUI.h"
#include "presentation/ui/HyperlinkHandler.h"
#include "presentation/ui/ScrollingPooledList.h"
#include "presentation/ui/SimulateButtonPress.h"
#include "presentation/ui/UIInputBlocker.h"
#include "presentation/ui/UIString.h"
#include "support/EngineTest.h"
#include "support/Touches.h"

namespace {

using namespace KorviEngine;
using testing::ElementsAre;

class Roster : public Component, public ScrollingPooledListBase::IOwner {
public:
    int _pElementCount() const override { return count; }
    void InitialiseElementUI(SceneObject*, int index) override { EXPECT_TRUE(shown.insert(index).second); }
    void UninitialiseElementUI(SceneObject*, int index) override {
        EXPECT_EQ(shown.erase(index), 1u);
        uninitialised.push_back(index);
        if (auto refresh = std::exchange(onNextUninitialise, nullptr)) refresh();
    }

    int count = 1000;
    std::set<int> shown;
    std::vector<int> uninitialised;
    std::function<void()> onNextUninitialise;
};

std::vector<int> ActiveElements(const ScrollingPooledListBase& list) {
    std::vector<int> indices;
    list.ForEachActiveElement([&](SceneObject*, int index) { indices.push_back(index); });
    return indices;
}

class ControlsTest : public EngineTest {
protected:
    void Boot() override {
        RegisterAppTypes();
        RegisterControlTypes();
        Types::Register<Roster>();
        WriteContent("templates/Row.json", R"({"components": {"RectTransform": {"size": [200, 90]}}})");
    }

    template <class T>
    T& OnCanvas(const std::string& components) {
        SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}, "EventSystem": {}, "OverridableInputModule": {}},
                                        "children": [{"components": {)" +
                                    components + "}}]}");
        Step();
        return *canvas.GetComponentInChildren<T>();
    }

    ScrollingPooledListBase& List(const char* kind, const char* fields) {
        return OnCanvas<ScrollingPooledListBase>(fmt::format(R"("RectTransform": {{"size": [400, 300]}}, "Roster": {{}},
            "{}ScrollingPooledList": {{"_listElementUIPrefab": "templates/Row", {}}})",
                                                             kind, fields));
    }
};

TEST_F(ControlsTest, AListHasUiOnlyForWhatIsInView) {
    auto& list = List(
        "Vertical",
        R"("_owner": ".", "_listElementUIPoolSize": 8, "_listElementSpacing": 10, "_listElementAllocPadding": 1, "_listPadding": [0, 30, 0, 0])");
    Roster& roster = *list.Object().GetComponent<Roster>();
    EXPECT_THAT(roster.shown, ElementsAre(0, 1, 2, 3, 4, 5));
    list._pScrollRect()->ContentRect()->SetAnchoredPosition({0, 250});
    Step();
    EXPECT_THAT(roster.shown, ElementsAre(2, 3, 4, 5, 6, 7));
    list.ForEachActiveElement([&](SceneObject* row, int index) {
        EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->OffsetMax().y, -30 - 100.0f * index);
    });

    Touches().Drag(Touches::CentreOf(list.Object()), {0, 300});
    EXPECT_GT(*roster.shown.begin(), 3);
    list.FullReset();
    roster.count = 0;
    list.OnElementCountChanged();
    EXPECT_THAT(roster.shown, ElementsAre());
}

TEST_F(ControlsTest, AListFillsTheSlotsItFreedInOrderAndIsRefreshedSafelyFromItsOwnersCalls) {
    auto& list = List("Vertical", R"("_owner": ".", "_listElementUIPoolSize": 8, "_listElementSpacing": 10)");
    Roster& roster = *list.Object().GetComponent<Roster>();
    EXPECT_THAT(ActiveElements(list), ElementsAre(0, 1, 2, 3));
    list._pScrollRect()->ContentRect()->SetAnchoredPosition({0, 200});
    Step();
    EXPECT_THAT(roster.uninitialised, ElementsAre(0, 1));
    EXPECT_THAT(ActiveElements(list), ElementsAre(4, 5, 2, 3));

    roster.onNextUninitialise = [&] {
        roster.count = 3;
        list.OnElementCountChanged();
    };
    list._pScrollRect()->ContentRect()->SetAnchoredPosition({0, 100});
    Step();
    EXPECT_THAT(roster.uninitialised, ElementsAre(0, 1, 5, 4, 3));
    EXPECT_THAT(ActiveElements(list), ElementsAre(1, 2));
    EXPECT_THAT(roster.shown, ElementsAre(1, 2));
}

TEST_F(ControlsTest, AListSurvivesASmallPoolNoStrideAndNoOwner) {
    auto& list = List("Horizontal", R"("_owner": ".", "_listElementUIPoolSize": 2)");
    list._pScrollRect()->ContentRect()->SetAnchoredPosition({-200, 0});
    Step();
    EXPECT_THAT(list.Object().GetComponent<Roster>()->shown, ElementsAre(1, 2));
    List("Vertical", R"("_owner": ".", "_listElementUIPoolSize": 2, "_listElementSpacing": -90)");
    List("Vertical", R"("_listElementUIPoolSize": 2)").FullReset();
}

TEST_F(ControlsTest, ASimulatedTapIsStoppedByWhatStopsAFinger) {
    auto& button = OnCanvas<Button>(R"("RectTransform": {"size": [200, 100]}, "Button": {})");
    int clicks = 0;
    button._OnClick.Listeners().Subscribe([&] { ++clicks; });
    SimulateButtonPress::SimulateButtonPressAttempt(button);
    Step(3);
    EXPECT_EQ(clicks, 1);

    const BooleanStateRequests::Context menu, dialog;
    UIInputBlocker::RequestInputBlocked(true, &menu);
    UIInputBlocker::RequestInputBlocked(true, &dialog, 3);
    UIInputBlocker::RequestInputBlocked(false, &menu);
    SimulateButtonPress::SimulateButtonPressAttempt(button);
    Step(3);
    SimulateButtonPress::SimulateButtonPressSuccess(button);
    EXPECT_EQ(clicks, 2);
    UIInputBlocker::RequestInputBlocked(false, &dialog);
    EXPECT_TRUE(Touches::CanTap(button.Object()));
}

TEST_F(ControlsTest, ATapOnALinkOpensItUnlessSomeoneListens) {
    auto& links = OnCanvas<HyperlinkHandler>(
        R"("Label": {"text": "read <link=terms>the terms</link> now"}, "HyperlinkHandler": {})");
    Touches touches;
    std::vector<std::string> calls;
    HyperlinkHandler::SetOpenURLFunction([&](const std::string& link) { calls.push_back("open " + link); });
    touches.Tap({10, 10});
    touches.Tap(links);
    links._OnHandleLink.Subscribe([&](const std::string& link) { calls.push_back("heard " + link); });
    touches.Tap(links);
    EXPECT_THAT(calls, ElementsAre("open terms", "heard terms"));
    EXPECT_EQ(RecordJson::Read<UIString>(R"({"_text": "Play"})")._pFinalText(), "Play");
}

TEST_F(ControlsTest, AxesBecomePressesAndPressesBecomeRamps) {
    Touches touches;
    AnalogDpad dpad;
    SceneObject& pedals = Spawn(R"({"components": {"AnalogButton": {"_oppositeButton": ".:AnalogButton#2",
        "_params": [0.5, [[0, 0], [1, 1]], 5, [[0, 0], [1, 1]]]}, "AnalogButton#2": {"_isToggle": true}}})");
    const auto buttons = pedals.GetComponents<AnalogButton>();
    dpad._pOnJustPressedUp.Subscribe(buttons[0].Get(), &AnalogButton::OnPressed);
    dpad._pOnJustReleasedUp.Subscribe(buttons[0].Get(), &AnalogButton::OnReleased);

    touches.KeyDown(Key::W);
    dpad.OnUpdate();
    Step(15);
    EXPECT_NEAR(buttons[0]->_pValue(), 0.5f, 0.01f);
    touches.KeyUp(Key::W);
    dpad.OnUpdate();
    EXPECT_TRUE(dpad._pIsJustReleasedUp());
    buttons[1]->OnPressed();
    buttons[1]->OnReleased();
    Step();
    EXPECT_EQ(buttons[0]->_pValue(), 0);
}

struct Tile : DpadUI::IElement {
    Tile(DpadUI::IScreen* owner, Rect at) : screen(owner), rect(at) {}

    DpadUI::IScreen* _pScreen() const override { return screen; }
    Rect _pRect() const override { return rect; }
    int _pDepth() const override { return 0; }
    bool _pIsVisible() const override { return true; }
    void RefreshRect() override {}
    void OnGainedFocus() override {}
    void OnLostFocus() override {}

    DpadUI::IScreen* screen;
    Rect rect;
};

struct Board : DpadUI::IScreen {
    Board(int atDepth, std::initializer_list<Rect> rects) : depth(atDepth) {
        for (Rect rect : rects) tiles.emplace_back(this, rect);
    }

    int _pElementCount() const override { return static_cast<int>(tiles.size()); }
    DpadUI::IElement* GetElement(int i) override { return &tiles[i]; }
    DpadUI::IElement* _pInitialFocusElement() override { return nullptr; }
    int _pDepth() const override { return depth; }
    bool _pIsBlocking() const override { return true; }
    bool _pIsScrollingHorizontal() const override { return false; }
    bool _pIsScrollingVertical() const override { return false; }
    std::optional<int> GetBlockingElementDepth() const override { return std::nullopt; }
    void OnElementGainedFocus(DpadUI::IElement*) override {}
    void OnElementLostFocus(DpadUI::IElement*) override {}

    int depth;
    std::vector<Tile> tiles;
};

TEST_F(ControlsTest, TheFocusPrefersStraightAheadAndStaysBeforeABlockingScreen) {
    Board back(0, {{0, 0, 100, 40}, {120, 50, 100, 40}, {300, 0, 100, 40}, {2000, 0, 100, 40}});
    Board front(5, {{600, 0, 100, 40}});
    DpadUI dpad("test");
    const auto show = [&](Board& board) {
        dpad.OnShowScreen(&board);
        dpad.OnShowScreenComplete(&board);
    };
    show(back);
    dpad.ChangeFocus({1, 0});
    dpad.ChangeFocus({1, 0});
    EXPECT_EQ(dpad._pFocusElement(), &back.tiles[2]);

    show(front);
    dpad.ChangeFocus({-1, 0});
    EXPECT_EQ(dpad._pFocusElement(), &front.tiles[0]);
    dpad.OnExitScreen(&front);
    dpad.OnExitScreenComplete(&front);
    Tile loose(nullptr, {-500, 0, 100, 40});
    dpad.OnScreenLayoutChanged(&back, true, std::array<DpadUI::IElement*, 1>{&loose});
    dpad.ChangeFocus({-1, 0});
    EXPECT_EQ(dpad._pFocusElement(), &back.tiles[0]);
}

}  // namespace
