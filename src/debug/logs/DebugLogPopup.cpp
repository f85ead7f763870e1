#include "debug/logs/DebugLogPopup.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace KorviEngine::DebugTools {

void DebugLogPopup::Describe(TypeBuilder<DebugLogPopup>& type) {
    type.Field("_popupRoot", &DebugLogPopup::_popupRoot)
        .Field("_typeBadge_Warning", &DebugLogPopup::_typeBadge_Warning)
        .Field("_typeBadge_Error", &DebugLogPopup::_typeBadge_Error)
        .Field("_typeBadge_Assert", &DebugLogPopup::_typeBadge_Assert)
        .Field("_typeBadge_Exception", &DebugLogPopup::_typeBadge_Exception)
        .Field("_conditionText", &DebugLogPopup::_conditionText)
        .Field("_stackTraceText", &DebugLogPopup::_stackTraceText)
        .Field("_countText", &DebugLogPopup::_countText)
        .Field("_copyTextRoot", &DebugLogPopup::_copyTextRoot)
        .Field("_copyText", &DebugLogPopup::_copyText)
        .Method("OnOkButtonPressed", &DebugLogPopup::OnOkButtonPressed)
        .Method("OnSilenceButtonPressed", &DebugLogPopup::OnSilenceButtonPressed)
        .Method("OnSilenceAllButtonPressed", &DebugLogPopup::OnSilenceAllButtonPressed)
        .Method("OnCopyText", &DebugLogPopup::OnCopyText)
        .Method("OnCopyTextClose", &DebugLogPopup::OnCopyTextClose);
}

void DebugLogPopup::OnCreate() {
    if (_instance) return Destroy(this);
    _instance = this;
    DebugLogPopupController::_pPopup(this);
}

void DebugLogPopup::OnDestroy() {
    if (_instance == this) _instance = nullptr;
    if (DebugLogPopupController::_pPopup() == this) DebugLogPopupController::_pPopup(nullptr);
    // The message it showed is over, so that a later view shows those that follow.
    if (const std::function<void()> onClosed = std::exchange(_onClosed, nullptr)) onClosed();
}

void DebugLogPopup::Show(std::string_view condition, std::string_view stackTrace, LogKind logType, int logCount,
                         DOnPopupResult onResult, std::function<void()> onClosed) {
    _conditionText->SetText(condition);
    _stackTraceText->SetText(stackTrace);
    _typeBadge_Warning->SetActive(logType == LogKind::Warning);
    _typeBadge_Error->SetActive(logType == LogKind::Error);
    _typeBadge_Assert->SetActive(logType == LogKind::Assert);
    _typeBadge_Exception->SetActive(logType == LogKind::Exception);
    UpdateLogCount(logCount);
    _onResult = std::move(onResult);
    _onClosed = std::move(onClosed);
    _popupRoot->SetActive(true);
}

void DebugLogPopup::UpdateLogCount(int logCount) { _countText->SetText(std::to_string(logCount)); }

void DebugLogPopup::Close(EPopupResult result) {
    const DOnPopupResult onResult = std::exchange(_onResult, nullptr);
    const std::function<void()> onClosed = std::exchange(_onClosed, nullptr);
    if (onResult) onResult(result);
    _popupRoot->SetActive(false);
    if (onClosed) onClosed();
}

void DebugLogPopup::OnCopyText() {
    if (!_copyTextRoot || !_copyText) return;
    _copyText->SetReadOnly(true);
    _copyText->SetMultiline(true);
    _copyText->SetText(_conditionText->GetText() + "\n\n" + _stackTraceText->GetText());
    _copyTextRoot->SetActive(true);
}

void DebugLogPopup::OnCopyTextClose() {
    if (_copyTextRoot) _copyTextRoot->SetActive(false);
}

}  // namespace KorviEngine::DebugTools
