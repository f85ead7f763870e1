#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Event.h"

/// The end of a designer-wired event that code subscribes to. As an asset, it outlives the scenes of its subscribers.
class GameEventListener : public DataAsset {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[DialogueEventListener] ";

    void Invoke() const { _OnInvoked.Raise(); }

    Event<> _OnInvoked;
};
