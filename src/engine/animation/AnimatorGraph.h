#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/math/Vector2.h"

class AnimationClip;
class AnimatorStateBehaviour;

// The parts of an animator controller. The fields above each blank line are content (docs/formats/animation.md); those
// below it are filled in when the controller is read. An index of -1 means none.

/// One clip of a state.
struct AnimatorMotion {
    static void Describe(TypeBuilder<AnimatorMotion>& type);

    Ref<const AnimationClip> clip;
    Vector2 at;
    float speed = 1;

    /// For each track of the clip, its place among the controller's properties.
    std::vector<int> slots;
};

struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    static constexpr size_t kMaxMotions = 12;
    using Weights = std::array<float, kMaxMotions>;

    /// The share of each motion at a point of the blend. They add up to 1.
    Weights WeightsAt(Vector2 point) const;

    std::string name;
    /// Short for a blend of one.
    Ref<const AnimationClip> clip;
    std::vector<AnimatorMotion> blend;
    std::string x;
    std::string y;
    float damping = 0.08f;
    float speed = 1;
    std::string speedParameter;
    bool randomStart = false;
    std::vector<Ref<AnimatorStateBehaviour>> behaviours;

    int xIndex = -1;
    int yIndex = -1;
    int speedIndex = -1;
};

struct AnimatorCondition {
    enum class Test { IsSet, IsClear, Above, Below };

    bool Holds(float value) const;

    int parameter = -1;
    Test test = Test::IsSet;
    float threshold = 0;
    bool isTrigger = false;
};

struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    /// Empty for any state.
    std::string from;
    std::string to;
    std::vector<std::string> when;
    float exitTime = 0;
    float duration = 0.15f;

    int fromIndex = -1;
    int toIndex = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasTrigger = false;
};

struct AnimatorLayer {
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    std::string name;
    std::optional<float> weight;
    std::vector<std::string> mask;
    /// Short for a single state.
    Ref<const AnimationClip> clip;
    /// The first is the default.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorGraph {
    static void Describe(TypeBuilder<AnimatorGraph>& type);

    std::string hips;
    std::vector<std::string> floats;
    std::vector<std::string> bools;
    std::vector<std::string> triggers;
    std::vector<AnimatorLayer> layers;
};
