#pragma once

#include <span>
#include <vector>

#include "engine/animation/BoundProperty.h"
#include "engine/animation/StateMachine.h"
#include "engine/math/Quaternion.h"

class AnimatorController;

/// The objects that one animator poses. Those that the controller's clips name but the model lacks are skipped.
class AnimatorRig {
public:
    /// Makes room for what `Bind` finds below `root` as it stands, so that binding later allocates nothing unless the
    /// model has grown meanwhile.
    AnimatorRig(const SceneObject& root, const AnimatorController& controller);

    bool IsBound() const { return _isBound; }
    /// Finds the objects and remembers their rest values: once, when the model has made its bones.
    void Bind(SceneObject& root, const AnimatorController& controller);

    /// Lays each layer over those before it, starting from the rest pose. A layer changes only what its clips key.
    void Pose(std::span<const StateMachine> layers);

    /// Puts the hips and all below them back as they were found, keyed or not: a ragdoll moves them all.
    void RestoreSkeleton() const;

private:
    struct Bone {
        Ref<SceneObject> object;
        Vector3 position;
        Quaternion rotation;
    };

    void RememberSkeleton(SceneObject& bone);
    void FillMask(std::vector<bool>& mask, const AnimatorLayer& layer, const SceneObject& root) const;
    void Mix(const AnimatorMotion& motion, float phase, float weight, const std::vector<bool>& mask);

    std::vector<BoundProperty> _properties;
    /// For each layer, the properties that it may change.
    std::vector<std::vector<bool>> _masks;
    std::vector<Bone> _skeleton;
    std::vector<AnimatedValue> _pose;
    /// The pose of the layers beneath the one being mixed.
    std::vector<AnimatedValue> _beneath;
    bool _isBound = false;
};
