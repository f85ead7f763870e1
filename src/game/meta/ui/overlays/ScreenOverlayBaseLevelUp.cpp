/*
 * Plays the level-up sound when the overlay is shown, and ends its flow when OnTweenComplete,
 * registered by name, is called.
 */
#include "game/meta/ui/overlays/ScreenOverlayBaseLevelUp.h"

#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"

void ScreenOverlayBaseLevelUp::Describe(TypeBuilder<ScreenOverlayBaseLevelUp>& type) {
    type.Base<ScreenBase>().Method("OnTweenComplete", &ScreenOverlayBaseLevelUp::OnTweenComplete);
}

void ScreenOverlayBaseLevelUp::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_LEVEL_UP);
}

void ScreenOverlayBaseLevelUp::OnTweenComplete() { EndFlow(); }
