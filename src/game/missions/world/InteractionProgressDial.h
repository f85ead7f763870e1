#pragma once

#include "engine/scene/Component.h"

class Image;

/// Shows, above an interactable, how far a timed interaction has come.
class InteractionProgressDial : public Component {
public:
    static void Describe(TypeBuilder<InteractionProgressDial>& type);

    void Show();
    void Hide();
    /// From 0 to 1.
    void UpdateProgress(float progress);

private:
    void OnCreate() override { Hide(); }

    Ref<SceneObject> _canvas;
    Ref<Image> _progressBar;
};
