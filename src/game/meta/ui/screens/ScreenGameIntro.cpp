/*
 * Plays an intro sound on showing and writes the countdown's text, punching the label's scale when
 * the words change.
 */
#include "game/meta/ui/screens/ScreenGameIntro.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/ui/Widgets.h"

namespace {

constexpr Vector3 kPunch{0.5f, 0.5f, 0.5f};
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void ScreenGameIntro::Describe(TypeBuilder<ScreenGameIntro>& type) {
    type.Base<ScreenBase>().Field("_matchStartCountText", &ScreenGameIntro::_matchStartCountText);
}

void ScreenGameIntro::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_ZOMBIE_INTRO);
}

// After "3", a second "3" rewrites the label without a punch, and "2" punches again.
void ScreenGameIntro::SetCountText(const std::string& text) {
    if (!_matchStartCountText) return;
    if (text != _previousCountText) {
        SceneObject& count = _matchStartCountText->Object();
        // Texts can change faster than the half second a punch lasts, so the scale goes back
        // before the next one begins.
        Widgets::ResetScale(count);
        Tweens::PunchScale(&count, kPunch, kPunchSeconds, {.vibrato = 2});
    }
    _matchStartCountText->SetText(text);
    _previousCountText = text;
}
