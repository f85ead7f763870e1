#pragma once

#include "app/startup/InitialisationProxy.h"

/// A start-up job for others to depend on. Dialogue handlers set themselves up, so it finishes at once.
class DialogueManager : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[DialogueManager] ";

    void OnStartInitialising() override { _pInitialisationState(InitialisationState::FINISHED); }
};
