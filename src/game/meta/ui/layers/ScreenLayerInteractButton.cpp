/*
 * Registers the button and its press handlers, and gives it a short punch of scale with a haptic
 * when PulseBtn is called. Each show and each pulse first puts the button's scale back.
 */
#include "game/meta/ui/layers/ScreenLayerInteractButton.h"

#include "engine/tween/Tweens.h"
#include "game/meta/ui/Widgets.h"
#include "presentation/haptics/HapticManager.h"
#include "presentation/ui/ProjectButton.h"

namespace {

constexpr Vector3 kPulse{0.75f, 0.75f, 0.75f};
constexpr float kPulseSeconds = 0.2f;

}  // namespace

void ScreenLayerInteractButton::Describe(TypeBuilder<ScreenLayerInteractButton>& type) {
    type.Base<ScreenBase>()
        .Field("_btn", &ScreenLayerInteractButton::_btn)
        .Field("_repairIcon", &ScreenLayerInteractButton::_repairIcon)
        .Method("OnBtnDown", &ScreenLayerInteractButton::OnBtnDown)
        .Method("OnBtnUp", &ScreenLayerInteractButton::OnBtnUp);
}

void ScreenLayerInteractButton::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // A pulse cut short by hiding the screen could leave the button at an odd size.
    if (_btn) Widgets::ResetScale(_btn->Object());
}

void ScreenLayerInteractButton::PulseBtn() {
    if (!_btn) return;
    // The reset comes before the punch, so that pulses in quick succession do not each start from
    // a half-scaled button and let its size drift.
    Widgets::ResetScale(_btn->Object());
    Tweens::PunchScale(&_btn->Object(), kPulse, kPulseSeconds);
    HapticManager::DoHaptic(HapticManager::eHapticType::SELECTION);
}

void ScreenLayerInteractButton::OnBtnDown() { HapticManager::DoHaptic(HapticManager::eHapticType::SELECTION); }
