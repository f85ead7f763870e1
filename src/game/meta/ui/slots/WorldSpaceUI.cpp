/*
 * On creation, gives the canvas the camera that is the main one at that moment.
 */
#include "game/meta/ui/slots/WorldSpaceUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

void WorldSpaceUI::Describe(TypeBuilder<WorldSpaceUI>& type) { type.Field("_canvas", &WorldSpaceUI::_canvas); }

void WorldSpaceUI::OnCreate() {
    if (_canvas) _canvas->SetEventCamera(Camera::Main());
}
