/*
 * Decides in each call of Act what the bot does and hands it to the thumbs. After a fresh look, a
 * screen that asks for an answer comes first; otherwise the bot plays the home base or the
 * mission. Errands are chosen anew only every 0.3 seconds, while walking, steering and aiming go
 * on in the frames between.
 */
#include "bot/Bot.h"

#include "bot/Priorities.h"
#include "engine/core/Display.h"
#include "engine/core/Time.h"
#include "game/characters/player/Player.h"
#include "game/meta/homebase/Cutscene.h"
#include "game/meta/homebase/HomeBaseAreas.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/ui/screens/ScreenHomeBase.h"
#include "game/missions/MissionController.h"

namespace {

constexpr float kThinkSeconds = 0.3f;
constexpr float kSecondsBetweenBarrels = 2;
constexpr int kMostDeaths = 5;
/// A share of the screen where there is neither a stick nor a button.
constexpr Vector2 kFreeSpot{0.5f, 0.8f};

}  // namespace

void Bot::Act() {
    Look();
    // Only the last line of PlayHomeBase can set this again, so IsDone holds just for the call
    // that found no errand and has to be asked after each Act.
    _isDone = false;
    // AnswerScreen is asked before the player is looked for, so screens get their answer even when
    // there is no player.
    if (!_thumbs.IsTapping() && !AnswerScreen() && _sight.player) {
        // The address serves only as a key for the reading time. Tapping does not end the turn:
        // the bot goes on walking below.
        if (_sight.IsDialogueWaitingForTap() && HasRead(&_sight.speakers)) {
            _journal.Note("tap through a dialogue");
            _thumbs.Tap(Vector2::Scale(Display::Size(), kFreeSpot));
        }
        HomeBaseManager::_pInstance() ? PlayHomeBase() : PlayMission();
    }
    _thumbs.Commit();
}

void Bot::Rest() {
    Look();
    _thumbs.Commit();
}

bool Bot::IsStuck() const {
    // Five deaths are still allowed; the sixth makes it stuck.
    return _journal.IsStuck() ||
           std::ranges::count(Reports(), MissionReport::Outcome::Died, &MissionReport::outcome) > kMostDeaths;
}

void Bot::Look() {
    _sight.Refresh();
    _journal.Observe(_sight);
    // Without a player the errand and its path are void, and the next player must not follow them.
    if (!_sight.player) _walker = {};
}

void Bot::PlayMission() {
    if (!MissionController::_pIsMissionActive() || _sight.player->_pIsDead()) return;
    if (IsTimeToThink()) Undertake(ChooseMissionErrand(_sight, !_agenda.isNovice));
    // Has to come before Steer, Aim and BarrelWorthTapping, which all read the threats gathered
    // here.
    _fighter.LookAround();
    _thumbs.Walk(_fighter.Steer(_walker.Heading(_sight.Position())));
    if (_agenda.isNovice) return;
    _thumbs.Aim(_fighter.Aim());

    if (Time::Now() < _barrelTime) return;
    if (const std::optional<Vector2> barrel = _fighter.BarrelWorthTapping()) {
        _barrelTime = Time::Now() + kSecondsBetweenBarrels;
        _thumbs.Tap(*barrel);
    }
}

void Bot::PlayHomeBase() {
    const ScreenHomeBase& hud = *ScreenHomeBase::_pInstance();
    if (!hud._pIsShowing() || hud._pIsTweening() || Cutscene::_pIsAnyRunning()) return;
    // While the upgrade button shows, the bot stands still until it has read the HUD and pressed
    // it.
    if (_agenda.buysUpgrades && hud.Object().FindDescendant("Upgrade")->IsActiveInHierarchy()) {
        if (HasRead(&hud)) Press(hud, "Upgrade");
        return;
    }
    if (!IsTimeToThink()) return _thumbs.Walk(_walker.Heading(_sight.Position()));
    Undertake(ChooseHomeErrand());
    _thumbs.Walk(_walker.Heading(_sight.Position()));
    _isDone = !_walker.CurrentErrand();
}

std::optional<Errand> Bot::ChooseHomeErrand() const {
    const HomeBaseManager& home = *HomeBaseManager::_pInstance();
    if (!_agenda.outings.empty()) {
        return Errand{"the mission giver", TriggerCentre(*home.GetAreaByType<HomeBaseMissionStation>())};
    }
    if (_agenda.changesLook) return Errand{"the barracks", TriggerCentre(*home.GetAreaByType<HomeBaseBarracks>())};
    return std::nullopt;
}

// A yes also starts the next wait, so this may be asked only once a frame. Unscaled time keeps it
// going when the game's clock is slowed or stopped.
bool Bot::IsTimeToThink() {
    if (Time::UnscaledNow() < _thinkTime) return false;
    _thinkTime = Time::UnscaledNow() + kThinkSeconds;
    return true;
}

void Bot::Undertake(const std::optional<Errand>& errand) {
    _walker.SetErrand(_sight.Position(), errand);
    _journal.Note(errand ? fmt::format("go to ({:.0f}, {:.0f}): {}", errand->place.x, errand->place.z, errand->purpose)
                         : "find nothing to do that can be reached");
}
