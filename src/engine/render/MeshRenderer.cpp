/*
 * Gives the mesh's box in the world, worked out again only when the mesh, its version or the
 * object's transform version has changed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = SharedMesh();
    if (!mesh) return {Object().Position(), {}};
    const Basis basis{mesh->Handle(), mesh->Version(), Object().TransformVersion()};
    if (basis != _basis) {
        _basis = basis;
        _bounds = mesh->LocalBounds().Transformed(Object().WorldMatrix());
    }
    return _bounds;
}
