/*
 * Tests each group's spheres against its camera's frustum and raises an event for those whose
 * visibility has changed. Groups enter a shared list on construction and leave it on destruction,
 * and `UpdateAll` walks that list.
 */
#include "engine/render/CullingGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {

std::vector<CullingGroup*> groups;

bool Exists(const CullingGroup* group) { return std::ranges::find(groups, group) != groups.end(); }

}  // namespace

CullingGroup::CullingGroup() { groups.push_back(this); }
CullingGroup::~CullingGroup() { std::erase(groups, this); }

void CullingGroup::SetCamera(Camera* camera) { _camera = camera; }

void CullingGroup::SetSpheres(std::vector<BoundingSphere> spheres) {
    _spheres = std::move(spheres);
    // All begin as unseen, so the first test reports only the spheres in view.
    _isVisible.assign(_spheres.size(), false);
    _setInFrame = Time::FrameCount();
}

void CullingGroup::UpdateAll() {
    // By index, since a handler that creates or destroys a group would invalidate iterators.
    for (size_t i = 0; i < groups.size(); ++i) groups[i]->Update();
}

void CullingGroup::Update() {
    if (!_camera || _setInFrame == Time::FrameCount()) return;
    const Frustum frustum = _camera->ViewFrustum();
    for (int i = 0; i < SphereCount(); ++i) {
        const bool isVisible = frustum.Intersects(_spheres[i].center, _spheres[i].radius);
        if (isVisible == _isVisible[i]) continue;
        _isVisible[i] = isVisible;
        Log::Guard(nullptr, [&] { _OnVisibilityChanged.Raise(i, isVisible); });
        // A handler may have destroyed this group, after which no member may be touched.
        if (!Exists(this)) return;
    }
}
