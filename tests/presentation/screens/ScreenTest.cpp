/*
 * Runs the screen facade in a stepped engine with game time stopped, and reads off which screens
 * are active after each show, overlay, back key or cancelled change. Add builds a screen from
 * JSON, loads it through the facade and remembers it, so that Showing can spell the active screens
 * as a short text. Settled steps past the fades and checks that nothing is still tweening, while
 * tests that interrupt a transition step only a few frames. The last two tests need no engine and
 * check plain calculations.
 */
#include <gmock/gmock.h>

#include "app/AppFrame.h"
#include "app/startup/Facades.h"
#include "engine/core/Display.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "presentation/screens/BackButtonHandler.h"
#include "presentation/screens/ScreenFacade.h"
#include "presentation/screens/ScreenFlowInit.h"
#include "presentation/screens/ScreenOverlayRequests.h"
#include "presentation/screens/ScreenTypes.h"
#include "presentation/ui/ControlTypes.h"
#include "presentation/ui/ProjectButton.h"
#include "presentation/ui/ProjectCanvasScaler.h"
#include "support/EngineTest.h"
#include "support/HeapAllocations.h"
#include "support/Touches.h"

namespace {

// Gives each test screen a class of its own, because the facade keeps its screens by class and
// logs an error when a second one of the same class is loaded.
template <int N>
class Page : public ScreenBaseT<Page<N>> {
    // Marks the key as handled so that it goes no further, then closes the flow the screen is in.
    void OnDeviceBackButtonPressed(bool& isHandled) override {
        isHandled = true;
        // The base class depends on N, so EndFlow is found only through this.
        this->EndFlow();
    }
};

// Deliberately leaves the last object open: PageJson appends further fields for ScreenAnimations
// and then closes the braces. The animation runs on unscaled time because the fixture stops the
// game clock.
constexpr char kFades[] = R"("CanvasGroup": {},
    "Animation": {"_clips": ["clips/TestIn", "clips/TestOut"], "_unscaledTime": true},
    "ScreenAnimations": {"_showScreenAnimID": "TestIn", "_exitScreenAnimID": "TestOut")";

class ScreenTest : public EngineTest {
protected:
    // All types, the numbered pages included, must be known before the first spawn names them. The
    // clips have to exist before a screen refers to them; both fades last 0.3 seconds.
    void Boot() override {
        RegisterAppTypes();
        RegisterScreenTypes();
        RegisterControlTypes();
        Types::Register<Page<0>, Page<1>, Page<2>, Page<3>, Page<4>>();
        StartAppFrame();
        WriteContent("clips/TestIn.json", R"({"tracks": {"": {"CanvasGroup.alpha": [[0, 0], [0.3, 1]]}}})");
        WriteContent("clips/TestOut.json", R"({"tracks": {"": {"CanvasGroup.alpha": [[0, 1], [0.3, 0]]}}})");
        WriteContent("clips/TestFlash.json",
                     R"({"length": 0.6, "tracks": {"": {"Image.color.a": [[0, 1], [0.55, 0]]}}})");
        // At most three flows may be open at once, which the test of refused overlays counts on.
        _root = &Spawn(R"({"components": {"ScreenFacade": {"_mainCanvas": ".", "_screenFlowCountMax": 3},
                                          "Canvas": {}, "EventSystem": {}, "BackButtonHandler": {}}})");
        Time::SetScale(0);
    }

    /// The JSON of a screen that fades in and out, each of its own class.
    std::string PageJson(const std::string& name, const std::string& fields = "", const std::string& fadeFields = "") {
        // Doubled braces are literal ones for fmt. The counter picks the page class, so the first
        // screen of a test is Page<0>, and a test can build no more than the five registered ones.
        // Text in fadeFields lands behind existing fields and must begin with a comma. The name
        // also serves as the id of the button.
        return fmt::format(R"({{"name": "{}", "components": {{"Canvas": {{}}, "Page<{}>": {{{}}}, {} {}}}}},
            "children": [{{"name": "Ok", "components": {{"RectTransform": {{"size": [200, 100]}}, "ProjectButton": {{"_id": "{}"}}}}}}]}})",
                           name, _pageCount++, fields, kFades, fadeFields, name);
    }

    // The spawned object is only the pattern from which the facade loads its own screen. It is
    // destroyed afterwards, so that it neither shows nor catches touches.
    ScreenBase* Add(const std::string& name, const std::string& fields = "", const std::string& fadeFields = "") {
        SceneObject& original = Spawn(PageJson(name, fields, fadeFields));
        ScreenBase* screen = Facade().LoadScreenPrefab(original.GetComponent<ScreenBase>());
        DestroyNow(&original);
        _screens.push_back(screen);
        return screen;
    }

    // Lists names in the order in which the screens were added, whatever their depth or the order
    // they were shown in.
    std::string Showing() const {
        std::string names;
        for (const ScreenBase* screen : _screens) names += screen->Object().IsActiveSelf() ? screen->Name() : "";
        return names;
    }

    // One second covers an exit and an entry of 0.3 seconds each. A transition still running after
    // that fails here, whatever the caller goes on to compare.
    std::string Settled() {
        StepSeconds(1);
        EXPECT_FALSE(Facade()._pIsAnyScreenTweening());
        return Showing();
    }

    static ScreenFacade& Facade() { return *Facades<ScreenFacade>::Instance(); }
    static ProjectButton& ButtonOf(ScreenBase* screen) {
        return *screen->Object().GetComponentInChildren<ProjectButton>();
    }

    SceneObject* _root = nullptr;
    std::vector<ScreenBase*> _screens;
    int _pageCount = 0;
};

