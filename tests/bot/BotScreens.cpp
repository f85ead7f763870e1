/*
 * Answers the screens the game puts before the player by pressing one of their controls.
 * AnswerScreen goes through them in a fixed order and gives the first one that shows its reply,
 * either the name of a button or a method that picks the control from the agenda. HasRead delays
 * each reply, and the methods strike off the agenda what has been achieved, so that the next
 * choice moves on.
 */
#include "bot/Bot.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/overlays/ScreenOverlayFtueIntro.h"
#include "game/meta/ui/overlays/ScreenOverlayMissionLoadout.h"
#include "game/meta/ui/overlays/ScreenOverlayUpgradeArea.h"
#include "game/meta/ui/screens/ScreenBaseUpgradeInfo.h"
#include "game/meta/ui/screens/ScreenCharacterSelect.h"
#include "game/meta/ui/screens/ScreenDead.h"
#include "game/meta/ui/screens/ScreenMissionComplete.h"
#include "game/meta/ui/screens/ScreenMissionSelect.h"
#include "game/meta/ui/screens/ScreenQuitMissionConfirm.h"
#include "game/meta/ui/screens/ScreenSettings.h"
#include "game/meta/ui/slots/MissionSlot.h"
#include "game/meta/ui/slots/SurvivorMissionSlot.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionPool.h"

namespace {

/// Longer than a button takes to answer, so that none is pressed twice.
constexpr float kReadingSeconds = 0.8f;

template <class Screen>
const Screen* Showing() {
    const Screen* screen = Screen::_pInstance();
    return screen && screen->_pIsShowing() ? screen : nullptr;
}

// Goes from the scene to its mission in the pool, and from there to the first card whose label
// ends with the mission's name. Null if the pool has no such scene or no card bears the name.
const MissionSlot* FindCard(const ScreenBase& screen, std::string_view scene) {
    const auto& missions = MissionController::_pMissionPool()->_pMissions();
    const auto mission =
        std::ranges::find(missions, scene, [](const Mission* listed) { return std::string_view(listed->_pScene()); });
    if (mission == missions.end()) return nullptr;
    for (const MissionSlot* card : screen.Object().GetComponentsInChildren<MissionSlot>()) {
        if (Linked<Label>(*card, "_nameText")->GetText().ends_with((*mission)->_pName())) return card;
    }
    return nullptr;
}

}  // namespace

bool Bot::AnswerScreen() {
    const auto answer = [this](const ScreenBase* screen, auto reply) {
        // A screen that is still moving or unread counts as answered, which stops the chain and
        // keeps the bot from playing on beneath it. Only a null screen passes the question on.
        if (!screen || screen->_pIsTweening() || !HasRead(screen)) return screen != nullptr;
        // Decided at compile time, because a button's name cannot be called and a method cannot be
        // passed to Press.
        if constexpr (std::is_member_function_pointer_v<decltype(reply)>) {
            (this->*reply)(*screen);
        } else {
            Press(*screen, reply);
        }
        return true;
    };
    // The intro is given no press, yet holds everything else back while it shows. The loadout
    // comes before the mission list, so it gets the answer if both are showing.
    return Showing<ScreenOverlayFtueIntro>() || answer(Showing<ScreenOverlayMissionLoadout>(), &Bot::ChooseTeam) ||
           answer(Showing<ScreenOverlayUpgradeArea>(), _agenda.buysUpgrades ? "Yes" : "No") ||
           answer(Showing<ScreenMissionSelect>(), &Bot::ChooseMission) ||
           answer(Showing<ScreenCharacterSelect>(), &Bot::ChooseLook) ||
           answer(Showing<ScreenMissionComplete>(), &Bot::LeaveMissionComplete) ||
           answer(Showing<ScreenDead>(), "Continue") || answer(Showing<ScreenQuitMissionConfirm>(), "Cancel") ||
           answer(Showing<ScreenSettings>(), "Close") || answer(Showing<ScreenBaseUpgradeInfo>(), "Close");
}

/// Takes the look after the one on the stand.
void Bot::ChooseLook(const ScreenBase& screen) {
    // False at the very first choice, when a look has to be taken whatever the agenda says.
    const bool isChange = PlayerSession::_pHasSelectedCharacter();
    if (isChange && !_agenda.changesLook) return Press(screen, "Back");
    // Flips with each call, so the first one presses "Next" and the second "Select". Clearing the
    // wish afterwards keeps the bot from going back to the barracks.
    _hasBrowsedLooks = !_hasBrowsedLooks;
    if (_hasBrowsedLooks) return Press(screen, "Next");
    if (isChange) _agenda.changesLook = false;
    Press(screen, "Select");
}

void Bot::ChooseMission(const ScreenBase& screen) {
    if (_agenda.outings.empty()) return Press(screen, "Close");
    const std::string& scene = _agenda.outings.front().scene;
    if (const MissionSlot* card = FindCard(screen, scene)) return Press(card->Object());
    // Nothing is pressed, so the search is repeated after another reading time.
    _journal.Note("find no card for " + scene);
}

void Bot::ChooseTeam(const ScreenBase& screen) {
    if (_agenda.outings.empty()) return Press(screen, "Close");
    const auto cards = screen.Object().GetComponentsInChildren<SurvivorMissionSlot>();
    const int chosen = HomeBaseManager::_pInstance()->_pNumSelectedCharactersForMission();
    // Each call adds one survivor. With two companions wanted, three calls press card 0, card 1
    // and "Start". If there are fewer cards than companions, it starts with all of them, which
    // also keeps the index below in range.
    if (chosen >= _agenda.outings.front().companions || chosen >= std::ssize(cards)) return Press(screen, "Start");
    Press(cards[chosen]->Object());
}

void Bot::LeaveMissionComplete(const ScreenBase& screen) {
    std::vector<Agenda::Outing>& outings = _agenda.outings;
    // Has to happen before "Continue" is pressed, while the mission's scene is still the active
    // one.
    if (!outings.empty() && outings.front().scene == Scenes::Active().Name()) outings.erase(outings.begin());
    Press(screen, "Continue");
}

void Bot::Press(const ScreenBase& screen, std::string_view button) { Press(*screen.Object().FindDescendant(button)); }

void Bot::Press(const SceneObject& control) {
    _journal.Note("press " + control.Path());
    _thumbs.Tap(control);
}

bool Bot::HasRead(const void* shown) {
    const float now = Time::UnscaledNow();
    // Anything new restarts the clock: a screen first seen at 10.0 counts as read from 10.8 on.
    if (std::exchange(_reading, shown) != shown) _readTime = now + kReadingSeconds;
    if (now < _readTime) return false;
    // Forgets what was read, so the same screen must wait its full time again before the next
    // press.
    _reading = nullptr;
    return true;
}
