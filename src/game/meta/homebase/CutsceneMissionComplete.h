#pragma once

#include "game/meta/homebase/Cutscene.h"

/// The player walks in, the haul pops out and the mission giver speaks.
class CutsceneMissionComplete : public Cutscene {
public:
    static void Describe(TypeBuilder<CutsceneMissionComplete>& type);

    void Begin(std::function<void()> onComplete) override;

    SceneObject* _pPlayerStartPoint() const { return _playerStartPoint; }
    SceneObject* _pPlayerEndPoint() const { return _playerEndPoint; }

private:
    Ref<SceneObject> _playerStartPoint;
    Ref<SceneObject> _playerEndPoint;
};
