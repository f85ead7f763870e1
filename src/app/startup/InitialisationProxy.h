#pragma once

#include "app/startup/InitialisationObject.h"

/// A start-up job that drives another component, for those that have a base class already.
class InitialisationProxy : public InitialisationObject {
public:
    /// Keeps the state itself, so most targets only override `OnStartInitialising`.
    class ITarget {
    public:
        virtual ~ITarget() = default;

        virtual InitialisationState _pInitialisationState() const { return _targetState; }
        virtual void _pInitialisationState(InitialisationState state) { _targetState = state; }
        /// Sets the state to `INITIALISING` or `FINISHED`. Leaving it alone asks for another call in the next frame.
        virtual void OnStartInitialising() = 0;
        /// Called every frame until it gives `FINISHED`.
        virtual InitialisationState OnUpdateInitialising() { return _pInitialisationState(); }

    private:
        InitialisationState _targetState = InitialisationState::WAITING_TO_START;
    };

    static constexpr const char* LOG_TAG = "[InitialisationProxy] ";

    static void Describe(TypeBuilder<InitialisationProxy>& type);

    /// Whether a proxy on the component's own object drives it.
    static bool IsProxied(const Component* script);

    void startInitialising() override;
    InitialisationState updateInitialisation() override;

    Ref<Component> _targetScript;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<ITarget> _target;
};
