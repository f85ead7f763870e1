/*
 * Declares a screen with a button for each area and a set of labels for the one selected. The
 * lookup joins the two: OnShowScreen fills it, and OnAreaButtonPressed goes through it to mark the
 * chosen button.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "presentation/screens/ScreenBase.h"

class AreaSelectButton;
class HomeBaseArea;
class HomeBaseAreaData;
class Label;
class PrefabPool;
class RectTransform;

/// Lists the home base's areas, and tells what the next upgrade of the selected one needs.
class ScreenBaseUpgradeInfo : public ScreenBaseT<ScreenBaseUpgradeInfo> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenBaseUpgradeInfo] ";

    static void Describe(TypeBuilder<ScreenBaseUpgradeInfo>& type);

    void OnNewScreensRegistered() override;

    // The screen also calls this itself, to select the first area when shown.
    void OnAreaButtonPressed(HomeBaseArea* area);
    void OnBtnClose();

private:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

    // Here and in ShowResources, `level` is the area's present level.
    void ShowLevels(const HomeBaseAreaData& data, int level);
    void ShowResources(const HomeBaseAreaData& data, int level);

    Ref<PrefabPool> _btnPool;
    Ref<RectTransform> _btnRoot;
    Ref<Label> _baseLevelText;
    Ref<Label> _requiredPlayerLevelText;
    Ref<Label> _currentPlayerLevelText;
    Ref<Label> _requiredBaseLevelText;
    Ref<Label> _currentBaseLevelText;
    Ref<Label> _requiredWoodText;
    Ref<Label> _requiredMetalText;
    Ref<Label> _requiredFuelText;
    Ref<Label> _requiredMedsText;

    // Filled afresh on each showing. The pool owns the turnover of the buttons: they go back to it
    // in OnExitScreen, so use the entries only while the screen is up.
    OrderedMap<Ref<HomeBaseArea>, Ref<AreaSelectButton>> _areaToButtonLookup;
};
