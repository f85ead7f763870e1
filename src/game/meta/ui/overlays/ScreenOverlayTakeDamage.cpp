/*
 * Registers OnTweenComplete by name; a call to it ends the overlay's flow.
 */
#include "game/meta/ui/overlays/ScreenOverlayTakeDamage.h"

void ScreenOverlayTakeDamage::Describe(TypeBuilder<ScreenOverlayTakeDamage>& type) {
    type.Base<ScreenBase>().Method("OnTweenComplete", &ScreenOverlayTakeDamage::OnTweenComplete);
}

void ScreenOverlayTakeDamage::OnTweenComplete() { EndFlow(); }
