/*
 * Keeps a list of the enabled renderers, which `Active` hands out as a view, and tests whether a
 * camera sees one. Each renderer remembers its own index in the list, so that it can leave without
 * a search.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace {

std::vector<Renderer*> activeRenderers;

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("_mesh", &Renderer::_mesh)
        .Field("_material", &Renderer::_material)
        .Field("_tint", &Renderer::_tint)
        .Field("_flash", &Renderer::_flash)
        .Field("_castsShadows", &Renderer::_castsShadows)
        .Field("_showsThrough", &Renderer::_showsThrough)
        .Field("_heldSizeBeyond", &Renderer::_heldSizeBeyond)
        .Field("_reveals", &Renderer::_reveals)
        .Field("_revealColor", &Renderer::_revealColor);
}

// Enabling or disabling a renderer while walking this span can invalidate it.
std::span<Renderer* const> Renderer::Active() { return activeRenderers; }

void Renderer::OnEnable() {
    _activeIndex = activeRenderers.size();
    activeRenderers.push_back(this);
}

// Fills the gap with the last renderer: disabling A in [A, B, C] gives C index 0 and leaves [C,
// B]. When this is the last one itself, the two writes change nothing and the pop removes it.
void Renderer::OnDisable() {
    Renderer* last = activeRenderers.back();
    last->_activeIndex = _activeIndex;
    activeRenderers[_activeIndex] = last;
    activeRenderers.pop_back();
}

void Renderer::SetMesh(Mesh* mesh) { _mesh = mesh; }
void Renderer::SetMaterial(Material* material) { _material = material; }

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled() || !_mesh) return false;
    return std::ranges::any_of(Camera::Active(), [&](const Camera* camera) {
        return camera->Sees(Object().Layer()) && camera->ViewFrustum().Intersects(WorldBounds());
    });
}
