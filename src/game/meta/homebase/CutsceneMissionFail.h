#pragma once

#include "game/meta/homebase/Cutscene.h"

/// The player is healed and gets up.
class CutsceneMissionFail : public Cutscene {
public:
    static void Describe(TypeBuilder<CutsceneMissionFail>& type);

    void Begin(std::function<void()> onComplete) override;
    void Complete() override;

    SceneObject* _pPlayerStartPoint() const { return _playerStartPoint; }

private:
    Ref<SceneObject> _playerStartPoint;
};
