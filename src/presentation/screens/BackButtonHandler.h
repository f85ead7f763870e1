#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/misc/BooleanStateRequests.h"

/// Turns the device's back key into one event. Whoever takes the key sets the flag, which later subscribers then see.
class BackButtonHandler : public Component {
public:
    static BackButtonHandler* _pInstance() { return _sInstance; }
    static void _pInstance(BackButtonHandler* instance) { _sInstance = instance; }

    /// The key is off while any source blocks it.
    static void BlockBackButton(bool wantBlocked, const BooleanStateRequests::Source& source);
    void BlockBackButtonInternal(bool wantBlocked, const BooleanStateRequests::Source& source);

    void HandleDeviceBackButton();
    void OnDeviceBackButtonPressed();

    static inline Event<bool&> _pOnDeviceBackButtonPressed;

private:
    void OnCreate() override;
    void OnFrame() override { HandleDeviceBackButton(); }

    static inline Ref<BackButtonHandler> _sInstance;

    bool _isBackButtonDisabled = false;
    BooleanStateRequests _backButtonDisableRequests{[this](bool state) { _isBackButtonDisabled = state; },
                                                    [this] { return _isBackButtonDisabled; }};
};
