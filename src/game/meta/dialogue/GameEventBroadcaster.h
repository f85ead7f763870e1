#pragma once

#include <vector>

#include "engine/content/Asset.h"

class GameEventListener;

/// The end of a designer-wired event that content fires.
class GameEventBroadcaster : public DataAsset {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[GameEventBroadcaster] ";

    static void Describe(TypeBuilder<GameEventBroadcaster>& type);

    void Broadcast() const;

private:
    std::vector<Ref<GameEventListener>> _listeners;
};