TEST_F(ScreenTest, ButtonsLeadThroughScreensAndOverlaysWhileTheGameIsPaused) {
    Touches touches;
    ScreenBase *a = Add("A"), *b = Add("B"), *popup = Add("P", R"("_screenDepth": 5)");
    ScreenBase* bar = Add("L", R"("_isLayer": true, "_screenDepth": 1)");
    b->AddLayer(bar);
    Facade().ShowScreen("A");
    EXPECT_EQ(Settled(), "A");
    ButtonOf(a)._OnClick.Listeners().Subscribe([&] { a->Navigate(b); });
    touches.Tap(ButtonOf(a));
    EXPECT_FALSE(a->_pIsTweening()) << "The click arrives after the punch.";
    EXPECT_EQ(Settled(), "BL");
    // The layer's button has the same size and place as the screen's own, and its greater depth
    // puts it in front.
    EXPECT_FALSE(Touches::CanTap(ButtonOf(b).Object())) << "The layer lies above its screen.";

    int ends = 0;
    ButtonOf(bar)._OnPressed.Subscribe([&] { bar->ShowPopupOverlay(popup, nullptr, [&] { ++ends; }); });
    touches.Tap(ButtonOf(bar));
    // The second tap must not open the popup again, which the single end counted below confirms.
    touches.Tap(ButtonOf(bar));
    EXPECT_EQ(Settled(), "BPL");
    // The location joins the current screens of the open flows with a dot; the layer L is showing
    // but is not named.
    EXPECT_EQ(Facade()._pCurrentLocation(), "B.P");
    EXPECT_FALSE(Touches::CanTap(ButtonOf(bar).Object()));

    // The block belongs to the key given as second argument, so the same key has to lift it.
    BackButtonHandler::BlockBackButton(true, this);
    touches.Back();
    EXPECT_EQ(Settled(), "BPL");
    BackButtonHandler::BlockBackButton(false, this);
    touches.Back();
    EXPECT_EQ(Settled(), "BL");
    EXPECT_EQ(ends, 1);

    Facade().ShowPreviousScreen();
    EXPECT_EQ(Settled(), "A");
    // A was added first and is therefore Page<0>, whose instance must be the screen on show.
    EXPECT_EQ(Page<0>::_pInstance(), Facade()._pCurrentScreen());
}

