/*
 * Declares the cutscene for a failed mission, driven by one routine that waits for the player's
 * get-up to end.
 */
#pragma once

#include "game/meta/homebase/Cutscene.h"

class ParticleEffect;

/// The player is healed and gets up.
class CutsceneMissionFail : public Cutscene {
public:
    static void Describe(TypeBuilder<CutsceneMissionFail>& type);

    void Begin(std::function<void()> onComplete) override;
    void Complete() override;

    SceneObject* _pPlayerStartPoint() const { return _playerStartPoint; }

private:
    Routine Play(Ref<Player> player);

    // Play only checks that this is set; the getter offers the object to others.
    Ref<SceneObject> _playerStartPoint;
    Ref<ParticleEffect> _healPfx;
};
