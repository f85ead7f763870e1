/*
 * Lets Detour, which takes float arrays, read and write a Vector3 in place.
 */
#pragma once

#include "engine/math/Vector3.h"

/* The casts below need three floats without padding. */
static_assert(sizeof(Vector3) == 3 * sizeof(float));

inline const float* Floats(const Vector3& v) { return reinterpret_cast<const float*>(&v); }
inline float* Floats(Vector3& v) { return reinterpret_cast<float*>(&v); }
inline Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

inline float LevelDistance(Vector3 a, Vector3 b) { return (a - b).XZ().Length(); }
