/*
 * Holds gravity and the pairs of layer groups that meet.
 */
#pragma once

#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Vector3.h"

/// The content of "settings/Physics".
struct PhysicsSettings {
    // Layers within one group do not meet through this entry unless the other group holds them
    // too.
    struct Meeting {
        static void Describe(TypeBuilder<Meeting>& type);

        LayerMask layers;
        LayerMask meet;
    };

    static void Describe(TypeBuilder<PhysicsSettings>& type);
    static PhysicsSettings Load();

    LayerMask LayersThatMeet(int layer) const;

    Vector3 gravity;
    std::vector<Meeting> meetings;
};
