/*
 * Registers the throw buttons, their icons and their handlers by name, and puts the icons back to
 * a known state on each show. Cancel answers with a selection haptic and changes nothing on the
 * screen.
 */
#include "game/meta/ui/layers/ScreenLayerExplosiveButton.h"

#include "engine/ui/Label.h"
#include "game/meta/ui/Widgets.h"
#include "presentation/haptics/HapticManager.h"
#include "presentation/ui/ProjectButton.h"

void ScreenLayerExplosiveButton::Describe(TypeBuilder<ScreenLayerExplosiveButton>& type) {
    type.Base<ScreenBase>()
        .Field("_activateBtn", &ScreenLayerExplosiveButton::_activateBtn)
        .Field("_cancelBtn", &ScreenLayerExplosiveButton::_cancelBtn)
        .Field("_explosiveAmountText", &ScreenLayerExplosiveButton::_explosiveAmountText)
        .Field("_iconExplosive", &ScreenLayerExplosiveButton::_iconExplosive)
        .Field("_iconThrow", &ScreenLayerExplosiveButton::_iconThrow)
        .Method("OnBtnActivate", &ScreenLayerExplosiveButton::OnBtnActivate)
        .Method("OnBtnCancel", &ScreenLayerExplosiveButton::OnBtnCancel);
}

void ScreenLayerExplosiveButton::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // Both icons are set, not just one, so a show does not depend on which was visible when the
    // screen was last hidden.
    Widgets::Show(_iconExplosive, true);
    Widgets::Show(_iconThrow, false);
}

void ScreenLayerExplosiveButton::OnBtnCancel() { HapticManager::DoHaptic(HapticManager::eHapticType::SELECTION); }
