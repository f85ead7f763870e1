/*
 * Asks for the crash sound when shown, then looks at the animation each frame and ends the flow
 * once it no longer plays.
 */
#include "game/meta/ui/overlays/ScreenOverlayFtueIntro.h"

#include "engine/animation/Animation.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"

namespace {

constexpr float kSecondsToCrash = 3;

}  // namespace

void ScreenOverlayFtueIntro::Describe(TypeBuilder<ScreenOverlayFtueIntro>& type) {
    type.Base<ScreenBase>().Field("_animation", &ScreenOverlayFtueIntro::_animation);
}

void ScreenOverlayFtueIntro::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_CAR_CRASH, kSecondsToCrash);
}

void ScreenOverlayFtueIntro::OnFrame() {
    ScreenBase::OnFrame();
    // With no animation bound, the overlay ends on its first frame instead of staying up.
    if (!_animation || !_animation->IsPlaying()) EndFlow();
}
