/*
 * Relays the job's start and updates to a target component and copies the target's state back, so
 * the target decides when the job is done.
 */
#include "app/startup/InitialisationProxy.h"

#include "engine/core/Log.h"

void InitialisationProxy::Describe(TypeBuilder<InitialisationProxy>& type) {
    type.Base<InitialisationObject>().Field("_targetScript", &InitialisationProxy::_targetScript);
}

bool InitialisationProxy::IsProxied(const Component* script) {
    if (!script) return false;
    for (const InitialisationProxy* proxy : script->Object().GetComponents<InitialisationProxy>()) {
        if (proxy->_targetScript == script) return true;
    }
    return false;
}

void InitialisationProxy::OnCreate() {
    _target = _targetScript.As<ITarget>();
    if (_targetScript && !_target) {
        // Returns before the base class is called, so a proxy with an unsuitable target does not
        // queue itself.
        return Log::Error("{}Target script '{} ({})' does not implement ITarget interface", LOG_TAG,
                          _targetScript->Name(), _targetScript->Type().name);
    }
    // Resets the target before the base class queues the job, so that no state from earlier is
    // taken for progress.
    if (_target) _target->_pInitialisationState(InitialisationState::WAITING_TO_START);
    InitialisationObject::OnCreate();
}

void InitialisationProxy::OnDestroy() {
    if (_target) _target->_pInitialisationState(InitialisationState::FINISHED);
    InitialisationObject::OnDestroy();
}

void InitialisationProxy::startInitialising() {
    if (_target) _target->OnStartInitialising();
    // The target is tested again because its own start may have destroyed it.
    if (_target) _currentState = _target->_pInitialisationState();
    // A target that has been destroyed, as a duplicate service is, has no work left to wait for.
    if (_target.IsStale()) _currentState = InitialisationState::FINISHED;
}

InitialisationState InitialisationProxy::updateInitialisation() {
    if (_target) _currentState = _target->OnUpdateInitialising();
    if (_target.IsStale()) _currentState = InitialisationState::FINISHED;
    return _currentState;
}
