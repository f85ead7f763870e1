/*
 * Moves values along straight lines, springs and half-life decays. Overloads without a time step
 * read the frame's delta and forward to those that take one. LambdaApproach blends by the share
 * that LambdaDecay computes, whereas EaseTowards replaces the exponential with a straight line. No
 * state is kept here, so a caller feeds each result back in on the next step.
 */
#include "foundation/math/Interpolation.h"

#include "engine/core/Time.h"

namespace MathHelper {
namespace {

constexpr float _halfToPowerGradient = -0.6852006f;

// Stands in for 0.5 to the power p and is close only for small p: at 0.1 it gives 0.9315 against
// 0.9330. It falls below 0 past p = 1.46.
float HalfToPowerApprox(float p) { return 1 + p * _halfToPowerGradient; }

template <class Scalar, class Value>
Value LineAt(Scalar x1, Value y1, Scalar x2, Value y2, Scalar x) {
    // The two x values must differ, as their gap is the divisor. Through (2, 10) and (4, 20), x =
    // 5 gives 10 + 5 * 3 = 25.
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

}  // namespace

float Lerp(float x1, float y1, float x2, float y2, float x) { return LineAt(x1, y1, x2, y2, x); }

double Lerp(double x1, double y1, double x2, double y2, double x) { return LineAt(x1, y1, x2, y2, x); }

Vector2 LerpVector2(float x1, Vector2 y1, float x2, Vector2 y2, float x) { return LineAt(x1, y1, x2, y2, x); }

Vector3 LerpVector3(float x1, Vector3 y1, float x2, Vector3 y2, float x) { return LineAt(x1, y1, x2, y2, x); }

float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt) {
    // Captures by reference, so the second call measures the state after the step.
    const auto energy = [&] { return 0.5f * (vel * (vel * mass) + pos * (pos * spring)); };
    const float energyBefore = energy();
    const float acceleration = (extForce - pos * spring - vel * damping) / mass;
    // Position must advance before velocity does, because it needs the speed at the start of the
    // step; the half-acceleration term already covers the change during it. From pos 1 at rest,
    // with spring 10, mass 1, no damping or outside force and dt 0.1, pos becomes 0.95 and vel -1.
    pos += acceleration * 0.5f * dt * dt + vel * dt;
    vel += acceleration * dt;
    return energy() - energyBefore;
}

// A half-life of 0 or less closes the whole gap at once and avoids the division. When `dt` equals
// `lambda` the share is 0.5, after two half-lives 0.75.
float LambdaDecay(float lambda, float dt) { return lambda <= 0 ? 1 : 1 - std::exp2(-dt / lambda); }

// Returns the amount lost, not what remains: 8 after two half-lives gives 6.
float LambdaDecay(float value, float lambda, float dt) { return value * LambdaDecay(lambda, dt); }

float LambdaApproach(float value, float target, float lambda) {
    return LambdaApproach(value, target, lambda, Time::Delta());
}

float LambdaApproach(float value, float target, float lambda, float dt) {
    // The remaining gap shrinks by a factor that multiplies over time, so two half steps land
    // where one full step does, apart from rounding. That keeps the motion independent of frame
    // rate.
    return Math::Lerp(value, target, LambdaDecay(lambda, dt));
}

Vector2 LambdaApproach(Vector2 value, Vector2 target, float lambda) {
    return LambdaApproach(value, target, lambda, Time::Delta());
}

Vector2 LambdaApproach(Vector2 value, Vector2 target, float lambda, float dt) {
    return Vector2::Lerp(value, target, LambdaDecay(lambda, dt));
}

Vector3 LambdaApproach(Vector3 value, Vector3 target, float lambda) {
    return LambdaApproach(value, target, lambda, Time::Delta());
}

Vector3 LambdaApproach(Vector3 value, Vector3 target, float lambda, float dt) {
    return Vector3::Lerp(value, target, LambdaDecay(lambda, dt));
}

Quaternion LambdaApproach(Quaternion value, Quaternion target, float lambda) {
    return LambdaApproach(value, target, lambda, Time::Delta());
}

Quaternion LambdaApproach(Quaternion value, Quaternion target, float lambda, float dt) {
    return Quaternion::Lerp(value, target, LambdaDecay(lambda, dt));
}

float EaseTowards(float value, float to, float lambda) { return EaseTowards(value, to, lambda, Time::Delta()); }

float EaseTowards(float value, float to, float lambda, float dt) {
    // `lambda` must be positive, since it divides here without the check that LambdaDecay makes. A
    // step of a tenth of a half-life closes about 6.9% of the gap.
    return value + (to - value) * (1 - HalfToPowerApprox(dt / lambda));
}

void EaseTowards(float* value, float to, float lambda) { *value = EaseTowards(*value, to, lambda); }

void EaseTowards(float* value, float to, float lambda, float dt) { *value = EaseTowards(*value, to, lambda, dt); }

}  // namespace MathHelper
