#pragma once

#include "debug/draw/DebugRenderPrefabPool.h"
#include "engine/math/Color.h"

class Label;

/// A short text in the world that lasts for one frame.
class DebugFloatingText : public Component {
public:
    static constexpr const char* LOG_TAG = "[DebugFloatingText] ";

    static void Describe(TypeBuilder<DebugFloatingText>& type);
    /// Without a camera the offset is ignored, and the text is not turned.
    static void Draw(Vector3 position, Vector3 camSpaceOffset, std::string_view text, Color colour,
                     SceneObject* cameraTrans);

    void SetText(std::string_view newText);
    void SetColour(Color newColour);
    void SetCamera(SceneObject* newCameraTrans);
    void FaceCamera();

private:
    void OnLateFrame() override { FaceCamera(); }

    Ref<Label> _uiText;
    Ref<SceneObject> _cameraTrans;
};

class DebugFloatingTextPool : public KorviEngine::DebugRenderPrefabPool<DebugFloatingTextPool, DebugFloatingText> {
public:
    static constexpr const char* LOG_TAG = "[DebugFloatingTextPool] ";
    static constexpr const char* PREFAB_NAME = "DebugFloatingText";

private:
    SceneObject* _pPrefab() override;
};
