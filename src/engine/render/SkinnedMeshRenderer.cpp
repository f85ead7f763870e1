/*
 * Finds a scene object by name for each of the mesh's bones, and computes the pose and the bounds
 * from these objects. `Bind` does the lookup and caches it; `WorldBounds` and `Pose` call it
 * first, so a changed mesh is picked up at their next use.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Room for limbs that stretch farther from the first bone than they do at rest.
constexpr float kReachMargin = 1.15f;

}  // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>().Field("_skeleton", &SkinnedMeshRenderer::_skeleton);
}

SceneObject* SkinnedMeshRenderer::FindBone(const std::string& name) const {
    if (_skeleton) return _skeleton->Name() == name ? _skeleton.Get() : _skeleton->FindDescendant(name);
    if (SceneObject* own = Object().FindDescendant(name)) return own;
    return Object().Parent() ? Object().Parent()->FindDescendant(name) : nullptr;
}

void SkinnedMeshRenderer::Bind() const {
    const Mesh* mesh = SharedMesh();
    const ObjectHandle handle = mesh ? mesh->Handle() : ObjectHandle{};
    const std::span<const MeshBone> bones = mesh ? std::span(mesh->Data().bones) : std::span<const MeshBone>();
    // The count also catches a mesh whose data was replaced by data with another number of bones.
    if (handle == _boundMesh && bones.size() == _bones.size()) return;
    _boundMesh = handle;
    _bones.clear();
    // A bone that is not found still takes its place in the list, so that indices match the mesh's
    // bones.
    for (const MeshBone& bone : bones) _bones.emplace_back(FindBone(bone.name));
    _pose.resize(bones.size());
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Mesh* mesh = SharedMesh();
    if (!mesh) return {Object().Position(), {}};
    Bind();
    const Bounds& rest = mesh->LocalBounds();
    const SceneObject* anchor = _bones.empty() ? nullptr : _bones.front().Get();
    if (!anchor) return rest.Transformed(Object().WorldMatrix());

    const Vector3 pivot = mesh->Data().bones.front().pivot;
    // Takes the larger distance from the pivot on each axis, as limbs may turn any way: with a
    // pivot at height 1 in a mesh from 0 to 1.8, the vertical part is 1, not 0.8.
    const Vector3 farthest = Vector3::Max(rest.Max() - pivot, pivot - rest.Min());
    const float reach = Vector3::Scale(farthest, anchor->WorldScale()).Length() * kReachMargin;
    return {anchor->Position(), Vector3::One() * reach};
}

std::span<const Matrix4> SkinnedMeshRenderer::Pose() const {
    Bind();
    for (size_t i = 0; i < _bones.size(); ++i) {
        const SceneObject* bone = _bones[i];
        Matrix4& matrix = _pose[i] = bone ? bone->WorldMatrix() : Object().WorldMatrix();
        if (!bone) continue;
        // Makes the bone's pivot, not the mesh's origin, land on the bone's object. It is computed
        // before the column is overwritten, since it needs the matrix's own translation.
        const Vector3 origin = matrix.MultiplyPoint(-SharedMesh()->Data().bones[i].pivot);
        matrix.columns[3] = {origin.x, origin.y, origin.z, 1};
    }
    return _pose;
}
