#pragma once

#include "engine/scene/Component.h"

namespace KorviEngine {

enum class EUpdateType { UPDATE, FIXED_UPDATE, LATE_UPDATE, MANUAL };
void Describe(EnumBuilder<EUpdateType>& type);

}  // namespace KorviEngine

/// Follows another object's world pose, with a smoothing of its own for each axis and Euler angle.
class SmoothedTransform : public Component {
public:
    enum class ESmoothingType {
        /// The axis keeps its own value.
        IGNORE,
        NO_SMOOTH,
        /// Each step closes the share `_param` of the gap, however long the step is.
        EXP,
        /// `_param` is the gap's half-life in seconds.
        LAMBDA,
    };

    struct SmoothingSpec {
        static void Describe(TypeBuilder<SmoothingSpec>& type);

        ESmoothingType _type = ESmoothingType::IGNORE;
        float _param = 0;
    };

    static void Describe(TypeBuilder<SmoothedTransform>& type);

    /// Without a target the object stays where it is.
    void SetTarget(SceneObject* newTarget);

private:
    void OnPhysicsStep() override { StepIn(KorviEngine::EUpdateType::FIXED_UPDATE); }
    void OnFrame() override { StepIn(KorviEngine::EUpdateType::UPDATE); }
    void OnLateFrame() override { StepIn(KorviEngine::EUpdateType::LATE_UPDATE); }

    void StepIn(KorviEngine::EUpdateType phase);

    Ref<SceneObject> _targetTransform;
    KorviEngine::EUpdateType _updateType = KorviEngine::EUpdateType::UPDATE;
    SmoothingSpec _smoothingSpecPosX;
    SmoothingSpec _smoothingSpecPosY;
    SmoothingSpec _smoothingSpecPosZ;
    SmoothingSpec _smoothingSpecRotX;
    SmoothingSpec _smoothingSpecRotY;
    SmoothingSpec _smoothingSpecRotZ;
};

void Describe(EnumBuilder<SmoothedTransform::ESmoothingType>& type);
