/*
 * Plays the level-up sound when the overlay is shown, and ends its flow when OnTweenComplete,
 * registered by name, is called.
 */
#include "game/meta/ui/overlays/ScreenOverlayLevelUp.h"

#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"

void ScreenOverlayLevelUp::Describe(TypeBuilder<ScreenOverlayLevelUp>& type) {
    type.Base<ScreenBase>().Method("OnTweenComplete", &ScreenOverlayLevelUp::OnTweenComplete);
}

void ScreenOverlayLevelUp::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_LEVEL_UP);
}

void ScreenOverlayLevelUp::OnTweenComplete() { EndFlow(); }
