/*
 * Ends the cutscene a set delay after the camera reaches the end of its track.
 */
#include "game/meta/homebase/CutsceneUpgrade.h"

#include "engine/core/Time.h"

void CutsceneUpgrade::Describe(TypeBuilder<CutsceneUpgrade>& type) {
    type.Base<Cutscene>().Field("_completeDelay", &CutsceneUpgrade::_completeDelay);
}

void CutsceneUpgrade::Begin(std::function<void()> onComplete) {
    Cutscene::Begin(std::move(onComplete));
    // Reset here so that a second run rests as long as the first.
    _timer = 0;
}

void CutsceneUpgrade::OnFrame() {
    Cutscene::OnFrame();
    // Time on the track does not count. With a delay of 1 and frames of 0.25 s, the fourth frame
    // at the end completes the scene.
    if (!IsRunning() || !IsAtEndOfTrack()) return;
    _timer += Time::Delta();
    if (_timer >= _completeDelay) Complete();
}
