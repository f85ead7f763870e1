/*
 * Holds the sign-in state machine, while the underscored hooks do the actual work. Signing in and
 * out pass through an intermediate state and then settle on what _pIsSignedIn() reports. Each save
 * records that result, and Initialize uses the record to sign in again by itself.
 */
#include "services/net/SignInService.h"

#include "engine/core/Log.h"
#include "savedata/SaveDataFacade.h"

namespace KorviEngine {

using enum SignInService::ESignInState;

void Describe(EnumBuilder<SignInService::ESignInState>& type) {
    type.Values({"NULL", "SIGNED_IN", "SIGNED_OUT", "SIGNING_IN", "SIGNING_OUT"});
}

SignInService::~SignInService() { SaveDataFacade::_pOnSave().Unsubscribe(this); }

void SignInService::SetSignedInOrOut() {
    const ESignInState state = _pIsSignedIn() ? SIGNED_IN : SIGNED_OUT;
    // The new state is stored before the event is raised, so listeners read the current value.
    if (std::exchange(_signInState, state) != state) _OnSignInStateChanged.Raise();
}

// Reading the state refreshes it unless a change is under way, so this getter can raise the event.
SignInService::ESignInState SignInService::_pSignInState() {
    if (!IsUnderWay(_signInState)) SetSignedInOrOut();
    return _signInState;
}

bool SignInService::_pWasSignedIn() const { return SaveDataFacade::HasKey(_pSignedInStateSaveKey()); }

void SignInService::Initialize(Action onResult) {
    // Unsubscribing first keeps a repeated Initialize from saving twice.
    SaveDataFacade::_pOnSave().Unsubscribe(this);
    SaveDataFacade::_pOnSave().Subscribe(this, &SignInService::SaveSignedInState);
    _Initialize([this, onResult = std::move(onResult)] {
        if (_pCanSignIn() && _pWasSignedIn()) return SignIn(true, onResult);
        if (onResult) onResult();
    });
}

void SignInService::SignIn(bool isAutoSignIn, Action onResult) {
    if (_signInState != SIGNED_OUT) {
        Log::Error("{}SignIn: Unexpected sign in state:{}", LOG_TAG(), EnumName(_signInState));
        // A refused call still reports back, so a waiting caller can go on.
        if (onResult) onResult();
        return;
    }
    _signInState = SIGNING_IN;
    _SignIn(isAutoSignIn, [this, onResult = std::move(onResult)] {
        SetSignedInOrOut();
        if (onResult) onResult();
    });
}

void SignInService::SignOut() {
    if (_signInState != SIGNED_IN)
        return Log::Error("{}SignOut: Unexpected sign in state:{}", LOG_TAG(), EnumName(_signInState));
    _signInState = SIGNING_OUT;
    _SignOut();
    SetSignedInOrOut();
}

void SignInService::SaveSignedInState() {
    // The key's presence is the record, so signing out deletes it instead of storing false.
    _pIsSignedIn() ? SaveDataFacade::SetBool(_pSignedInStateSaveKey(), true)
                   : SaveDataFacade::DeleteKey(_pSignedInStateSaveKey());
}

}  // namespace KorviEngine
