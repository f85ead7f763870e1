/*
 * Answers the continue button with a selection haptic and ends the flow, without opening another
 * screen itself.
 */
#include "game/meta/ui/screens/ScreenResults.h"

#include "presentation/haptics/HapticManager.h"

void ScreenResults::Describe(TypeBuilder<ScreenResults>& type) {
    type.Base<ScreenBase>().Method("OnBtnContinue", &ScreenResults::OnBtnContinue);
}

void ScreenResults::OnBtnContinue() {
    HapticManager::DoHaptic(HapticManager::eHapticType::SELECTION);
    EndFlow();
}
