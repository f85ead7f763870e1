/*
 * Draws numbers, points and directions from one 64-bit state that moves on with each raw draw. The
 * same seed and the same order of calls therefore give the same results, and an added or dropped
 * call shifts all that follow. New GUIDs do not touch that state.
 */
#include "engine/core/Random.h"

#include <uuid/uuid.h>

#include "engine/core/Engine.h"

// SplitMix64.
uint32_t RandomGenerator::Next() {
    uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomGenerator::Value() {
    constexpr uint32_t kLargest = (1 << 24) - 1;
    // 24 bits fit a float exactly, and dividing by the largest of them lets the result reach 1.
    return static_cast<float>(Next() >> 8) / kLargest;
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

int RandomGenerator::Range(int min, int max) {
    // The 64-bit span cannot overflow, even from the lowest int to the highest.
    const int64_t span = int64_t{max} - min;
    // Scales the draw to 0 up to |span| - 1: a draw of 2^31 with span 10 gives 5. When `max` is
    // below `min`, the offset counts downwards.
    const auto offset = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        // Points outside the circle are drawn again, so the number of draws varies. Braces fix the
        // order, x before y.
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

Vector3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.LengthSquared() <= 1) return point;
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    while (true) {
        const Vector3 direction = InsideUnitSphere().Normalized();
        if (direction != Vector3::Zero()) return direction;
    }
}

namespace Random {

RandomGenerator& Shared() {
    static RandomGenerator generator;
    return generator;
}

std::string NewGuid() {
    if (Engine::Exists() && Engine::Current().Setup().newGuid) return Engine::Current().Setup().newGuid();
    uuid_t id;
    char text[UUID_STR_LEN];
    uuid_generate_random(id);
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace Random
