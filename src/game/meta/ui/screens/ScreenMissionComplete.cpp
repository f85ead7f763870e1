/*
 * Writes the two XP bonuses into their labels. The button ends the flow and has the mission scene
 * manager return to the home base.
 */
#include "game/meta/ui/screens/ScreenMissionComplete.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "game/meta/ui/Widgets.h"
#include "game/missions/MissionSceneManager.h"

void ScreenMissionComplete::Describe(TypeBuilder<ScreenMissionComplete>& type) {
    type.Base<ScreenBase>()
        .Field("_missionXpText", &ScreenMissionComplete::_missionXpText)
        .Field("_timeXpText", &ScreenMissionComplete::_timeXpText)
        .Method("OnBtnContinue", &ScreenMissionComplete::OnBtnContinue);
}

// Bonuses of 50 and 20 read "50 XP" and "20 XP". This only displays them; no XP is granted here.
void ScreenMissionComplete::Configure(int missionBonus, int timeBonus) {
    Widgets::SetText(_missionXpText, fmt::format("{} XP", missionBonus));
    Widgets::SetText(_timeXpText, fmt::format("{} XP", timeBonus));
}

void ScreenMissionComplete::OnBtnContinue() {
    EndFlow();
    if (auto* scene = MissionSceneManager::_pInstance()) scene->ReturnToHomeBase();
}
