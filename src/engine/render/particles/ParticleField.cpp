/*
 * Keeps the live particles in one list, moves and ages them, and turns them into quads for a
 * camera. Emit appends until the list is full, and Advance moves the particles before erasing the
 * spent ones. The two collecting methods share that list between them: emitters facing Light give
 * pools, the others sprites. A particle holds its emitter as a plain pointer, so these loops test
 * its recipe before they read the emitter.
 */
#include "engine/render/particles/ParticleField.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr size_t kMaxParticles = 8192;
/// Just above road markings and the like.
constexpr float kFloorHeight = 0.06f;
constexpr float kBounciness = 0.4f;

/// The value at `share` of the way through evenly spaced keys.
template <class T>
T Sample(const std::vector<T>& keys, float share, T whenEmpty) {
    if (keys.empty()) return whenEmpty;
    // With keys 0, 1, 0 and a share of 0.75, `at` is 1.5, halfway from the second key to the
    // third, which gives 0.5. At a share of 1 the next key would lie past the end, hence the limit
    // below.
    const float at = Math::Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(at);
    const T& next = keys[std::min(index + 1, keys.size() - 1)];
    return keys[index] + (next - keys[index]) * (at - static_cast<float>(index));
}

}  // namespace

// Emit stops at the same number, so adding particles never has to move the list.
ParticleField::ParticleField() { _particles.reserve(kMaxParticles); }

Vector3 ParticleField::PickPlace(const ParticleEmitter& emitter) {
    const Vector3 inBox{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)};
    // The box is given by its full size, centred on the offset, and the sphere widens it by the
    // radius.
    return emitter.offset + Vector3::Scale(inBox, emitter.box) + _random.InsideUnitSphere() * emitter.radius;
}

Vector3 ParticleField::PickDirection(const ParticleEmitter& emitter) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap;
    // even angles would crowd its middle. A spread of 60 degrees draws from 0.5 to 1.
    const float along = _random.Range(std::cos(emitter.spread * Math::kDegToRad), 1.f);
    const float across = std::sqrt(std::max(0.f, 1 - along * along));
    const float turn = _random.Range(0.f, Math::kTwoPi);
    const Vector3 inCone{across * std::cos(turn), across * std::sin(turn), along};
    return Quaternion::FromTo(Vector3::Forward(), emitter.direction) * inCone;
}

void ParticleField::Emit(ParticleEffect& effect, const ParticleEmitter& emitter, Vector3 behind) {
    if (_particles.size() == kMaxParticles) return;
    const SceneObject& object = effect.Object();
    const float scale = std::abs(object.WorldScale().x);
    // An attached particle stores its place relative to the carrier, and WorldPosition adds the
    // carrier's position each time. The object's rotation is applied once, at birth.
    const Vector3 origin = emitter.attached ? Vector3::Zero() : object.Position() + behind;
    _particles.push_back({
        .recipe = effect.Recipe(),
        .emitter = &emitter,
        .carrier = emitter.attached ? &effect : nullptr,
        .layer = object.Layer(),
        .position = origin + object.TransformDirection(PickPlace(emitter)) * scale,
        .velocity = object.TransformDirection(PickDirection(emitter)) * (Pick(emitter.speed) * scale),
        .forward = object.Forward(),
        .age = 0,
        .life = Pick(emitter.life),
        .size = Pick(emitter.size) * scale,
        .angle = emitter.stretch == 1 ? _random.Range(0.f, Math::kTwoPi) : 0,
        .spin = Pick(emitter.spin) * Math::kDegToRad,
        .brightness = 1 + _random.Range(-emitter.vary, emitter.vary),
    });
}

void ParticleField::Advance(float seconds) {
    for (Particle& particle : _particles) {
        if (particle.recipe) particle.Advance(seconds);
    }
    // The recipe is tested first here too. Particles that Land ended in the loop above go at once.
    std::erase_if(_particles,
                  [](const Particle& particle) { return !particle.recipe || particle.age >= particle.life; });
}

void ParticleField::RemoveAttachedTo(const ParticleEffect& effect) {
    std::erase_if(_particles, [&](const Particle& particle) { return particle.carrier.Handle() == effect.Handle(); });
}

