#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Objects that a designer lists to be shown and hidden together.
using ObjectList = std::vector<Ref<SceneObject>>;

/// Skips the missing ones.
inline void SetAllActive(const ObjectList& objects, bool isActive) {
    for (SceneObject* object : objects) {
        if (object) object->SetActive(isActive);
    }
}