TEST_F(ScreenTest, TheHistoryGoesBackOneScreenAtATimeUntilItIsCleared) {
    ScreenBase *a = Add("A"), *b = Add("B"), *c = Add("C");
    for (ScreenBase* screen : {a, b, c}) {
        // For C the second argument clears the history, so A and B cannot be reached from it any
        // more.
        Facade().ShowScreen(screen, screen == c);
        Settled();
    }
    int calls = 0;
    // There is nothing to go back to, so C stays, but the callback still runs and the caller is
    // not left waiting.
    Facade().ShowPreviousScreen([&] { ++calls; });
    EXPECT_EQ(Settled(), "C");
    EXPECT_EQ(calls, 1);

    for (ScreenBase* screen : {a, b}) {
        Facade().ShowScreen(screen);
        Settled();
    }
    // The history now holds C and then A, below B. Two steps back reach A and C, and the third
    // finds nothing and stays on C. Of these three calls two pass a callback, which makes three in
    // all.
    Facade().ShowPreviousScreen();
    EXPECT_EQ(Settled(), "A");
    Facade().ShowPreviousScreen([&] { ++calls; });
    EXPECT_EQ(Settled(), "C");
    Facade().ShowPreviousScreen([&] { ++calls; });
    EXPECT_EQ(Settled(), "C");
    EXPECT_EQ(calls, 3);
}

TEST_F(ScreenTest, ASharedLayerPersistsAndARedirectedTransitionShowsTheRightOnes) {
    ScreenBase *a = Add("A"), *b = Add("B"), *c = Add("C"), *shared = Add("s"), *own = Add("o");
    a->SetLayers(std::vector<Ref<ScreenBase>>{shared, own});
    b->AddLayer(shared);
    c->AddLayer(own);
    int sharedShows = 0;
    shared->_pOnShowScreen.Subscribe([&] { ++sharedShows; });
    for (ScreenBase* screen : {a, b, a}) {
        Facade().ShowScreen(screen);
        Settled();
    }
    // The shared layer belongs to both A and B, so it stays up through both changes and is shown
    // only the first time.
    EXPECT_EQ(sharedShows, 1);

    std::string calls;
    Facade().ShowScreen(b, false, true, [&] { calls += "b"; });
    Step(3);
    // Redirects the change three frames after it began. The callback for B never runs, and the
    // layers must be worked out anew for C: its own layer shows and the one shared by A and B
    // goes.
    Facade().ShowScreen(c, false, true, [&] { calls += "c"; });
    EXPECT_EQ(Settled(), "Co");
    EXPECT_EQ(calls, "c");
}

TEST_F(ScreenTest, CancellingAShowLeavesNothingOfEitherScreenBehind) {
    ScreenBase *a = Add("A"), *b = Add("B", R"("_isShowPreviousScreenWhileTweeningIn": true)"), *c = Add("C");
    ScreenBase *shared = Add("s"), *own = Add("o");
    a->SetLayers(std::vector<Ref<ScreenBase>>{shared, own});
    b->AddLayer(shared);
    Facade().ShowScreen(a);
    Settled();
    Facade().ShowScreen(b);
    Step(3);
    // B lets the screen before it stay visible while it tweens in, so A and both its layers are
    // still up next to B.
    EXPECT_EQ(Showing(), "ABso");
    // Cancels the show of B while A has not yet left, so A, B and the two layers all have to be
    // cleared away.
    Facade().ShowScreen(c);
    EXPECT_EQ(Settled(), "C");
}

TEST_F(ScreenTest, AnAbandonedExitDoesNotEndTheNextTransition) {
    ScreenBase *a = Add("A"), *b = Add("B", R"("_isShowPreviousScreenWhileTweeningIn": true)"), *c = Add("C");
    Facade().ShowScreen(a);
    Settled();
    Facade().ShowScreen(b);
    // Waits for the second half of the change, in which A fades out after B has come in. Only the
    // first half can be cancelled, hence the error below.
    ASSERT_TRUE(StepUntil([&] { return a->_pIsTweening(); }));
    Step(10);
    bool isDone = false;
    Facade().ShowScreen(c, false, true, [&] { isDone = true; });
    EXPECT_TRUE(_log.TakeError("Can only cancel transition in IN stage!"));
    ASSERT_TRUE(StepUntil([&] { return !a->_pIsShowing(); }));
    // The exit left over from the first change has just ended. Were it taken for the end of the
    // new one, the callback would have run already.
    EXPECT_FALSE(isDone);
    EXPECT_EQ(Settled(), "BC");
    EXPECT_TRUE(isDone);
}

