#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animation;

/// Holds the short animations of a zombie striking the view.
class ZombiePreCannedAnims : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ZombiePreCannedAnims] ";

    static void Describe(TypeBuilder<ZombiePreCannedAnims>& type);

    static ZombiePreCannedAnims* _pInstance() { return _sInstance; }

    void PlayZombieHitCameraAnimation();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { _sInstance = nullptr; }

    static inline Ref<ZombiePreCannedAnims> _sInstance;

    /// Each on an object of its own, and set to play when that is activated.
    std::vector<Ref<Animation>> _zombieAnims;
    std::vector<Ref<Animation>> _playingAnims;
};
