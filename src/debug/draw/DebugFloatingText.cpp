/*
 * Shows pooled labels in the world. `Draw` takes an instance from the pool, places it and sets its
 * text, colour and camera, since a reused one may still hold those of its last use; `OnLateFrame`
 * keeps it turned like the camera.
 */
#include "debug/draw/DebugFloatingText.h"

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/ui/Label.h"

void DebugFloatingText::Describe(TypeBuilder<DebugFloatingText>& type) {
    type.Field("_uiText", &DebugFloatingText::_uiText).State("_cameraTrans", &DebugFloatingText::_cameraTrans);
}

void DebugFloatingText::Draw(Vector3 position, Vector3 camSpaceOffset, std::string_view text, Color colour,
                             SceneObject* cameraTrans) {
    DebugFloatingText* label = DebugFloatingTextPool::_pInstance()->InstantiateTyped();
    if (!label) return;
    // Subtracting the camera's position takes its translation out again, which leaves the offset
    // turned from camera space into world space.
    if (cameraTrans) position += cameraTrans->TransformPoint(camSpaceOffset) - cameraTrans->Position();
    label->Object().SetPosition(position);
    label->SetText(text);
    label->SetColour(colour);
    label->SetCamera(cameraTrans);
}

void DebugFloatingText::SetText(std::string_view newText) {
    if (_uiText) _uiText->SetText(newText);
}

void DebugFloatingText::SetColour(Color newColour) {
    if (_uiText) _uiText->SetColor(newColour);
}

void DebugFloatingText::SetCamera(SceneObject* newCameraTrans) {
    if (_cameraTrans == newCameraTrans) return;
    _cameraTrans = newCameraTrans;
    FaceCamera();
}

void DebugFloatingText::FaceCamera() {
    // Copies the rotation instead of aiming at the camera, so the texts stay parallel to the view.
    if (_cameraTrans) Object().SetRotation(_cameraTrans->Rotation());
}

SceneObject* DebugFloatingTextPool::_pPrefab() {
    auto* resource = Resources::Load<EngineObject>(PREFAB_NAME);
    auto* prefab = dynamic_cast<SceneObject*>(resource);
    // A resource of another type throws, while a null one is passed on as null.
    if (resource && !prefab) throw ContentError(std::string(PREFAB_NAME) + " is no template");
    return prefab;
}