TEST_F(ScreenTest, AScreenShownAgainWhileItTweensOutStays) {
    // An exit that does not block lets the same screen fade out and in at the same time. The end
    // of the exit must neither hide the screen nor leave it half transparent.
    ScreenBase* a = Add("A", "", R"(, "_isExitScreenAnimBlocking": false)");
    Facade().ShowScreen(a);
    Settled();
    Facade().ShowScreen(a);
    EXPECT_EQ(Settled(), "A");
    EXPECT_EQ(a->_pAlpha(), 1);
}

TEST_F(ScreenTest, ARefusedOverlayGivesItsFlowBack) {
    ScreenBase *a = Add("A"), *p = Add("P"), *q = Add("Q"), *r = Add("R");
    Facade().ShowScreen(a);
    Facade().ShowPopupOverlay(nullptr);
    Facade().ShowPopupOverlay(a);
    EXPECT_TRUE(_log.TakeError("Null nextScreen") && _log.TakeError("already shown in a different flow"));
    // Both refusals come after a flow was requested, so this shows that the flow was returned.
    // Leaking one each time would soon use up the three.
    EXPECT_FALSE(Facade()._pMoreThanOneFlowActive());

    // The main flow and the overlays P and Q make three, so R is refused and the others stay as
    // they are.
    for (ScreenBase* overlay : {p, q, r}) Facade().ShowPopupOverlay(overlay);
    EXPECT_TRUE(_log.TakeError("Failed to create new flow"));
    EXPECT_EQ(Settled(), "APQ");
}

TEST_F(ScreenTest, AFacadeWithoutFlowsRefusesEverythingAndStillAnswers) {
    // The fixture's facade has to go first, so that the one spawned next becomes the instance
    // which Facade() returns.
    DestroyNow(_root);
    Spawn(R"({"components": {"ScreenFacade": {"_screenFlowCountMax": 0}}})");
    ScreenBase* a = Add("A");
    Facade().ShowScreen(a);
    Facade().ShowPopupOverlay(a);
    EXPECT_TRUE(_log.TakeError("ShowScreen: Null _mainScreenFlow") && _log.TakeError("Failed to create new flow"));
    EXPECT_EQ(Settled(), "");
    EXPECT_FALSE(Facade().IsScreenOnTop(a));
    EXPECT_EQ(Facade().FindActiveScreenOfType<ScreenBase>(), nullptr);
}

TEST_F(ScreenTest, OnlyABlockingExitHoldsBackTheNextScreen) {
    ScreenBase *a = Add("A", "", R"(, "_isExitScreenAnimBlocking": false)"), *b = Add("B");
    Facade().ShowScreen(a);
    Settled();
    Facade().ShowScreen(b);
    Step(3);
    // A's exit does not block, so B is already coming in beside it. On the way back B's exit does
    // block, and after the same three frames A is not yet visible.
    EXPECT_EQ(Showing(), "AB");
    Settled();
    Facade().ShowScreen(a);
    Step(3);
    EXPECT_EQ(Showing(), "B");

    std::string boxes;
    Facade().DebugRender([&](Rect, std::string_view text) { boxes += text; });
    EXPECT_EQ(boxes, "ABBA") << "The screens coming and going, then the history from its newest.";
}

TEST_F(ScreenTest, ACompletionMayStartTheNextChangeWithinTheSameCall) {
    ScreenBase *a = Add("A"), *b = Add("B");
    // This screen has no animations, so its show completes inside the ShowScreen call and its
    // callback runs before that call returns.
    ScreenBase* plain = Facade().LoadScreenPrefab(
        Spawn(R"({"name": "Plain", "components": {"ScreenBase": {}}})").GetComponent<ScreenBase>());
    std::string calls;
    Facade().ShowScreen(plain, false, true, [&] {
        Facade().ShowScreen(a, false, true, [&] {
            Facade().ShowScreen(b, false, true, [&] { calls += "b"; });
            calls += "a";
        });
        calls += "p";
    });
    EXPECT_TRUE(Facade()._pIsAnyScreenTweening());
    Settled();
    EXPECT_EQ(Settled(), "B");
    // The plain screen's callback starts A, which needs time to fade, and so adds "p" first. When
    // A is done its callback starts B and adds "a", and "b" follows once B has come in.
    EXPECT_EQ(calls, "pab");
}

