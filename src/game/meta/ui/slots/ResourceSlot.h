/*
 * Holds a reference to one scene object and hands it out, leaving it to callers to switch it.
 */
#pragma once

#include "engine/scene/SceneObject.h"

/// One pip of the ammunition display.
class ResourceSlot : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ResourceSlot] ";

    static void Describe(TypeBuilder<ResourceSlot>& type);

    SceneObject* _pFull() const { return _full; }

private:
    Ref<SceneObject> _full;
};