void ParticleField::CollectSprites(const Camera& camera, Color daylight, std::vector<SpriteQuad>& sprites) const {
    const Vector3 eye = camera.Object().Position();
    const Vector3 right = camera.Object().Right();
    const Vector3 up = camera.Object().Up();
    const Frustum frustum = camera.ViewFrustum();
    for (const Particle& particle : _particles) {
        if (!particle.recipe || !camera.Sees(particle.layer)) continue;
        const ParticleEmitter& emitter = *particle.emitter;
        if (emitter.facing == ParticleFacing::Light) continue;
        SpriteQuad quad = particle.Outline(eye, right, up);
        // The two half extents are perpendicular, so their sum reaches a corner and its length is
        // the radius of a sphere around the quad.
        if (!frustum.Intersects(quad.center, (quad.right + quad.up).Length())) continue;
        // A glow of 0 takes the full tint of daylight, and 1 ignores it.
        const Color color = particle.OwnColor() * Color::Lerp(daylight, Color::White(), emitter.glow);
        // The colour is premultiplied by alpha. An additive share of 1 leaves the colour but
        // stores an alpha of 0, which under premultiplied blending covers nothing behind it.
        quad.color = (color * color.a).WithAlpha(color.a * (1 - emitter.additive));
        sprites.push_back(quad);
    }
}

void ParticleField::CollectLights(const Camera& camera, std::vector<SpriteQuad>& pools) const {
    for (const Particle& particle : _particles) {
        if (!particle.recipe || particle.emitter->facing != ParticleFacing::Light) continue;
        if (!camera.Sees(particle.layer)) continue;
        const float radius = particle.Size() / 2;
        const Color color = particle.OwnColor();
        // Squaring deepens the colour: a channel of 0.5 with alpha 0.5 and a glow of 2 gives 0.25.
        // A glow below 1 does not dim the light.
        const Color light = (color * color * color.a * std::max(1.f, particle.emitter->glow)).WithAlpha(0);
        pools.push_back({particle.WorldPosition(), Vector3::Right() * radius, Vector3::Forward() * radius, light});
    }
}

void ParticleField::Particle::Advance(float seconds) {
    age += seconds;
    velocity.y -= emitter->gravity * seconds;
    // Without the limit a long step would reverse the motion: a drag of 5 over 0.3 seconds gives
    // -0.5.
    velocity *= std::max(0.f, 1 - emitter->drag * seconds);
    // Wind is added to the movement, not to the velocity, so drag does not wear it down.
    position += (velocity + emitter->wind) * seconds;
    angle += spin * seconds;
    // Attached places are relative to the carrier, so their height says nothing about the floor.
    if (position.y < kFloorHeight && !emitter->attached) Land();
}

void ParticleField::Particle::Land() {
    if (emitter->landing == ParticleLanding::Pass) return;
    if (emitter->landing == ParticleLanding::Die) age = life;
    // Falling at 5, a bouncing particle rises again at 2. One that neither bounces nor passes
    // loses its velocity and spin, though wind can still push it along.
    const float kept = emitter->landing == ParticleLanding::Bounce ? kBounciness : 0;
    position.y = kFloorHeight;
    velocity = Vector3{velocity.x, std::abs(velocity.y), velocity.z} * kept;
    spin *= kept;
}

Vector3 ParticleField::Particle::WorldPosition() const {
    return carrier ? carrier->Object().Position() + position : position;
}

float ParticleField::Particle::Size() const { return size * Sample(emitter->grow, age / life, 1.f); }

Color ParticleField::Particle::OwnColor() const {
    const Color color = Sample(emitter->colors, age / life, Color::White());
    return (color * brightness).WithAlpha(color.a);
}

SpriteQuad ParticleField::Particle::Outline(Vector3 eye, Vector3 viewRight, Vector3 viewUp) const {
    SpriteQuad quad{.center = WorldPosition(), .shape = emitter->shape};
    if (emitter->facing == ParticleFacing::Camera || emitter->facing == ParticleFacing::Ground) {
        const bool liesFlat = emitter->facing == ParticleFacing::Ground;
        const Vector3 x = liesFlat ? Vector3::Right() : viewRight;
        const Vector3 y = liesFlat ? Vector3::Forward() : viewUp;
        quad.right = x * std::cos(angle) + y * std::sin(angle);
        quad.up = y * std::cos(angle) - x * std::sin(angle);
    } else {
        // An attached particle follows its carrier's present heading; a loose one keeps the
        // heading it was born with.
        const Vector3 heading = carrier ? carrier->Object().Forward() : forward;
        quad.up = emitter->facing == ParticleFacing::Forward ? heading : (velocity + emitter->wind).Normalized();
        // Perpendicular to both the long axis and the line from the eye, so the quad turns about
        // its length to show the camera its broad side.
        quad.right = Vector3::Cross(quad.up, quad.center - eye).Normalized();
    }
    // The quad's axes are half extents: a size of 2 with a stretch of 3 reaches 1 sideways and 3
    // along its length.
    const float half = Size() / 2;
    quad.right *= half;
    quad.up *= half * emitter->stretch;
    return quad;
}
