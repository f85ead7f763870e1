#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AudioListener;

/// Of the listeners that have one of these beside them, keeps only that of the highest priority switched on.
class AudioListenerPriority final : public Component {
public:
    static void Describe(TypeBuilder<AudioListenerPriority>& type);

    static void RegisterInstance(AudioListenerPriority* instance);
    static void UnregisterInstance(AudioListenerPriority* instance);
    static void RefreshEnabledInstance();

    void SetListenerEnabled(bool enabled);

private:
    /// The earliest registered wins a tie.
    static const AudioListenerPriority* FindWinner();

    void OnCreate() override;
    void OnEnable() override { RefreshEnabledInstance(); }
    void OnDisable() override { RefreshEnabledInstance(); }
    void OnDestroy() override { UnregisterInstance(this); }

    static inline std::vector<Ref<AudioListenerPriority>> _instances;
    static inline int _noRefreshCounter = 0;

    int _priority = 0;
    Ref<AudioListener> _listener;
};
