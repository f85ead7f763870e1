#pragma once

#include "engine/math/Quaternion.h"

/// `lambda` is a half-life in seconds. Without `dt`, the step is the frame's scaled time.
namespace MathHelper {

/// The straight line through (x1, y1) and (x2, y2), at `x`; not clamped.
float Lerp(float x1, float y1, float x2, float y2, float x);
double Lerp(double x1, double y1, double x2, double y2, double x);
Vector2 LerpVector2(float x1, Vector2 y1, float x2, Vector2 y2, float x);
Vector3 LerpVector3(float x1, Vector3 y1, float x2, Vector3 y2, float x);

/// Advances a damped mass on a spring, and returns the change in its kinetic and spring energy.
float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt);

/// The share of a gap that closes in `dt`; not clamped.
float LambdaDecay(float lambda, float dt);
float LambdaDecay(float value, float lambda, float dt);

float LambdaApproach(float value, float target, float lambda);
float LambdaApproach(float value, float target, float lambda, float dt);
Vector2 LambdaApproach(Vector2 value, Vector2 target, float lambda);
Vector2 LambdaApproach(Vector2 value, Vector2 target, float lambda, float dt);
Vector3 LambdaApproach(Vector3 value, Vector3 target, float lambda);
Vector3 LambdaApproach(Vector3 value, Vector3 target, float lambda, float dt);
Quaternion LambdaApproach(Quaternion value, Quaternion target, float lambda);
Quaternion LambdaApproach(Quaternion value, Quaternion target, float lambda, float dt);

/// A cheaper LambdaApproach for short steps. It overshoots once `dt` exceeds about 1.46 half-lives.
[[nodiscard]] float EaseTowards(float value, float to, float lambda);
[[nodiscard]] float EaseTowards(float value, float to, float lambda, float dt);
void EaseTowards(float* value, float to, float lambda);
void EaseTowards(float* value, float to, float lambda, float dt);

}  // namespace MathHelper
