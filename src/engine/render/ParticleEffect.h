#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class ParticleRecipe;

/// Plays a particle recipe where its object stands, on game time. Whether it plays follows the clock alone, so it is
/// the same with and without a window. Particles that have left it live on when it is stopped or destroyed.
class ParticleEffect : public Component {
public:
    static void Describe(TypeBuilder<ParticleEffect>& type);

    ParticleRecipe* Recipe() const { return _recipe; }

    /// These two reach the effects on the objects below as well. `Play` starts afresh, but leaves a running loop be.
    void Play();
    void Stop();

    bool IsEmitting() const { return _isEmitting; }

    /// Until the last particle can have died.
    bool IsPlaying() const { return _isEmitting || _lingerSeconds > 0; }

    /// From the start until the last particle of one round can have died.
    float Duration() const;

    /// Called by the engine.
    static void AdvanceAll(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Start();
    void StopEmitting();
    void Advance(float seconds);
    void Emit(float from, float to);
    static void ForEachBelow(const SceneObject& object, void (ParticleEffect::*action)());

    Ref<ParticleRecipe> _recipe;
    bool _playOnEnable = true;

    bool _isEmitting = false;
    /// Stopped by a creation hook that ran before this effect's own.
    bool _wasStoppedUnseen = false;
    float _time = 0;
    float _lingerSeconds = 0;
    Vector3 _lastPosition;
    float _metresMoved = 0;
};
