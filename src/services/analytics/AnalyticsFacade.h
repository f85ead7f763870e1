#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/InitialisationProxy.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "services/analytics/IAnalyticsSystem.h"

/// The one entry for analytics events. As a start-up job it starts the adapters on and below its object, and then sends
/// what it has held back meanwhile. An event without a specific system goes to every main event system.
class AnalyticsFacade : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr char LOG_TAG[] = "[AnalyticsFacade] ";
    static constexpr bool DISABLE_ANALYTICS_DEFAULT = false;

    static void Describe(TypeBuilder<AnalyticsFacade>& type);

    static AnalyticsFacade* _pInstance() { return _sInstance; }
    static bool _pIsDisabled() { return !_sInstance || _sInstance->_disableAnalytics; }
    static bool _pIsInitialized() { return !_pIsDisabled() && _sInstance->_isInitialized; }
    static const AnalyticsData& _pGlobalData() { return _sGlobalData; }
    static int _pQueuedEventCount() { return static_cast<int>(_sCustomEventQueue.size()); }

    /// Holds the event back during start-up, and drops it without a word when there is no facade.
    static void SendOrQueueCustomEvent(const std::string& eventId, const AnalyticsData& eventData = {},
                                       IAnalyticsSystem* specificSystem = nullptr);
    /// Sends now; before start-up has completed that is an error.
    static void CustomEvent(const std::string& eventId, const AnalyticsData& eventData = {},
                            IAnalyticsSystem* specificSystem = nullptr);

    template <class T>
    static void CustomEvent(const std::string& eventId, const AnalyticsData& eventData = {}) {
        if (!RequireInstance()) return;
        if (T* system = GetAnalyticsSystem<T>()) CustomEvent(eventId, eventData, system);
    }

    template <class T>
    static T* GetAnalyticsSystem() {
        if (!_sInstance) return nullptr;
        for (const Ref<IAnalyticsSystem>& system : _sInstance->_activeSystems) {
            if (T* found = system.As<T>()) return found;
        }
        return nullptr;
    }

    /// A null value removes the key.
    static void SetGlobalData(const std::string& key, const AnalyticsValue& value);

    /// Converts nothing: a value of another type counts as missing. Null reads as the empty text.
    template <class T>
    static T GetEventParamValue(const AnalyticsData& eventParams, std::string_view paramName,
                                bool isErrorIfMissing = true, T valueIfMissing = {}) {
        const AnalyticsValue* value = eventParams.Find(paramName);
        if (const T* typed = std::get_if<T>(value)) return *typed;
        if (std::is_same_v<T, std::string> && value && AnalyticsValues::IsNull(*value)) return {};
        if (isErrorIfMissing) LogBadParam(paramName, value, AnalyticsValues::TypeName(T{}));
        return valueIfMissing;
    }

    static void DebugLog(LogKind logType, std::string_view message, const EngineObject* context = nullptr);
    /// Event logging is switched off.
    static void DebugLogEvent(LogKind, std::string_view, const std::string&, const AnalyticsData&,
                              const IAnalyticsSystem*, const EngineObject*) {}

    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

private:
    struct QueuedCustomEventData {
        std::string _eventId;
        AnalyticsData _eventData;
        Ref<IAnalyticsSystem> _specificSystem;
    };

    void OnCreate() override;

    void Init();
    void FindActiveSystems();
    void FindMainEventSystems();
    void SetGlobalDataInActiveSystems() const;
    void OnInitComplete();
    void SetUserConsent();
    void SendOldestQueuedEvent();
    static bool RequireInstance();
    static void LogBadParam(std::string_view paramName, const AnalyticsValue* value, std::string_view expectedType);

    static inline Ref<AnalyticsFacade> _sInstance;
    static inline std::deque<QueuedCustomEventData> _sCustomEventQueue;
    static inline AnalyticsData _sGlobalData;

    std::vector<Ref<SceneObject>> _mainEventSystems;
    bool _disableAnalytics = DISABLE_ANALYTICS_DEFAULT;
    float _queuedEventSpacingSecs = 0;

    std::vector<Ref<IAnalyticsSystem>> _mainEventSystemsInt;
    std::vector<Ref<IAnalyticsSystem>> _activeSystems;
    bool _isInitialized = false;
    bool _isSendingQueuedEvents = false;
    float _queuedEventTimer = 0;
};

namespace KorviEngine::Analytics {
using ::AnalyticsFacade;
}
