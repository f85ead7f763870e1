/*
 * Picks the renderer's material each frame: the see-through one while the follow camera is active,
 * the default one otherwise. Without a camera manager the renderer keeps the material it has,
 * since there is no camera state to go by.
 */
#include "game/missions/world/SeeThroughMaterialSwapper.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/missions/world/CameraManager.h"

void SeeThroughMaterialSwapper::Describe(TypeBuilder<SeeThroughMaterialSwapper>& type) {
    type.Field("_defaultMaterial", &SeeThroughMaterialSwapper::_defaultMaterial)
        .Field("_seeThroughMaterial", &SeeThroughMaterialSwapper::_seeThroughMaterial)
        .Field("_renderer", &SeeThroughMaterialSwapper::_renderer);
}

void SeeThroughMaterialSwapper::OnFrame() {
    const CameraManager* cameras = CameraManager::_pInstance();
    if (cameras && _renderer)
        _renderer->SetMaterial(cameras->_pIsFollowCamActive() ? _seeThroughMaterial : _defaultMaterial);
}
