#pragma once

#include <functional>
#include <string>

#include "engine/core/Types.h"
#include "savedata/IReadOnlySignInService.h"

class Texture;

namespace KorviEngine {

/// The base of a sign-in to an outside account service. It keeps the state, remembers with each save whether the player
/// is signed in, and signs in again by itself at the next start.
class SignInService : public IReadOnlySignInService {
public:
    using Action = std::function<void()>;
    enum class ESignInState { NULL_, SIGNED_IN, SIGNED_OUT, SIGNING_IN, SIGNING_OUT };
    enum EFeatures { SIGN_OUT = 1, USER_NAME = 2, USER_IMAGE = 4 };

    ~SignInService() override;

    virtual std::string ToString() const { return "SignInService( " + _pServiceShortName() + ")"; }
    std::string LOG_TAG() const { return "[" + ToString() + "] "; }

    virtual std::string _pServiceShortName() const = 0;
    /// A sum of `EFeatures`.
    virtual int _pFeatures() const = 0;
    virtual std::string _pUserName() = 0;
    virtual void GetUserImage(std::function<void(Texture*)> onResult) = 0;

    bool SupportsFeature(EFeatures feature) const { return SupportsAnyFeatures(feature); }
    bool SupportsAnyFeatures(int features) const { return (_pFeatures() & features) != 0; }
    bool SupportsAllFeatures(int features) const { return (_pFeatures() & features) == features; }

    /// Asks the service afresh, unless a sign-in or sign-out is under way.
    ESignInState _pSignInState();
    bool _pIsBusy() { return IsUnderWay(_pSignInState()); }
    bool _pCanSignIn() { return _pSignInState() == ESignInState::SIGNED_OUT; }
    bool _pCanSignOut() { return _pSignInState() == ESignInState::SIGNED_IN && SupportsFeature(SIGN_OUT); }
    std::string _pSignedInStateSaveKey() const { return "SIGNED_IN_" + _pServiceShortName(); }
    bool _pWasSignedIn() const;

    void Initialize(Action onResult = nullptr);
    /// `onResult` also runs when the call is refused.
    void SignIn(bool isAutoSignIn, Action onResult = nullptr);
    void SignOut();
    void SaveSignedInState();

    Event<>& _pOnSignInStateChanged() override { return _OnSignInStateChanged; }
    Event<> _OnSignInStateChanged;

protected:
    /// Each calls `onResult` once, and not after the service's end.
    virtual void _Initialize(Action onResult) = 0;
    virtual void _SignIn(bool isAutoSignIn, Action onResult) = 0;
    virtual void _SignOut() = 0;
    void SetSignedInOrOut();

private:
    static bool IsUnderWay(ESignInState state) {
        return state == ESignInState::SIGNING_IN || state == ESignInState::SIGNING_OUT;
    }

    ESignInState _signInState = ESignInState::NULL_;
};

void Describe(EnumBuilder<SignInService::ESignInState>& type);

}  // namespace KorviEngine