/// As the level-up overlay does in a fight: one that ends at once, as its flash ends, and one that fades out first. The
/// plain one, with an element below it that flashes as the take-damage overlay does, makes nothing even at its first
/// show.
TEST_F(ScreenTest, AnOverlayShownAndClosedAgainMakesNoHeapAllocation) {
    Facade().ShowScreen(Add("TheMissionScreen"));
    Settled();
    ScreenBase* plain =
        Facade().LoadScreenPrefab(Spawn(R"({"name": "PlainOverlay", "components": {"ScreenBase": {"_screenDepth": 5}},
                  "children": [{"name": "Flash", "components": {"RectTransform": {}, "Image": {},
                    "Animation": {"_clips": ["clips/TestFlash"], "_playOnEnable": true, "_unscaledTime": true}}}]})")
                                      .GetComponent<ScreenBase>());
    ScreenBase* fading = Add("FadingOverlay", R"("_screenDepth": 5)");
    for (ScreenBase* overlay : {plain, fading}) {
        // Built before the counting starts, so that its own memory is not part of the measurement.
        const std::string shown = "TheMissionScreen." + overlay->Name();
        int ends = 0, roundsShown = 0;
        uint64_t allocations[2] = {};
        // Measures two rounds, because the fading overlay may allocate at its first show but not
        // at a later one.
        for (uint64_t& made : allocations) {
            const uint64_t before = HeapAllocations();
            Facade().ShowPopupOverlay(overlay, nullptr, [&] { ++ends; });
            StepSeconds(1);
            // Counts the match here and checks the count later, which keeps an assertion's own
            // allocations out of the measured span.
            roundsShown += Facade()._pCurrentLocation() == shown;
            overlay->EndFlow();
            StepSeconds(1);
            made = HeapAllocations() - before;
        }
        if (overlay == plain) {
            EXPECT_EQ(allocations[0], 0u);
        }
        EXPECT_EQ(allocations[1], 0u) << overlay->Name();
        EXPECT_EQ(roundsShown, 2);
        EXPECT_EQ(ends, 2);
        EXPECT_EQ(Facade()._pCurrentLocation(), "TheMissionScreen");
        EXPECT_FALSE(Facade()._pMoreThanOneFlowActive());
    }
}

TEST_F(ScreenTest, TheFirstScreenOfAClassStaysInTheMapAndABatchSortsTheScreensOnceAtItsEnd) {
    const auto load = [&](const char* name, int depth) {
        const std::string json =
            fmt::format(R"({{"name": "{}", "components": {{"Page<4>": {{"_screenDepth": {}}}}}}})", name, depth);
        return Facade().LoadScreenPrefab(Spawn(json).GetComponent<ScreenBase>());
    };
    // While a batch is open, loading a screen or changing its depth does not sort the screens.
    Facade().BeginRegisteringScreens();
    ScreenBase *first = load("First", 3), *second = load("Second", 1);
    EXPECT_TRUE(_log.TakeError("[ScreenFacade] Different"));
    // The facade's map keeps the first screen of a class, whereas the class's own instance pointer
    // moves on to the latest. The second screen can still be found by name.
    EXPECT_EQ(Facade().GetScreenInstance<Page<4>>(), first);
    EXPECT_EQ(Page<4>::_pInstance(), second);
    EXPECT_EQ(Facade().FindScreen("Second"), second);

    // Depth 2 belongs below First's depth of 3, yet the order stays as it was until the batch
    // ends. After that a change of depth sorts at once, as the last two lines show.
    second->_pDepth(2);
    EXPECT_EQ(first->Object().SiblingIndex(), 0);
    Facade().EndRegisteringScreens();
    EXPECT_EQ(second->Object().SiblingIndex(), 0);
    first->_pDepth(0);
    EXPECT_EQ(first->Object().SiblingIndex(), 0);
}

