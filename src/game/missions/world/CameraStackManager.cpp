/*
 * Puts the screens' camera on the game camera's stack when enabled, and takes it off when
 * disabled.
 */
#include "game/missions/world/CameraStackManager.h"

#include "app/startup/Facades.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "presentation/screens/ScreenFacade.h"

void CameraStackManager::OnEnable() {
    const ScreenFacade* screens = Facades<ScreenFacade>::Instance();
    _uiCamera = screens ? screens->_pMainUICamera() : nullptr;
    _gameCamera = Object().GetComponent<Camera>();
    if (!_uiCamera || !_gameCamera) return;
    // It becomes an overlay before it is stacked, and `OnDisable` turns it back into a base camera
    // that draws by itself.
    _uiCamera->SetRenderType(CameraRenderType::Overlay);
    _gameCamera->AddToStack(*_uiCamera);
    _gameCamera->SetRenderType(CameraRenderType::Base);
}

void CameraStackManager::OnDisable() {
    if (!_uiCamera || !_gameCamera) return;
    _uiCamera->SetRenderType(CameraRenderType::Base);
    _gameCamera->RemoveFromStack(*_uiCamera);
}
