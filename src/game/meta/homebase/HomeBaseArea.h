#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/meta/data/HomeBaseAreaData.h"

class CharacterBase;
class Cutscene;
class InteractionTrigger;
class VirtualCamera;

/// One place of the home base that can be upgraded, with a visual for each of its levels.
class HomeBaseArea : public Component {
public:
    static void Describe(TypeBuilder<HomeBaseArea>& type);

    virtual bool CanUpgrade() const;
    /// `onComplete` runs after the area's cutscene, or at once when it has none.
    virtual void Upgrade(std::function<void()> onComplete);
    virtual void OnCharacterInteract(CharacterBase* /*character*/) {}
    void Focus();
    void OnUnFocus() {}
    void SetUpgradeVisuals(bool doFx);

    int GetBaseLevelRequiredForUpgrade() const;
    std::span<const HomeBaseAreaData::UpgradeResourceRequirement> GetResourcesRequiredForUpgrade() const;

    std::string _pId() const;
    std::string _pName() const;
    int _pFocusOrder() const;
    int _pLevel() const;
    HomeBaseAreaData* _pData() const { return _data; }

protected:
    void OnCreate() override;

private:
    void PlayUpgradeEffects() const;

    Ref<HomeBaseAreaData> _data;
    Ref<InteractionTrigger> _interactionTrigger;
    Ref<VirtualCamera> _focusCamera;
    /// Whether the visuals of the lower levels stay.
    bool _stackUpgrades = false;
    /// One for each level, from 1 up.
    std::vector<Ref<SceneObject>> _upgrades;
    Ref<Cutscene> _upgradeCutscene;
};