TEST_F(ScreenTest, AHudLayerAloneInAnOverlayNeverBecomesTheCurrentScreen) {
    ScreenBase *a = Add("A"), *hud = Add("H", R"("_isLayer": true, "_screenDepth": 9)");
    Facade().ShowScreen(a);
    Facade().ShowPopupOverlay(hud);
    EXPECT_EQ(Settled(), "AH");
    // A layer never counts as the current screen, even when it is alone in the topmost flow,
    // although it does appear in the location and counts as being on top.
    EXPECT_EQ(Facade()._pCurrentScreen(), a);
    EXPECT_EQ(Facade()._pCurrentLocation(), "A.H");
    EXPECT_TRUE(Facade().IsScreenOnTop(hud));
}

TEST_F(ScreenTest, TheBackKeyPassesFromAScreenThatIgnoresItToItsLayers) {
    ScreenBase* host =
        Facade().LoadScreenPrefab(Spawn(R"({"components": {"ScreenBase": {}}})").GetComponent<ScreenBase>());
    // The host is a plain ScreenBase, which leaves the back key unhandled. Its layer is a Page,
    // which takes the key and ends the flow for both. The host was not loaded through Add, so
    // Showing does not list it.
    host->AddLayer(Add("l", R"("_isLayer": true)"));
    Facade().ShowScreen(host);
    EXPECT_EQ(Settled(), "l");
    Touches().Back();
    EXPECT_EQ(Settled(), "");
}

TEST_F(ScreenTest, AnOverlayStaysUpWhileAnyoneAsksForIt) {
    KorviEngine::ScreenOverlayRequests requests(Add("P"));
    const BooleanStateRequests::Context first, second;
    requests.RequestState(true, &first);
    requests.RequestState(true, &second);
    // One withdrawal is not enough: the overlay goes only when the last context has withdrawn its
    // request.
    requests.RequestState(false, &first);
    EXPECT_EQ(Settled(), "P");
    requests.RequestState(false, &second);
    EXPECT_EQ(Settled(), "");
}

TEST_F(ScreenTest, TheLoaderShowsItsFirstFlaggedScreenAndFirstScreenJobsCanBeHeld) {
    // The depths lie so far apart that their difference does not fit in an int, so a sort that
    // subtracts them would overflow and put A before B.
    WriteContent("templates/A.json", PageJson("A", R"("_screenDepth": 2147483647)"));
    WriteContent("templates/B.json", PageJson("B", R"("_screenDepth": -2)"));
    // The flag marks a screen to be shown after loading. The second entry has the flag but no
    // template and must be passed over, which makes B the first one that counts.
    Spawn(
        R"({"components": {"ScreenDownloader": {"_loader": "."},
        "ScreenLoader": {"screensToLoad": [["templates/A"], [null, true], ["templates/B", true]]}}})");
    Settled();
    EXPECT_EQ(Facade()._pCurrentLocation(), "B");
    EXPECT_EQ(_root->Child(0).Name(), "B");

    const char* showA = R"({"components": {"ScreenFlowInit": {"_screenName": "A"}}})";
    // While held, a job for the first screen is ignored. The key must be the same one that later
    // lifts the hold, and the job is spawned anew after that.
    ScreenFlowInit::DisableAll(this);
    Spawn(showA);
    Settled();
    EXPECT_EQ(Facade()._pCurrentLocation(), "B");
    ScreenFlowInit::ReenableAll(this);
    Spawn(showA);
    Settled();
    EXPECT_EQ(Facade()._pCurrentLocation(), "A");
}

