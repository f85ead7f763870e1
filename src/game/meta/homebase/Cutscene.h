#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// A scripted look through a virtual camera, which may ride along a dolly track.
class Cutscene : public Component {
public:
    static void Describe(TypeBuilder<Cutscene>& type);

    static bool _pIsAnyRunning() { return _sIsAnyRunning; }

    virtual void Begin(std::function<void()> onComplete);
    virtual void Complete();
    void SetCameraLookatTarget(SceneObject* target);

private:
    static inline bool _sIsAnyRunning = false;
};
