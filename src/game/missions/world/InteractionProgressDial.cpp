/*
 * Switches a canvas on and off and passes a fill amount to a bar, and skips whichever reference is
 * unset.
 */
#include "game/missions/world/InteractionProgressDial.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

void InteractionProgressDial::Describe(TypeBuilder<InteractionProgressDial>& type) {
    type.Field("_canvas", &InteractionProgressDial::_canvas)
        .Field("_progressBar", &InteractionProgressDial::_progressBar);
}

void InteractionProgressDial::Show() {
    if (_canvas) _canvas->SetActive(true);
}

void InteractionProgressDial::Hide() {
    if (_canvas) _canvas->SetActive(false);
}

// The fraction reaches the image unclamped, so the caller keeps it in range.
void InteractionProgressDial::UpdateProgress(float progress) {
    if (_progressBar) _progressBar->SetFillAmount(progress);
}
