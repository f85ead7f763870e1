#pragma once

#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/render/Renderer.h"

/// Draws a mesh whose parts follow scene objects: those that bear the names of its bones. All that share a mesh and a
/// material are drawn in one call.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// Generous, and centred on the mesh's first bone, which a ragdoll may carry far from its object.
    Bounds WorldBounds() const override;
    std::span<const Matrix4> Pose() const override;

private:
    void OnCreate() override { Bind(); }
    void OnPrepare() override { Bind(); }

    void Bind() const;
    SceneObject* FindBone(const std::string& name) const;

    /// Where the bones are looked for. Unset: below this object, then below its parent.
    Ref<SceneObject> _skeleton;

    mutable ObjectHandle _boundMesh;
    mutable std::vector<Ref<SceneObject>> _bones;
    mutable std::vector<Matrix4> _pose;
};
