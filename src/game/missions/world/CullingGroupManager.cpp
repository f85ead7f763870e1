/*
 * Tells members when they enter or leave the view, in two ways. Static members hand over their
 * spheres once, and the culling group reports changes by index. Dynamic members are tested against
 * the camera's frustum in each frame. Both lists are static, so dynamic members can register
 * before a manager exists.
 */
#include "game/missions/world/CullingGroupManager.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"

namespace {

// Compares this frame with the last, so a member hears only of changes. Was false and now true
// calls `OnVisible`; true again in the next frame calls nothing.
void Cull(CullingGroupManager::IDynamicMember& member, const Frustum& view) {
    const bool isVisible = view.Intersects(member._pBounds());
    member._pIsVisible(isVisible);
    if (isVisible && !member._pWasVisible()) member.OnVisible();
    if (!isVisible && member._pWasVisible()) member.OnInvisible();
    member._pWasVisible(isVisible);
}

}  // namespace

void CullingGroupManager::Describe(TypeBuilder<CullingGroupManager>& type) {
    type.Base<InitialisationObject>().Field("_camera", &CullingGroupManager::_camera);
}

void CullingGroupManager::RegisterDynamicCullingMember(IDynamicMember* member) {
    // Removing it first keeps a member that registers twice from being listed twice.
    UnRegisterDynamicCullingMember(member);
    if (member) _dynamicMembers.emplace_back(member);
}

void CullingGroupManager::UnRegisterDynamicCullingMember(IDynamicMember* member) {
    std::erase_if(_dynamicMembers, [member](const IDynamicMember* other) { return !other || other == member; });
}

void CullingGroupManager::startInitialising() {
    InitialisationObject::startInitialising();
    _currentState = InitialisationState::INITIALISING;
    _staticMembers = Scenes::FindComponents<IStaticMember>();

    std::vector<BoundingSphere> spheres;
    for (IStaticMember* member : _staticMembers) {
        // Sphere i belongs to static member i. `OnStateChanged` relies on that, so the list must
        // keep its order and its empty places.
        spheres.push_back({member->_pCullingPosition(), member->_pCullingRadius()});
        member->OnInvisible();
    }
    _group = std::make_unique<CullingGroup>();
    _group->SetCamera(Camera::Main());
    _group->SetSpheres(std::move(spheres));
    _group->_OnVisibilityChanged.Subscribe(this, &CullingGroupManager::OnStateChanged);
    _currentState = InitialisationState::FINISHED;
}

void CullingGroupManager::OnStateChanged(int index, bool isVisible) {
    IStaticMember* member = index < std::ssize(_staticMembers) ? _staticMembers[index].Get() : nullptr;
    if (!member) return;
    if (isVisible) {
        member->OnVisible();
    } else {
        member->OnInvisible();
    }
}

void CullingGroupManager::OnFrame() {
    if (!_camera) _camera = Camera::Main();
    if (!_camera || _dynamicMembers.empty()) return;
    const Frustum view = _camera->ViewFrustum();
    // Counts by index, as a callback may register or unregister members, which would invalidate
    // iterators.
    for (size_t i = 0; i < _dynamicMembers.size(); ++i) {
        if (IDynamicMember* member = _dynamicMembers[i]) Cull(*member, view);
    }
}

void CullingGroupManager::OnDestroy() {
    InitialisationObject::OnDestroy();
    _group.reset();
}
