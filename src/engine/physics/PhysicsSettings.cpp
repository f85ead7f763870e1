/*
 * Reads the physics settings from JSON and works out which layers meet.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/Content.h"

void PhysicsSettings::Meeting::Describe(TypeBuilder<Meeting>& type) {
    type.Field("layers", &Meeting::layers).Field("meet", &Meeting::meet);
}

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity).Field("meetings", &PhysicsSettings::meetings);
}

PhysicsSettings PhysicsSettings::Load() {
    return Content::Read<PhysicsSettings>(Content::LoadJson("settings/Physics"));
}

// Entries count both ways and add up: with {1, 2} meeting {3}, layer 1 gives {3} and layer 3 gives
// {1, 2}.
LayerMask PhysicsSettings::LayersThatMeet(int layer) const {
    LayerMask met;
    for (const Meeting& meeting : meetings) {
        if (meeting.layers.Contains(layer)) met = met | meeting.meet;
        if (meeting.meet.Contains(layer)) met = met | meeting.layers;
    }
    return met;
}
