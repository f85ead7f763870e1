#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/content/Asset.h"

/// Layers of state machines over clips, shared by every animator that runs them; see docs/formats/animation.md.
class AnimatorController : public Asset {
public:
    /// Throws `ContentError`.
    void Read(const Json& json);

    const std::string& HipsName() const { return _graph.hips; }
    const std::vector<AnimatorLayer>& Layers() const { return _graph.layers; }
    /// All that any of the clips changes, each once.
    const std::vector<AnimatedProperty>& Properties() const { return _properties; }

    size_t ParameterCount() const { return _parameterIds.size(); }
    /// -1 for an unknown id.
    int ParameterIndex(int id) const;

private:
    void Link(AnimatorLayer& layer);
    void Link(AnimatorState& state);
    void Link(AnimatorMotion& motion);
    void Link(AnimatorTransition& transition, const AnimatorLayer& layer) const;
    AnimatorCondition ParseCondition(const std::string& text) const;
    int ParameterNamed(std::string_view name) const;

    AnimatorGraph _graph;
    std::vector<int> _parameterIds;
    std::vector<AnimatedProperty> _properties;
};
