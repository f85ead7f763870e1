/*
 * Shows or hides the renderers found at creation, together with the listed objects, as the culling
 * manager reports.
 */
#include "game/missions/world/CullingGroupMember.h"

#include "engine/render/Renderer.h"

void CullingGroupMember::Describe(TypeBuilder<CullingGroupMember>& type) {
    type.Field("_cullingRadius", &CullingGroupMember::_cullingRadius).Field("_objs", &CullingGroupMember::_objs);
}

void CullingGroupMember::OnCreate() { _renderers = Object().GetComponentsInChildren<Renderer>(); }

void CullingGroupMember::SetShown(bool isShown) {
    for (Renderer* renderer : _renderers) {
        // A renderer may have been destroyed since it was gathered.
        if (renderer) renderer->SetEnabled(isShown);
    }
    SetAllActive(_objs, isShown);
}
