#pragma once

#include "engine/scene/Component.h"

/// Blows up after a tap, when the player's bullet arrives or its fuse runs out, and hurts the zombies around it.
class ExplosiveBarrel : public Component {
public:
    static void Describe(TypeBuilder<ExplosiveBarrel>& type);

    bool CanTap() const;
    /// True when the tap was accepted and the fuse burns.
    bool OnTapped();
    void Explode();

    SceneObject* _pHitPoint() const { return _hitPoint; }
    bool _pHasExploded() const { return _hasExploded; }
    void _pHasExploded(bool value) { _hasExploded = value; }
    bool _pHasBeenTapped() const { return _hasBeenTapped; }
    void _pHasBeenTapped(bool value) { _hasBeenTapped = value; }

private:
    Ref<SceneObject> _hitPoint;
    bool _hasExploded = false;
    bool _hasBeenTapped = false;
};
