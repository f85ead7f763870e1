/*
 * Registers the joint's angle limits and projection switch as fields; nothing here acts on them.
 */
#include "engine/physics/CharacterJoint.h"

void CharacterJoint::Describe(TypeBuilder<CharacterJoint>& type) {
    type.Field("_minAngles", &CharacterJoint::_minAngles)
        .Field("_maxAngles", &CharacterJoint::_maxAngles)
        .Field("_useProjection", &CharacterJoint::_useProjection);
}
