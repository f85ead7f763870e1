/*
 * Keeps one handler in a static reference, polls the back key every frame and raises a static
 * event when it is pressed. Block requests come in through a static call, pass to that instance
 * and end up as one flag, which the poll tests first.
 */
#include "presentation/screens/BackButtonHandler.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"

namespace {

constexpr char kLogTag[] = "[BackButtonHandler] ";

}  // namespace

void BackButtonHandler::OnCreate() {
    if (!_sInstance) return _pInstance(this);
    Log::Error("{}Instance already exists", kLogTag);
    // Disabled first, so that a duplicate does not poll the key while its destruction is pending.
    SetEnabled(false);
    Destroy(this);
}

void BackButtonHandler::BlockBackButton(bool wantBlocked, const BooleanStateRequests::Source& source) {
    // With no handler the request is dropped, not kept for a later one.
    if (!_sInstance) return Log::Warning("{}BlockBackButton: No handler", kLogTag);
    _sInstance->BlockBackButtonInternal(wantBlocked, source);
}

void BackButtonHandler::BlockBackButtonInternal(bool wantBlocked, const BooleanStateRequests::Source& source) {
    Log::Info("{}BlockBackButton: {}, {}", kLogTag, NumberText::Format(wantBlocked),
              source.Address() ? source.ToString() : "");
    _backButtonDisableRequests.RequestState(wantBlocked, source);
}

void BackButtonHandler::HandleDeviceBackButton() {
    if (!_isBackButtonDisabled && Input::BackPressed()) OnDeviceBackButtonPressed();
}

void BackButtonHandler::OnDeviceBackButtonPressed() {
    bool isHandled = false;
    _pOnDeviceBackButtonPressed.Raise(isHandled);
}
