/*
 * Declares four button handlers, and a back button whose visibility is decided each time the
 * screen is shown.
 */
#pragma once

#include "presentation/screens/ScreenBase.h"

/// The buttons around character select's stand.
class ScreenCharacterSelect : public ScreenBaseT<ScreenCharacterSelect> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenCharacterSelect] ";

    static void Describe(TypeBuilder<ScreenCharacterSelect>& type);

    void OnBtnSelect();
    void OnBtnRight();
    void OnBtnLeft();
    void OnBtnBack();

private:
    void OnShowScreen() override;

    Ref<SceneObject> _backBtn;
};
