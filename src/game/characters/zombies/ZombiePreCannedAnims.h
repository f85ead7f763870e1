#pragma once

#include "engine/scene/Component.h"

/// Holds the short animations of a zombie striking the view.
class ZombiePreCannedAnims : public Component {
public:
    static void Describe(TypeBuilder<ZombiePreCannedAnims>& type);

    static ZombiePreCannedAnims* _pInstance() { return _sInstance; }

    void PlayZombieHitCameraAnimation();

private:
    static inline Ref<ZombiePreCannedAnims> _sInstance;
};
