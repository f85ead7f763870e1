#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/particles/SpriteQuad.h"

/// `Light` is not drawn itself: it lights what stands around it.
enum class ParticleFacing { Camera, Velocity, Forward, Ground, Light };
/// What a particle does when it falls to height 0.
enum class ParticleLanding { Pass, Rest, Bounce, Die };
void Describe(EnumBuilder<SpriteShape>& type);
void Describe(EnumBuilder<ParticleFacing>& type);
void Describe(EnumBuilder<ParticleLanding>& type);

/// Each particle draws its own value. In content: [min, max], or one number.
struct ParticleRange {
    static void Describe(TypeBuilder<ParticleRange>& type);

    float min = 0;
    float max = 0;
};

/// One kind of particle. docs/formats/models.md explains the fields.
struct ParticleEmitter {
    static void Describe(TypeBuilder<ParticleEmitter>& type);

    int burst = 0;
    float delay = 0;
    float rate = 0;
    float perMetre = 0;

    Vector3 offset;
    Vector3 box;
    float radius = 0;
    Vector3 direction = Vector3::Up();
    float spread = 0;
    ParticleRange speed;
    bool attached = false;

    ParticleRange life{1, 1};
    float gravity = 0;
    float drag = 0;
    Vector3 wind;
    ParticleRange spin;
    ParticleLanding landing = ParticleLanding::Pass;

    SpriteShape shape = SpriteShape::Soft;
    ParticleFacing facing = ParticleFacing::Camera;
    ParticleRange size{0.2f, 0.2f};
    float stretch = 1;
    std::vector<float> grow;
    std::vector<Color> colors;
    float vary = 0;
    float glow = 0;
    float additive = 0;
};

class ParticleRecipe : public Asset {
public:
    static void Describe(TypeBuilder<ParticleRecipe>& type);

    /// Of one round of emitting.
    float Duration() const { return _duration; }
    bool Loops() const { return _loops; }
    const std::vector<ParticleEmitter>& Emitters() const { return _emitters; }
    float LongestLife() const;

private:
    void OnAfterDeserialize() override;

    float _duration = 0.1f;
    bool _loops = false;
    std::vector<ParticleEmitter> _emitters;
};
