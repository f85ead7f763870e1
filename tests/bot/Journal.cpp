/*
 * Once a frame, Observe boils the state of the mission down to one number and notes the time
 * whenever that number changes; IsStuck compares this time with the clock. A new player object
 * marks a new scene and, on a mission, starts a new report. UpdateReport keeps filling the last
 * report until its outcome is settled. Account joins reports, notes and the present state into one
 * text.
 */
#include "bot/Journal.h"

#include "app/startup/Facades.h"
#include "bot/Sight.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/characters/player/Player.h"
#include "game/characters/zombies/Zombie.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/Pickup.h"
#include "presentation/screens/ScreenFacade.h"

namespace {

constexpr float kPatienceSeconds = 150;
constexpr size_t kEntriesKept = 20;

int CountLivingZombies() {
    const auto isAlive = [](const Zombie* zombie) { return zombie && !zombie->_pIsDead(); };
    return static_cast<int>(std::ranges::count_if(Zombie::_pAllZombies(), isAlive));
}

/// Changes with anything that cannot be done over and over.
int MeasureProgress(const Sight& sight) {
    const auto isOpen = [](const Door* door) { return door && door->_pIsComplete(); };
    // Ammunition is left out, so a bot that merely goes on collecting rounds still runs out of
    // patience.
    const auto isTaken = [](const Pickup* pickup) {
        return pickup && pickup->_pData() && pickup->_pIsComplete() && pickup->_pItemType() != eItemType::AMMO;
    };
    // Only a difference from the previous sum matters, so unlike things can be added up and a fall
    // counts as progress too.
    return static_cast<int>(std::ranges::count_if(sight.doors, isOpen) +
                            std::ranges::count_if(sight.pickups, isTaken)) +
           MissionController::GetNumSurvivorsRescued() + static_cast<int>(MissionController::GetZombiePhase());
}

}  // namespace

std::string MissionReport::ToString() const {
    const std::string_view result = outcome == Outcome::Won ? "won" : outcome == Outcome::Died ? "died" : "unfinished";
    return fmt::format(
        "{}: {} after {:.0f} s; {:.0f} damage, lowest health {:.0f}; {} rounds left, {:.0f} s without; "
        "up to {} zombies",
        scene, result, seconds, damageTaken, lowestHealth, roundsLeft, secondsUnarmed, mostZombies);
}

void Journal::Observe(const Sight& sight) {
    const int progress = MeasureProgress(sight);
    const bool isNewScene = sight.player && sight.player != _player;
    // The start value of -1 makes the first call set the clock, even if the measured progress is
    // 0.
    if (progress != _progress || isNewScene || _progressTime < 0) _progressTime = Time::UnscaledNow();
    _progress = progress;

    const bool isOnMission = sight.player && MissionSceneManager::_pInstance();
    if (isNewScene) {
        _player = sight.player;
        // Taken over before UpdateReport runs, or the gap between the old player's health and the
        // new one's could be booked as damage.
        _health = _player->_pHealth();
        Note("enter " + Scenes::Active().Name());
        // The lowest health has to start from the real value, because a minimum taken from the
        // default 0 would stay 0.
        if (isOnMission) _reports.push_back({.scene = Scenes::Active().Name(), .lowestHealth = _health});
    }
    // A report that says Won or Died is closed, and later frames leave it alone.
    if (isOnMission && _reports.back().outcome == MissionReport::Outcome::Unfinished) UpdateReport(sight);
}

void Journal::UpdateReport(const Sight& sight) {
    MissionReport& report = _reports.back();
    const float health = std::max(_player->_pHealth(), 0.f);
    // Only losses add up: going from 80 to 65 adds 15, and healing from 65 to 90 adds 0. As health
    // is cut off at 0, a blow that takes 30 to -10 adds 30.
    report.damageTaken += std::max(std::exchange(_health, health) - health, 0.f);
    report.lowestHealth = std::min(report.lowestHealth, health);
    if (_player->_pIsDead()) report.outcome = MissionReport::Outcome::Died;
    // Comes after the check for death, so a mission completed in the frame of the player's death
    // counts as won.
    if (MissionController::_pIsMissionComplete()) report.outcome = MissionReport::Outcome::Won;
    if (!MissionController::_pIsMissionActive()) return;

    report.seconds += Time::Delta();
    report.roundsLeft = sight.Rounds();
    if (report.roundsLeft == 0) report.secondsUnarmed += Time::Delta();
    report.mostZombies = std::max(report.mostZombies, CountLivingZombies());
}

void Journal::Note(std::string_view text) {
    // Only the last entry is compared, so the notes A, B, A are all kept.
    if (!_entries.empty() && _entries.back().text == text) return;
    if (_entries.size() == kEntriesKept) _entries.pop_front();
    _entries.push_back({Time::UnscaledNow(), std::string(text)});
}

// False until the first Observe. With progress last seen at 40 s, it turns true once the clock is
// past 190 s.
bool Journal::IsStuck() const { return _progressTime >= 0 && Time::UnscaledNow() - _progressTime > kPatienceSeconds; }

std::string Journal::Account(const Sight& sight) const {
    const ScreenFacade* screens = Facades<ScreenFacade>::Instance();
    std::string text = fmt::format("At {:.0f} s in {}, showing '{}', at time scale {}; last progress at {:.0f} s.\n",
                                   Time::UnscaledNow(), Scenes::Active().Name(),
                                   screens ? screens->_pCurrentLocation() : "", Time::Scale(), _progressTime);
    // Position and Rounds read through the player, so without one this sentence is left out.
    if (sight.player) {
        text +=
            fmt::format("The player is at ({:.1f}, {:.1f}) in {}, with {:.0f} health and {} rounds; {} zombies live.\n",
                        sight.Position().x, sight.Position().z, EnumName(sight.player->_pCurrentBehaviourType()),
                        sight.player->_pHealth(), sight.Rounds(), CountLivingZombies());
    }
    for (const auto* objective : OpenObjectives()) text += fmt::format("Still to do: {}\n", objective->_objectiveText);
    for (const MissionReport& report : _reports) text += report.ToString() + '\n';
    for (const Entry& entry : _entries) text += fmt::format("{:7.1f}  {}\n", entry.time, entry.text);
    return text;
}
