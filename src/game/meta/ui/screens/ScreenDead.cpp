/*
 * Plays the mission-fail sound on each showing. The button ends the screen's flow first and then
 * has the mission controller quit the mission.
 */
#include "game/meta/ui/screens/ScreenDead.h"

#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/missions/MissionController.h"

void ScreenDead::Describe(TypeBuilder<ScreenDead>& type) {
    type.Base<ScreenBase>().Method("OnBtnContinue", &ScreenDead::OnBtnContinue);
}

void ScreenDead::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_MISSION_FAIL);
}

void ScreenDead::OnBtnContinue() {
    EndFlow();
    MissionController::QuitMission();
}
