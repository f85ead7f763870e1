/*
 * Turns the visits of each layer's state machine into one value per animated property and writes
 * it to the scene. Construction only reserves memory; `Bind` then resolves the properties, builds
 * the layer masks and records the skeleton. `Pose` works in buffers, layer by layer, and touches
 * the objects only at the end. Masks, buffers and the slots of a motion all use the index order of
 * the controller's properties.
 */
#include "engine/animation/AnimatorRig.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"

namespace {

/// A clip with less of a share than this is not worth sampling.
constexpr float kLeastWeight = 1e-3f;

/// A quaternion and its negative are the same turn, but only the nearer of the two blends the short way.
void TakeNearerSide(AnimatedValue& rotation, const AnimatedValue& other) {
    // For (0, 0, 0, 1) and (0, 0, 0, -1) the product is -1, so the first is negated and the two
    // agree.
    if (std::inner_product(rotation.begin(), rotation.end(), other.begin(), 0.f) >= 0) return;
    for (float& lane : rotation) lane = -lane;
}

/// The bone and all below it.
size_t BoneCount(const SceneObject& bone) {
    size_t count = 1;
    for (const SceneObject* child : bone.Children()) count += BoneCount(*child);
    return count;
}

}  // namespace

AnimatorRig::AnimatorRig(const SceneObject& root, const AnimatorController& controller) {
    const size_t properties = controller.Properties().size();
    _properties.reserve(properties);
    _masks.resize(controller.Layers().size());
    for (std::vector<bool>& mask : _masks) mask.reserve(properties);
    _pose.reserve(properties);
    _beneath.reserve(properties);
    if (controller.HipsName().empty()) return;
    if (const SceneObject* hips = root.FindDescendant(controller.HipsName())) _skeleton.reserve(BoneCount(*hips));
}

void AnimatorRig::Bind(SceneObject& root, const AnimatorController& controller) {
    _isBound = true;
    // The properties come first, because `FillMask` appends one entry for each of them and the
    // buffers take their size from them.
    for (const AnimatedProperty& property : controller.Properties()) _properties.emplace_back(root, property);
    _masks.resize(controller.Layers().size());
    for (size_t layer = 0; layer < _masks.size(); ++layer) FillMask(_masks[layer], controller.Layers()[layer], root);
    _pose.resize(_properties.size());
    _beneath.resize(_properties.size());
    if (controller.HipsName().empty()) return;
    if (SceneObject* hips = root.FindDescendant(controller.HipsName())) RememberSkeleton(*hips);
}

void AnimatorRig::RememberSkeleton(SceneObject& bone) {
    _skeleton.push_back({&bone, bone.LocalPosition(), bone.LocalRotation()});
    for (SceneObject* child : bone.Children()) RememberSkeleton(*child);
}

void AnimatorRig::RestoreSkeleton() const {
    for (const Bone& bone : _skeleton) {
        if (bone.object) bone.object->SetLocalPose(bone.position, bone.rotation);
    }
}

void AnimatorRig::FillMask(std::vector<bool>& mask, const AnimatorLayer& layer, const SceneObject& root) const {
    for (const BoundProperty& property : _properties) {
        const SceneObject* object = property.Object();
        const auto covers = [&](const std::string& name) {
            const SceneObject* top = root.FindDescendant(name);
            return top && object->IsWithin(*top);
        };
        // A property without an object still gets an entry, so that the mask stays aligned with
        // the slots; being false, it makes `Mix` skip the track. An empty layer mask covers every
        // object that was found.
        mask.push_back(object && (layer.mask.empty() || std::ranges::any_of(layer.mask, covers)));
    }
}

void AnimatorRig::Pose(std::span<const StateMachine> layers) {
    // Starting from rest and not from the last result lets a property return to its rest value
    // once no clip keys it.
    std::ranges::transform(_properties, _pose.begin(), &BoundProperty::Rest);
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        if (layers[layer].Weight() < kLeastWeight) continue;
        // `Mix` measures each clip against this copy and not against the half-mixed pose, so the
        // order of visits and motions within a layer does not matter.
        _beneath = _pose;
        for (const StateMachine::Visit& visit : layers[layer].Visits()) {
            for (size_t i = 0; i < visit.state->blend.size(); ++i) {
                const float weight = layers[layer].Weight() * visit.weight * visit.motionWeights[i];
                if (weight >= kLeastWeight) Mix(visit.state->blend[i], visit.phase, weight, _masks[layer]);
            }
        }
    }
    for (size_t slot = 0; slot < _properties.size(); ++slot) _properties[slot].Write(_pose[slot]);
}

void AnimatorRig::Mix(const AnimatorMotion& motion, float phase, float weight, const std::vector<bool>& mask) {
    const AnimationClip& clip = *motion.clip;
    for (size_t i = 0; i < motion.slots.size(); ++i) {
        const int slot = motion.slots[i];
        if (!mask[slot]) continue;
        const AnimationTrack& track = clip.Tracks()[i];
        AnimatedValue value = track.Sample(phase * clip.Length(), _properties[slot].Rest());
        if (track.property.kind == AnimatedProperty::Kind::Rotation) TakeNearerSide(value, _beneath[slot]);
        // With 10 beneath, two clips at 20 and 30 with a weight of 0.5 each add 5 and 10, which
        // gives 25. If only the first keys the property, the result is 15: the missing share stays
        // with the pose beneath.
        for (size_t lane = 0; lane < value.size(); ++lane)
            _pose[slot][lane] += (value[lane] - _beneath[slot][lane]) * weight;
    }
}
