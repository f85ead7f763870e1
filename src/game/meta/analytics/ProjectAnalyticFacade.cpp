/*
 * Turns moments of the game into named events with text parameters and passes them to the
 * analytics facade to send or queue. Level events build on LevelData, and the two that end a level
 * add the figures of the run through LevelEndData. Init ties the stored play time to the closing
 * of the app and installs the ByteBrew handler. That handler reads the level and game time back
 * out of the event, so it and the builders have to use the same keys.
 */
#include "game/meta/analytics/ProjectAnalyticFacade.h"

#include <optional>

#include "app/lifecycle/AppOpenCloseEvents.h"
#include "app/lifecycle/SafeTimer.h"
#include "engine/core/NumberText.h"
#include "game/missions/MissionController.h"
#include "savedata/PlayerPrefsValue.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/AnalyticsSystem_ByteBrew.h"

namespace ProjectAnalyticFacade {
namespace {

using NumberText::Format;
using EProgressionType = AnalyticsSystem_ByteBrew::EProgressionType;

constexpr char kLevelStart[] = "level_start";
constexpr char kLevelComplete[] = "level_complete";
constexpr char kLevelFail[] = "level_fail";
constexpr char kLevel[] = "level";
constexpr char kGameTime[] = "game_time";

PlayerPrefsValue<float>& PlayTimeInSeconds() {
    // Built on the first call and shared by the getter and the setter, so both work on one stored
    // value.
    static PlayerPrefsValue<float> value{PREFSKEY_PLAYTIME_SEC, PlayerPrefsUtils::GetFloat, PlayerPrefsUtils::SetFloat,
                                         0.0f, true};
    return value;
}

// Init's handler renews the total when the app closes, so events sent between two closings
// normally carry the same figure.
std::string GameTime() { return Format(_pPlayTimeInSeconds()); }

AnalyticsData LevelData() { return {{kLevel, MissionController::GetMissionName()}, {kGameTime, GameTime()}}; }

AnalyticsData LevelEndData(float levelTime, int ammoBoxes, int shotsFired, int zombiesKilled,
                           std::optional<int> damageTaken, int aiDeaths, int aiZombieKills, int noAmmo) {
    AnalyticsData data = LevelData();
    data.Set("level_time", Format(levelTime));
    data.Set("ammo_boxes", Format(ammoBoxes));
    data.Set("shots_fired", Format(shotsFired));
    data.Set("zombies_kills", Format(zombiesKilled));
    // Left out altogether for a failed mission, so that a missing figure can't be mistaken for a
    // run without damage.
    if (damageTaken) data.Set("damage_taken", Format(*damageTaken));
    data.Set("ai_dies", Format(aiDeaths));
    data.Set("ai_zombie_kills", Format(aiZombieKills));
    data.Set("no_ammo", Format(noAmmo));
    return data;
}

std::optional<EProgressionType> ProgressionOf(const std::string& eventID) {
    if (eventID == kLevelStart) return EProgressionType::STARTED;
    if (eventID == kLevelComplete) return EProgressionType::COMPLETED;
    if (eventID == kLevelFail) return EProgressionType::FAILED;
    return std::nullopt;
}

/// Never claims an event, so that a level event also goes out as a custom one, with all its parameters.
bool ByteBrewCustomEventHandler(const std::string& customEventID, const AnalyticsData& customEventData) {
    // A "checkpoint" event, for example, matches none of the three level names and goes out as a
    // custom event alone.
    if (const std::optional<EProgressionType> progression = ProgressionOf(customEventID)) {
        const auto stage = AnalyticsFacade::GetEventParamValue<std::string>(customEventData, kLevel);
        const auto gameTime = AnalyticsFacade::GetEventParamValue<std::string>(customEventData, kGameTime);
        // The game time was turned into text for the event and is parsed back here, with 0 for
        // text that isn't a number.
        AnalyticsSystem_ByteBrew::SendProgressionEvent(*progression, ENV_1_NAME, stage,
                                                       NumberText::ParseFloat(gameTime).value_or(0));
    }
    return false;
}

}  // namespace

void Init() {
    const auto appOpenTimer = std::make_shared<SafeTimer>(ID_SAFE_TIMER, false, true);
    // The handler holds the timer by shared pointer, which keeps it alive after Init returns. Its
    // reading replaces the stored total and isn't added to it.
    AppOpenCloseEvents::_pOnAppClose().Subscribe([appOpenTimer] { _pPlayTimeInSeconds(appOpenTimer->_pTimeSecs()); });
    AnalyticsSystem_ByteBrew::SetCustomEventHandler(&ByteBrewCustomEventHandler);
}

float _pPlayTimeInSeconds() { return PlayTimeInSeconds()._pValue(); }

void _pPlayTimeInSeconds(float value) { PlayTimeInSeconds()._pValue(value); }

void OnLevelStart() { SendCustomEvent(kLevelStart, LevelData()); }

void OnMissionComplete(float levelTime, int ammoBoxes, int shotsFired, int zombiesKilled, int damageTaken, int aiDeaths,
                       int aiZombieKills, int noAmmo) {
    SendCustomEvent(kLevelComplete, LevelEndData(levelTime, ammoBoxes, shotsFired, zombiesKilled, damageTaken, aiDeaths,
                                                 aiZombieKills, noAmmo));
}

void OnMissionFail(float levelTime, int ammoBoxes, int shotsFired, int zombiesKilled, int aiDeaths, int aiZombieKills,
                   int noAmmo) {
    SendCustomEvent(kLevelFail, LevelEndData(levelTime, ammoBoxes, shotsFired, zombiesKilled, std::nullopt, aiDeaths,
                                             aiZombieKills, noAmmo));
}

void OnFtueModuleComplete(FtueModuleBase::eModuleType module) {
    // The step goes out as the enumerator's name, so renaming one changes what the reports show.
    SendCustomEvent("FTUE", {{"step", EnumName(module)}, {kGameTime, GameTime()}});
}

void OnCheckpointReached(const std::string& checkpoint) {
    SendCustomEvent(
        "checkpoint",
        {{kLevel, MissionController::GetMissionName()}, {"checkpoint", checkpoint}, {kGameTime, GameTime()}});
}

void OnUpgradeHomebaseArea(eHomeBaseAreaType type) { SendCustomEvent("purchase", {{"type", EnumName(type)}}); }

void OnPlayerDeath(eZombieType zombieType) {
    AnalyticsData data = LevelData();
    data.Set("zombie_type", EnumName(zombieType));
    SendCustomEvent("player_dies", data);
}

// The events above all leave through here.
void SendCustomEvent(const std::string& eventID, const AnalyticsData& eventData) {
    AnalyticsFacade::SendOrQueueCustomEvent(eventID, eventData);
}

}  // namespace ProjectAnalyticFacade
