#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// A small seeded generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    uint32_t Next();
    /// In [0, 1].
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` when the two are equal.
    int Range(int min, int max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    uint64_t _state;
};

/// The generator that game logic shares. Whatever only changes the picture or the sound keeps one of its own, so that
/// a run goes the same way with and without a window.
namespace Random {

RandomGenerator& Shared();

inline float Value() { return Shared().Value(); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
inline Vector3 OnUnitSphere() { return Shared().OnUnitSphere(); }

/// A new GUID as lower-case 8-4-4-4-12 text.
std::string NewGuid();

}  // namespace Random