TEST_F(ScreenTest, AnAnimatorTweensAScreenThatFollowsTheSafeArea) {
    WriteContent("animators/Screen.json", R"({"bools": ["SHOW"], "layers": [{"name": "Base",
        "states": [{"name": "Hidden", "behaviours": [{"type": "ScreenAnimatorStateBehaviour", "_animationType": "TWEEN_IN"}]}, {"name": "Shown"}],
        "transitions": [{"from": "Hidden", "to": "Shown", "when": ["SHOW"]}, {"from": "Shown", "to": "Hidden", "when": ["!SHOW"], "duration": 0.5}]}]})");
    auto* screen = Facade().LoadScreenPrefab(
        Spawn(R"({"active": false, "components": {"ScreenBase": {"_screenSafeRect": "."}, "RectTransform": {},
        "Animator": {"_controller": "animators/Screen", "_unscaledTime": true},
        "ScreenAnimator": {"_isAutoTweenIn": true, "_isAutoTweenOut": true}}})")
            .GetComponent<ScreenBase>());
    // An inset of 128 moves the left anchor to 0.1, which is 128 / 1280.
    Display::SetSafeInsets(128, 0, 0, 0);
    Facade().ShowScreen(screen);
    Settled();
    EXPECT_FLOAT_EQ(screen->_pScreenSafeRect()->AnchorMin().x, 0.1f);

    // Asked after the screen's own frame hook, so that the animator has begun by the next poll.
    _engine->On(FramePhase::Tweens).Subscribe([&, once = true]() mutable {
        // The handler stays subscribed, and the exchange makes sure that it asks for the exit only
        // in the first frame.
        if (std::exchange(once, false)) Facade().ShowNoScreen();
    });
    // The animator takes 0.5 seconds to go back to Hidden, so after 0.3 the screen must still be
    // up. Hiding it at once would cut its exit short.
    StepSeconds(0.3f);
    EXPECT_TRUE(screen->_pIsShowing());
    Settled();
    EXPECT_FALSE(screen->_pIsShowing());
}

TEST_F(ScreenTest, TheRegistrySwitchesButtonsByTheirIds) {
    ScreenBase *a = Add("A"), *p = Add("P");
    Facade().ShowScreen(a);
    Facade().ShowPopupOverlay(p);
    // The exception is matched by id, and PageJson uses the screen's name for that, so only the
    // button on P stays usable.
    ProjectButton::DisableAllButtonsExcept(std::vector<std::string>{"P"});
    EXPECT_FALSE(ButtonOf(a)._pInteractable());
    EXPECT_TRUE(ProjectButton::GetButtonById("P")->_pInteractable());
    ProjectButton::EnableAllButtons();
    EXPECT_TRUE(ButtonOf(a)._pInteractable());
}

TEST(ProjectCanvasScaler, TellsTabletsFromPhones) {
    // Measured as diagonal over dpi, the second row is 1187 / 170, about 7 inches, and the third
    // 2203 / 400, about 5.5. The fourth comes to over 16 inches and still is no tablet, so size
    // alone does not decide; it is 2.2 times as long as it is wide. The rows with a zero dpi or
    // height must get an answer too.
    const std::tuple<int, int, float, bool> cases[] = {
        {2048, 1536, 264, true}, {1024, 600, 170, true}, {1920, 1080, 400, false}, {2400, 1080, 160, false},
        {720, 480, 50, false},   {1280, 800, 0, true},   {1280, 0, 96, false}};
    for (const auto& [width, height, dpi, isTablet] : cases) {
        Display::SetSize(width, height);
        Display::SetDpi(dpi);
        EXPECT_EQ(ProjectCanvasScaler::IsTablet(), isTablet) << width << 'x' << height;
    }
}

TEST(ScreenBase, ItsGradientReturnsToTheFirstColourAndItsNamesSplitIntoWords) {
    const std::array colours{Color::Red(), Color::Blue()};
    // Two colours make two stretches, red to blue and blue back to red. 0.875 * 2 = 1.75, so the
    // result lies three quarters along the second stretch: 0.75 red and 0.25 blue.
    EXPECT_EQ(ScreenBase::getColourFromArray(colours, 0.875f), (Color{0.75f, 0, 0.25f}));
    // Below the range the first colour holds, but at 1 the answer is white and not the first
    // colour again.
    EXPECT_EQ(ScreenBase::getColourFromArray(colours, -1), Color::Red());
    EXPECT_EQ(ScreenBase::getColourFromArray(colours, 1), Color::White());
    EXPECT_EQ(ScreenBase::formatCamelCaseForDebug("homeBase2"), "Home Base 2");
    EXPECT_EQ(ScreenBase::formatCamelCaseForDebug(""), "");
}

}  // namespace
