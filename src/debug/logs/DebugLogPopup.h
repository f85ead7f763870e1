#pragma once

#include "debug/logs/DebugLogPopupController.h"
#include "engine/scene/SceneObject.h"

class InputField;
class Label;

namespace KorviEngine::DebugTools {

/// The view of the log popup.
class DebugLogPopup : public Component, public DebugLogPopupController::IPopup {
public:
    using EPopupResult = DebugLogPopupController::EPopupResult;
    using DOnPopupResult = DebugLogPopupController::DOnPopupResult;

    static void Describe(TypeBuilder<DebugLogPopup>& type);
    static DebugLogPopup* _pInstance() { return _instance; }

    bool _pIsShowing() const override { return _popupRoot->IsActiveSelf(); }
    void Show(std::string_view condition, std::string_view stackTrace, LogKind logType, int logCount,
              DOnPopupResult onResult, std::function<void()> onClosed) override;
    void UpdateLogCount(int logCount) override;

    void Close(EPopupResult result);
    void OnOkButtonPressed() { Close(EPopupResult::DO_SHOWING_THIS); }
    void OnSilenceButtonPressed() { Close(EPopupResult::DONT_SHOWING_THIS); }
    void OnSilenceAllButtonPressed() { Close(EPopupResult::DONT_SHOWING_ANY); }
    void OnCopyText();
    void OnCopyTextClose();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<DebugLogPopup> _instance;

    Ref<SceneObject> _popupRoot;
    Ref<SceneObject> _typeBadge_Warning;
    Ref<SceneObject> _typeBadge_Error;
    Ref<SceneObject> _typeBadge_Assert;
    Ref<SceneObject> _typeBadge_Exception;
    Ref<Label> _conditionText;
    Ref<Label> _stackTraceText;
    Ref<Label> _countText;
    Ref<SceneObject> _copyTextRoot;
    Ref<InputField> _copyText;
    DOnPopupResult _onResult;
    std::function<void()> _onClosed;
};

}  // namespace KorviEngine::DebugTools
