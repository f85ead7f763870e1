#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/render/particles/ParticleRecipe.h"

class Camera;
class ParticleEffect;

/// Every live particle. The engine has one only when it can draw.
class ParticleField {
public:
    ParticleField();

    /// `behind` is how far from the effect's position this particle starts, along the way that it came.
    void Emit(ParticleEffect& effect, const ParticleEmitter& emitter, Vector3 behind = {});
    void Advance(float seconds);
    void RemoveAttachedTo(const ParticleEffect& effect);
    void Clear() { _particles.clear(); }

    /// `daylight` multiplies the colours of those that do not glow.
    void CollectSprites(const Camera& camera, Color daylight, std::vector<SpriteQuad>& sprites) const;
    void CollectLights(const Camera& camera, std::vector<SpriteQuad>& pools) const;

private:
    struct Particle {
        void Advance(float seconds);
        void Land();
        Vector3 WorldPosition() const;
        float Size() const;
        Color OwnColor() const;
        SpriteQuad Outline(Vector3 eye, Vector3 viewRight, Vector3 viewUp) const;

        /// Keeps `emitter` from dangling.
        Ref<ParticleRecipe> recipe;
        const ParticleEmitter* emitter;
        /// For an attached particle, whose position is then an offset from this effect.
        Ref<ParticleEffect> carrier;
        int layer;
        Vector3 position;
        Vector3 velocity;
        Vector3 forward;
        float age;
        float life;
        float size;
        float angle;
        float spin;
        float brightness;
    };

    float Pick(ParticleRange range) { return _random.Range(range.min, range.max); }
    Vector3 PickPlace(const ParticleEmitter& emitter);
    Vector3 PickDirection(const ParticleEmitter& emitter);

    std::vector<Particle> _particles;
    RandomGenerator _random;
};
