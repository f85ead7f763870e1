#pragma once

#include "engine/navigation/BakeInput.h"
#include "engine/scene/Component.h"

/// A box whose ground is baked as another area than the surface's.
class NavMeshArea : public Component {
public:
    static void Describe(TypeBuilder<NavMeshArea>& type);

    BakeInput::Area WorldArea() const;

private:
    int _area = 0;
    Vector3 _size = Vector3::One();
};
