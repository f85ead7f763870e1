#pragma once

#include <string>

#include "game/characters/GameDefines.h"
#include "game/meta/tutorial/FtueModuleBase.h"
#include "services/analytics/AnalyticsData.h"

/// The game's analytics events, one operation for each moment worth reporting.
namespace ProjectAnalyticFacade {

inline constexpr char ID_SAFE_TIMER[] = "PAFST";
inline constexpr char PREFSKEY_PLAYTIME_SEC[] = "PAF_PTIS";
inline constexpr char ENV_1_NAME[] = "Tarnwick";

/// Starts counting play time, and has level events sent as progression events too. Called once at boot.
void Init();

/// The total as of the last time that the app closed.
float _pPlayTimeInSeconds();
void _pPlayTimeInSeconds(float value);

void OnLevelStart();
void OnMissionComplete(float levelTime, int ammoBoxes, int shotsFired, int zombiesKilled, int damageTaken, int aiDeaths,
                       int aiZombieKills, int noAmmo);
void OnMissionFail(float levelTime, int ammoBoxes, int shotsFired, int zombiesKilled, int aiDeaths, int aiZombieKills,
                   int noAmmo);
void OnFtueModuleComplete(FtueModuleBase::eModuleType module);
void OnCheckpointReached(const std::string& checkpoint);
void OnUpgradeHomebaseArea(eHomeBaseAreaType type);
void OnPlayerDeath(eZombieType zombieType);
void SendCustomEvent(const std::string& eventID, const AnalyticsData& eventData);

}  // namespace ProjectAnalyticFacade
