/*
 * Runs the clocks of enabled effects and asks the `ParticleField` for the particles that fall due.
 * `AdvanceAll` moves each clock on, and `Emit` counts what lies between the old time and the new
 * one, or along the path moved. As the spans are half open and join up, no remainder is carried
 * between frames. An effect that does not loop stops itself at its recipe's duration.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/particles/ParticleField.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Farther than this in one frame, the effect was put somewhere else and leaves no trail.
constexpr float kLongestStride = 5;

std::vector<ParticleEffect*> activeEffects;

/// How many whole numbers lie in [from, to).
int CountBetween(float from, float to) { return Math::CeilToInt(to) - Math::CeilToInt(from); }

int CountDue(const ParticleRecipe& recipe, const ParticleEmitter& emitter, float from, float to) {
    // Before the delay is over both ends are 0, so nothing is due.
    from = std::max(0.f, from - emitter.delay);
    to = std::max(0.f, to - emitter.delay);
    // Counts cycle starts, 0 included. A looping recipe of 2 seconds bursts again in the step from
    // 1.95 to 2.05; one that does not loop is capped at 2, which the span leaves out, so it bursts
    // once.
    const int bursts = CountBetween(from / recipe.Duration(), to / recipe.Duration());
    // At a rate of 10, the step from 0.25 to 0.45 spans 2.5 to 4.5 and holds 3 and 4: two
    // particles.
    return bursts * emitter.burst + CountBetween(from * emitter.rate, to * emitter.rate);
}

}  // namespace

void ParticleEffect::Describe(TypeBuilder<ParticleEffect>& type) {
    type.Field("_recipe", &ParticleEffect::_recipe)
        .Field("_playOnEnable", &ParticleEffect::_playOnEnable)
        .Method("Play", &ParticleEffect::Play)
        .Method("Stop", &ParticleEffect::Stop);
}

float ParticleEffect::Duration() const { return _recipe ? _recipe->Duration() + _recipe->LongestLife() : 0; }

void ParticleEffect::OnEnable() {
    activeEffects.push_back(this);
    if (_playOnEnable && !_wasStoppedUnseen) Start();
    _wasStoppedUnseen = false;
}

void ParticleEffect::OnDisable() {
    std::erase(activeEffects, this);
    _isEmitting = false;
    _lingerSeconds = 0;
    if (auto* field = Engine::Find<ParticleField>()) field->RemoveAttachedTo(*this);
}

void ParticleEffect::Play() { ForEachBelow(Object(), &ParticleEffect::Start); }
void ParticleEffect::Stop() { ForEachBelow(Object(), &ParticleEffect::StopEmitting); }

void ParticleEffect::ForEachBelow(const SceneObject& object, void (ParticleEffect::*action)()) {
    if (auto* effect = object.GetComponent<ParticleEffect>()) (effect->*action)();
    for (const SceneObject* child : object.Children()) ForEachBelow(*child, action);
}

void ParticleEffect::Start() {
    if (!_recipe || !IsEnabled() || !Object().IsActiveInHierarchy()) return;
    // Playing a running loop again leaves its clock alone, while a single run starts over.
    if (_isEmitting && _recipe->Loops()) return;
    _isEmitting = true;
    _wasStoppedUnseen = false;
    _time = 0;
}

void ParticleEffect::StopEmitting() {
    // Remembers a stop that came while the effect was switched on but not yet running, so that
    // `OnEnable` skips its automatic start once.
    _wasStoppedUnseen = !IsActiveAndEnabled() && IsEnabled() && Object().IsActiveInHierarchy();
    if (_isEmitting && _recipe && _time > 0) _lingerSeconds = _recipe->LongestLife();
    _isEmitting = false;
}

void ParticleEffect::AdvanceAll(float seconds) {
    // Nothing reached from here may enable or disable an effect, since that would change the list
    // during the walk.
    for (ParticleEffect* effect : activeEffects) effect->Advance(seconds);
}

void ParticleEffect::Advance(float seconds) {
    _lingerSeconds = std::max(0.f, _lingerSeconds - seconds);
    if (!_isEmitting || seconds <= 0) return;
    if (!_recipe) return StopEmitting();
    const float from = _time;
    _time = _recipe->Loops() ? _time + seconds : std::min(_time + seconds, _recipe->Duration());
    Emit(from, _time);
    if (!_recipe->Loops() && _time >= _recipe->Duration()) StopEmitting();
}

void ParticleEffect::Emit(float from, float to) {
    auto* field = Engine::Find<ParticleField>();
    if (!field) return;
    const Vector3 position = Object().Position();
    // At time 0 the last position is left from an earlier run or was never set, so it must not
    // draw a trail.
    const bool hasJumped = from == 0 || Vector3::Distance(position, _lastPosition) > kLongestStride;
    const Vector3 back = hasJumped ? Vector3::Zero() : _lastPosition - position;
    const float metresBefore = std::exchange(_metresMoved, _metresMoved + back.Length());
    _lastPosition = position;
    for (const ParticleEmitter& emitter : _recipe->Emitters()) {
        for (int due = CountDue(*_recipe, emitter, from, to); due > 0; --due) field->Emit(*this, emitter);
        const int trail = CountBetween(metresBefore * emitter.perMetre, _metresMoved * emitter.perMetre);
        // Spreads the trail back along the path: 4 particles over 2 metres sit 0, 0.5, 1 and 1.5
        // metres behind.
        for (int i = 0; i < trail; ++i) field->Emit(*this, emitter, back * (static_cast<float>(i) / trail));
    }
}
