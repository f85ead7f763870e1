/*
 * Turns the component's box, scaled by its object, into the world-space box that a bake marks with
 * _area; a _size of 2 at scale 3 gives a half size of 3.
 */
#include "engine/navigation/NavMeshArea.h"

#include "engine/scene/SceneObject.h"

void NavMeshArea::Describe(TypeBuilder<NavMeshArea>& type) {
    type.Field("_area", &NavMeshArea::_area).Field("_size", &NavMeshArea::_size);
}

BakeInput::Area NavMeshArea::WorldArea() const {
    const Vector3 halfSize = Vector3::Scale(_size, Object().WorldScale()) / 2;
    return {{ConvexShape::Kind::Box, Object().Position(), Object().Rotation(), halfSize}, _area};
}
