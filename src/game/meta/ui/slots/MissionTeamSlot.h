#pragma once

#include "app/pools/PrefabPool.h"
#include "engine/scene/SceneObject.h"
#include "game/meta/session/CharacterInfo.h"

class Image;

/// A survivor's face and health. It follows their record, and returns to its pool when they die.
class MissionTeamSlot : public Component, public PrefabPool::IPoolCallbacks {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[MissionTeamSlot] ";

    static void Describe(TypeBuilder<MissionTeamSlot>& type);

    void Configure(const CharacterInfoPtr& info);

    void OnInstantiated(PrefabPool* pool) override { _pool = pool; }
    void OnAllocatedFromPool() override {}
    void OnReturnToPool() override { _characterInfo = nullptr; }

private:
    void OnFrame() override;

    Ref<Image> _avatar;
    Ref<Image> _healthBar;

    Ref<PrefabPool> _pool;
    CharacterInfoPtr _characterInfo;
};
