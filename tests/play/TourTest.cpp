#include <algorithm>
#include <optional>
#include <set>

#include "app/startup/Facades.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/dialogue/DialogueSpeechBubble.h"
#include "game/meta/homebase/Cutscene.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/missions/world/CameraManager.h"
#include "play/PlayTest.h"
#include "presentation/screens/ScreenFacade.h"

namespace {

constexpr float kSecondsBetweenViews = 15;
constexpr float kSecondsBetweenCutsceneViews = 2.5f;
/// Some overlays are gone again within a second.
constexpr float kSettlingSeconds = 0.15f;
/// A look elsewhere is pictured once, when it has arrived and holds still.
constexpr float kSecondsIntoALook = 2;

/// The game stands still while the camera looks at what lies ahead.
bool IsLookingElsewhere() {
    const CameraManager* cameras = CameraManager::_pInstance();
    return cameras && !cameras->_pIsFollowCamActive() && Time::Scale() == 0 && !Cutscene::_pIsAnyRunning() &&
           !DialogueHandler::_pIsAnyDialogueShowing();
}

/// A line that is still being typed out is pictured once the player can read it.
bool IsALineBeingTyped() {
    return std::ranges::any_of(Scenes::FindComponents<DialogueSpeechBubble>(), [](const DialogueSpeechBubble* bubble) {
        const SceneObject* text = bubble->Object().FindDescendant("Text");
        const Label* label = text ? text->GetComponent<Label>() : nullptr;
        return label && label->VisibleCharacters() < label->CharacterCount();
    });
}

/// Plays the game with a camera at hand. Pictures are numbered in the order in which a player would see them.
class Tour : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        if (!std::getenv("TOLVEN_SHOTS")) GTEST_SKIP() << "This is what ./check tour runs.";
        StartEngine();
        ASSERT_TRUE(StepUntil([] { return Facades<ScreenFacade>::Instance() != nullptr; }));
    }

    void Watch(Bot& bot, const std::function<bool()>& until) {
        ASSERT_TRUE(Play(bot, [&] {
            TakeDuePictures();
            return until();
        }));
    }

    void WatchFor(float seconds) {
        for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end; Step()) TakeDuePictures();
    }

    void Visit(std::string_view screen, std::string_view button) {
        Press(screen, button);
        WatchFor(1);
    }

    /// Those that the play has not come by, because no code shows them or only a longer game does.
    void ShowTheRest() {
        for (ScreenBase* screen : Scenes::FindComponents<ScreenBase>(Inactive::Include)) {
            if (_seen.contains(screen->Name())) continue;
            ScreenHelper::ShowScreen(screen, true);
            WatchFor(1);
            if (screen->_pIsShowing()) screen->EndFlow();
            StepSeconds(1);
            EXPECT_TRUE(_seen.contains(screen->Name())) << screen->Name();
        }
    }

private:
    void TakeDuePictures() {
        const ScreenBase* unseen = Facades<ScreenFacade>::Instance()->FindActiveScreen(
            [&](ScreenBase* screen) { return !_seen.contains(screen->Name()) && !screen->_pIsTweening(); });
        if (unseen != _unseen) _unseenTime = Time::UnscaledNow();
        _unseen = unseen;
        if (unseen && Time::UnscaledNow() - _unseenTime >= kSettlingSeconds) return TakeScreenPicture(*unseen);

        if (!IsLookingElsewhere()) {
            _lookTime.reset();
        } else if (!_lookTime) {
            _lookTime = Time::UnscaledNow();
        } else if (*_lookTime >= 0 && Time::UnscaledNow() - *_lookTime >= kSecondsIntoALook) {
            _lookTime = -1.0f;
            return TakePicture(fmt::format("{}-Look", Scenes::Active().Name()));
        }

        const bool isStaged = Cutscene::_pIsAnyRunning() || DialogueHandler::_pIsAnyDialogueShowing();
        if (Time::UnscaledNow() - _pictureTime > (isStaged ? kSecondsBetweenCutsceneViews : kSecondsBetweenViews) &&
            !IsALineBeingTyped()) {
            TakePicture(Scenes::Active().Name());
        }
    }

    void TakeScreenPicture(const ScreenBase& screen) {
        TakePicture(screen.Name());
        _seen.insert(screen.Name());
        for (const ScreenBase* layer : screen._pLayers()) {
            if (layer->_pIsShowing()) _seen.insert(layer->Name());
        }
    }

    void TakePicture(std::string_view subject) {
        Shoot(fmt::format("{:03}-{}", ++_count, subject));
        _pictureTime = Time::UnscaledNow();
    }

    std::set<std::string> _seen;
    const ScreenBase* _unseen = nullptr;
    float _unseenTime = 0;
    float _pictureTime = 0;
    /// When the look on show began; below 0 once it is pictured.
    std::optional<float> _lookTime;
    int _count = 0;
};

TEST_F(Tour, PassesEveryScreenAndScene) {
    {
        Bot bot(WholeGame());
        ASSERT_NO_FATAL_FAILURE(Watch(bot, [&] { return bot.IsDone(); }));
    }
    Visit("ScreenHomeBase", "UpgradeInfo");
    Visit("ScreenBaseUpgradeInfo", "Close");

    Bot bot({.outings = {{"MissionDepot"}}});
    ASSERT_NO_FATAL_FAILURE(Watch(bot, IsBesieged));
    bot.Rest();
    Step();
    Visit("ScreenLayerSettingsButton", "Settings");
    Visit("ScreenSettings", "Quit");
    Visit("ScreenQuitMissionConfirm", "Cancel");
    Visit("ScreenSettings", "Close");
    ASSERT_TRUE(StepUntil([] { return IsShowing("ScreenDead"); }, 120));
    WatchFor(1);

    Bot survivor({});
    ASSERT_NO_FATAL_FAILURE(Watch(survivor, [&] { return survivor.IsDone(); }));
    ShowTheRest();
}

}  // namespace
