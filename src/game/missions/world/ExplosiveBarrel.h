#pragma once

#include "engine/scene/Component.h"
#include "game/characters/GameDefines.h"
#include "game/missions/world/ObjectList.h"

class RigidBody;

/// Blows up after a tap, when the player's bullet arrives or its fuse runs out, and hurts the zombies around it.
class ExplosiveBarrel : public Component {
public:
    static void Describe(TypeBuilder<ExplosiveBarrel>& type);

    /// The mission is on, and its player is alive and has a bullet.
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
    void OnCreate() override;
    void OnFrame() override;

    void OnZombiePhaseChanged(eZombiePhase phase);
    void SwapVisuals();
    void ThrowBody();
    void PlayBlast();
    void DamageZombies() const;
    void SplatZombieOnView();

    eZombiePhase _spawnOnPhase = eZombiePhase::NOT_SET;
    /// The blast's radius, and the scale that the shockwave grows to.
    float _aoeRange = 0;
    float _damage = 0;
    Ref<SceneObject> _hitPoint;
    Ref<RigidBody> _body;
    Ref<SceneObject> _tapUi;
    Ref<SceneObject> _shockwave;
    Ref<SceneObject> _explosionPfx;
    ObjectList _defaultVisuals;
    ObjectList _explodedVisuals;

    float _explodeTimer = 0;
    bool _hasExploded = false;
    bool _hasBeenTapped = false;
};
