#pragma once

#include "game/missions/world/CullingGroupManager.h"
#include "game/missions/world/ObjectList.h"

class Renderer;

/// Switches the renderers below it, and any other objects listed, off while its sphere is out of view.
class CullingGroupMember : public Component, public CullingGroupManager::IStaticMember {
public:
    static void Describe(TypeBuilder<CullingGroupMember>& type);

    Vector3 _pCullingPosition() const override { return Object().Position(); }
    float _pCullingRadius() const override { return _cullingRadius; }
    void OnVisible() override { SetShown(true); }
    void OnInvisible() override { SetShown(false); }

private:
    void OnCreate() override;
    void OnFirstFrame() override { OnInvisible(); }

    void SetShown(bool isShown);

    float _cullingRadius = 10;
    ObjectList _objs;

    std::vector<Ref<Renderer>> _renderers;
};
