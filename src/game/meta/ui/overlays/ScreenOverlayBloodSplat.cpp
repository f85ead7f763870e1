/*
 * Registers OnTweenComplete by name; a call to it ends the overlay's flow.
 */
#include "game/meta/ui/overlays/ScreenOverlayBloodSplat.h"

void ScreenOverlayBloodSplat::Describe(TypeBuilder<ScreenOverlayBloodSplat>& type) {
    type.Base<ScreenBase>().Method("OnTweenComplete", &ScreenOverlayBloodSplat::OnTweenComplete);
}

void ScreenOverlayBloodSplat::OnTweenComplete() { EndFlow(); }
