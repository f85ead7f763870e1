/*
 * Passes a change of view on to the camera manager, and leaves the view alone when there is no
 * manager.
 */
#include "game/meta/CameraSwitch.h"

#include "game/missions/world/CameraManager.h"

void CameraSwitch::Show(VirtualCamera* camera, float blendTime) {
    CameraManager* cameras = CameraManager::_pInstance();
    if (cameras && camera) cameras->SetCameraActive(camera, blendTime);
}

void CameraSwitch::ReturnToPlayer() {
    CameraManager* cameras = CameraManager::_pInstance();
    if (cameras && cameras->_pFollowCamera()) cameras->SetFollowCameraActive(kBlendTime);
}
