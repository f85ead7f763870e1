/*
 * Reads a graph from JSON and resolves its names to indices once, so that animators need not look
 * up text while running. Parameter ids are gathered first, because states and conditions refer to
 * them; then each layer links its states and after them its transitions, which refer to the
 * states. Along the way the clips' properties are merged into one list. A name that cannot be
 * resolved throws ContentError.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include <fmt/format.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameterId.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"

namespace {

template <class List, class Value, class Projection = std::identity>
int IndexOf(const List& list, const Value& value, Projection projection = {}) {
    const auto found = std::ranges::find(list, value, projection);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int StateNamed(const AnimatorLayer& layer, const std::string& name) {
    const int index = IndexOf(layer.states, name, &AnimatorState::name);
    if (index < 0) throw ContentError(fmt::format("layer '{}' has no state '{}'", layer.name, name));
    return index;
}

void CheckBlend(const AnimatorState& state) {
    const auto isBad = [&state](const AnimatorMotion& motion) {
        // A motion always matches its own point once, so a count above 1 means that another shares
        // it.
        return !motion.clip || std::ranges::count(state.blend, motion.at, &AnimatorMotion::at) > 1;
    };
    if (state.blend.size() <= AnimatorState::kMaxMotions && std::ranges::none_of(state.blend, isBad)) return;
    throw ContentError(fmt::format("state '{}': a blend has up to {} clips, each at a point of its own", state.name,
                                   AnimatorState::kMaxMotions));
}

}  // namespace

void AnimatorController::Read(const Json& json) {
    Content::Read(_graph, json);
    // The order fixes the indices: with two floats, one bool and one trigger, the floats are 0 and
    // 1, the bool 2 and the trigger 3.
    for (const auto* names : {&_graph.floats, &_graph.bools, &_graph.triggers}) {
        for (const std::string& name : *names) _parameterIds.push_back(AnimatorParameterId(name));
    }
    for (AnimatorLayer& layer : _graph.layers) Link(layer);
}

int AnimatorController::ParameterIndex(int id) const { return IndexOf(_parameterIds, id); }

int AnimatorController::ParameterNamed(std::string_view name) const {
    const int index = ParameterIndex(AnimatorParameterId(name));
    if (index < 0) throw ContentError(fmt::format("there is no parameter '{}'", name));
    return index;
}

void AnimatorController::Link(AnimatorLayer& layer) {
    // A layer may give just a clip; it then becomes a single state under the layer's name.
    if (layer.states.empty()) layer.states.push_back({.name = layer.name, .clip = layer.clip});
    for (AnimatorState& state : layer.states) Link(state);
    for (AnimatorTransition& transition : layer.transitions) Link(transition, layer);
}

void AnimatorController::Link(AnimatorState& state) {
    // A lone clip is turned into a blend of one, so that later steps handle a single form. It
    // counts towards the limit that CheckBlend enforces.
    if (state.clip) state.blend.push_back({.clip = state.clip});
    CheckBlend(state);
    // Must follow CheckBlend, which rules out the null clips that this would dereference.
    for (AnimatorMotion& motion : state.blend) Link(motion);
    if (!state.x.empty()) state.xIndex = ParameterNamed(state.x);
    if (!state.y.empty()) state.yIndex = ParameterNamed(state.y);
    if (!state.speedParameter.empty()) state.speedIndex = ParameterNamed(state.speedParameter);
}

void AnimatorController::Link(AnimatorMotion& motion) {
    for (const AnimationTrack& track : motion.clip->Tracks()) {
        if (IndexOf(_properties, track.property) < 0) _properties.push_back(track.property);
        // Slots run parallel to the clip's tracks. If the first clip changes A and B, its slots
        // are 0 and 1; a second clip that changes B and C gets 1 and 2.
        motion.slots.push_back(IndexOf(_properties, track.property));
    }
}

void AnimatorController::Link(AnimatorTransition& transition, const AnimatorLayer& layer) const {
    // An empty source name is allowed and leaves fromIndex at its default, whereas the target must
    // always name a state of this layer.
    if (!transition.from.empty()) transition.fromIndex = StateNamed(layer, transition.from);
    transition.toIndex = StateNamed(layer, transition.to);
    for (const std::string& text : transition.when) transition.conditions.push_back(ParseCondition(text));
    transition.hasTrigger = std::ranges::any_of(transition.conditions, &AnimatorCondition::isTrigger);
}

AnimatorCondition AnimatorController::ParseCondition(const std::string& text) const {
    using Test = AnimatorCondition::Test;
    if (text.starts_with('!')) return {ParameterNamed(text.substr(1)), Test::IsClear};
    // Text without a space is taken whole as a name, so "Speed>1" is looked up as a parameter and
    // not read as a comparison.
    if (text.find(' ') == text.npos) return {ParameterNamed(text), Test::IsSet, 0, IndexOf(_graph.triggers, text) >= 0};

    std::istringstream words(text);
    // Keeps the dot as the decimal sign whatever the global locale is.
    words.imbue(std::locale::classic());
    std::string name;
    std::string sign;
    float threshold = 0;
    // "Speed > 0.5" ends exactly after the number and passes; "Speed > 0.5 x" leaves text over and
    // is refused.
    if (!(words >> name >> sign >> threshold) || !words.eof() || (sign != ">" && sign != "<")) {
        throw ContentError(
            fmt::format("'{}' is no condition: expected Name, !Name, Name > number or Name < number", text));
    }
    return {ParameterNamed(name), sign == ">" ? Test::Above : Test::Below, threshold};
}
