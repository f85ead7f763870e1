/*
 * Registers the clock's labels and animation by name, and starts each show with the added-time
 * label hidden.
 */
#include "game/meta/ui/layers/ScreenLayerMatchTime.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Label.h"

void ScreenLayerMatchTime::Describe(TypeBuilder<ScreenLayerMatchTime>& type) {
    type.Base<ScreenBase>()
        .Field("_timeText", &ScreenLayerMatchTime::_timeText)
        .Field("_timeAddedText", &ScreenLayerMatchTime::_timeAddedText)
        .Field("_timeAddedAnimation", &ScreenLayerMatchTime::_timeAddedAnimation);
}

void ScreenLayerMatchTime::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // Done on each show, not once at registration, so the label's earlier state does not matter.
    if (_timeAddedText) _timeAddedText->Object().SetActive(false);
}
