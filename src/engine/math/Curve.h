#pragma once

#include <vector>

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes, in value per unit of time. An infinite one makes its segment a step.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

/// A cubic Hermite curve that holds its end values outside its keys.
struct Curve {
    /// In order of time.
    std::vector<CurveKey> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const Curve&) const = default;
};
