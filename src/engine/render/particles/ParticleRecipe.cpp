/*
 * Ties the particle enums, ranges, emitters and recipes to the names that content uses, and
 * refuses recipes with unusable times. A recipe's description names its emitters, and an emitter's
 * description names fields that are ranges and enums with descriptions of their own. The check in
 * `OnAfterDeserialize` looks at the emitters together with the recipe's duration, which no single
 * emitter knows.
 */
#include "engine/render/particles/ParticleRecipe.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

// Only the position links a name to its enumerator: "Soft" is first here as in `SpriteShape`, so a
// new shape takes the same place in both lists.
void Describe(EnumBuilder<SpriteShape>& type) {
    type.Values({"Soft", "Disc", "Puff", "Square", "Ring", "Star", "Streak", "Beam"});
}

void Describe(EnumBuilder<ParticleFacing>& type) { type.Values({"Camera", "Velocity", "Forward", "Ground", "Light"}); }
void Describe(EnumBuilder<ParticleLanding>& type) { type.Values({"Pass", "Rest", "Bounce", "Die"}); }

void ParticleRange::Describe(TypeBuilder<ParticleRange>& type) {
    type.Field("min", &ParticleRange::min).Field("max", &ParticleRange::max);
    // A bare number fills both ends: 0.5 gives min 0.5 and max 0.5, so there is nothing left to
    // vary. Other JSON leaves the range untouched here and returns false.
    type.Reads([](ParticleRange& range, const Json& json) {
        if (json.is_number()) range.min = range.max = json.get<float>();
        return json.is_number();
    });
}

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Field("burst", &ParticleEmitter::burst)
        .Field("delay", &ParticleEmitter::delay)
        .Field("rate", &ParticleEmitter::rate)
        .Field("perMetre", &ParticleEmitter::perMetre)
        .Field("offset", &ParticleEmitter::offset)
        .Field("box", &ParticleEmitter::box)
        .Field("radius", &ParticleEmitter::radius)
        .Field("direction", &ParticleEmitter::direction)
        .Field("spread", &ParticleEmitter::spread)
        .Field("speed", &ParticleEmitter::speed)
        .Field("attached", &ParticleEmitter::attached)
        .Field("life", &ParticleEmitter::life)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("wind", &ParticleEmitter::wind)
        .Field("spin", &ParticleEmitter::spin)
        .Field("landing", &ParticleEmitter::landing)
        .Field("shape", &ParticleEmitter::shape)
        .Field("facing", &ParticleEmitter::facing)
        .Field("size", &ParticleEmitter::size)
        .Field("stretch", &ParticleEmitter::stretch)
        .Field("grow", &ParticleEmitter::grow)
        .Field("colors", &ParticleEmitter::colors)
        .Field("vary", &ParticleEmitter::vary)
        .Field("glow", &ParticleEmitter::glow)
        .Field("additive", &ParticleEmitter::additive);
}

void ParticleRecipe::Describe(TypeBuilder<ParticleRecipe>& type) {
    type.Field("duration", &ParticleRecipe::_duration)
        .Field("loop", &ParticleRecipe::_loops)
        .Field("emitters", &ParticleRecipe::_emitters);
}

void ParticleRecipe::OnAfterDeserialize() {
    if (_duration <= 0) throw ContentError("\"duration\" must be above 0");
    for (const ParticleEmitter& emitter : _emitters) {
        if (emitter.life.min <= 0) throw ContentError("\"life\" must be above 0");
        // Equality is refused too: with the default duration of 0.1, a delay of 0.1 throws while
        // 0.05 passes.
        if (emitter.delay >= _duration) throw ContentError("\"delay\" must be less than \"duration\"");
    }
}

// Compares the upper ends only: lives of [1, 2] and [0.5, 3] give 3, and a recipe without emitters
// gives 0. Delay and duration are not included.
float ParticleRecipe::LongestLife() const {
    float longest = 0;
    for (const ParticleEmitter& emitter : _emitters) longest = std::max(longest, emitter.life.max);
    return longest;
}
