#pragma once

#include <functional>

#include "engine/scene/Component.h"

class CameraDolly;
class Player;
class VirtualCamera;

/// A scripted look through a virtual camera, which may ride along a dolly track.
class Cutscene : public Component {
public:
    static void Describe(TypeBuilder<Cutscene>& type);

    static bool _pIsAnyRunning() { return _sIsAnyRunning; }

    virtual void Begin(std::function<void()> onComplete);
    virtual void Complete();
    void SetCameraLookatTarget(SceneObject* target);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool IsRunning() const { return _isRunning; }
    /// Also without a track.
    bool IsAtEndOfTrack() const;
    /// Clears the screen and aims the camera at the home base's player, whom it gives. Null when there is none.
    Player* StagePlayer();

private:
    static inline bool _sIsAnyRunning = false;

    Ref<VirtualCamera> _cmCamera;
    /// Along the track, in metres a second.
    float _cameraMoveSpeed = 0;
    float _cameraInDuration = 1;
    Ref<CameraDolly> _dolly;
    std::function<void()> _onComplete;
    bool _isRunning = false;
};
