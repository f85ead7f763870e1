#include "services/analytics/AnalyticsFacade.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/misc/JobCounter.h"
#include "services/analytics/UserTrackingFacade.h"

namespace {

std::optional<bool> StoredConsent() { return UserConsentStateExtensions::ToBool(UserTrackingFacade::_pUserConsent()); }

/// True when `data` changed.
bool SetDictData(AnalyticsData& data, const std::string& key, const AnalyticsValue& value) {
    if (AnalyticsValues::IsNull(value)) return data.Remove(key);
    if (const AnalyticsValue* present = data.Find(key); present && *present == value) return false;
    data.Set(key, value);
    return true;
}

bool Deliver(IAnalyticsSystem& system, const std::string& eventId, const AnalyticsData& eventData) {
    const AnalyticsData& globalData = AnalyticsFacade::_pGlobalData();
    if (system._pGlobalDataHandling() == EGlobalDataHandling::NONE) {
        AnalyticsData merged = eventData;
        for (const auto& [key, value] : globalData) SetDictData(merged, key, value);
        return system.CustomEvent(eventId, merged);
    }
    if (system._pGlobalDataHandling() == EGlobalDataHandling::SET_ALL) system.SetAllGlobalData(globalData);
    return system.CustomEvent(eventId, eventData);
}

}  // namespace

void AnalyticsFacade::Describe(TypeBuilder<AnalyticsFacade>& type) {
    type.Field("_mainEventSystems", &AnalyticsFacade::_mainEventSystems)
        .Field("_disableAnalytics", &AnalyticsFacade::_disableAnalytics)
        .Field("_queuedEventSpacingSecs", &AnalyticsFacade::_queuedEventSpacingSecs);
}

void AnalyticsFacade::OnCreate() {
    if (_sInstance) {
        Log::Error("{}Instance already exists", LOG_TAG);
        Destroy(&Object());
        return;
    }
    _sInstance = this;
}

void AnalyticsFacade::OnStartInitialising() {
    _isSendingQueuedEvents = false;
    _pInitialisationState(InitialisationState::INITIALISING);
    if (_disableAnalytics) {
        OnInitComplete();
    } else {
        Init();
    }
}

void AnalyticsFacade::Init() {
    FindActiveSystems();
    FindMainEventSystems();
    UserTrackingFacade::_OnUserConsentStateChanged.Subscribe(this, &AnalyticsFacade::SetUserConsent);

    const auto jobs = std::make_shared<JobCounter>([self = Ref(this)] {
        if (!self) return;
        self->_isInitialized = true;
        self->OnInitComplete();
    });
    jobs->BeginJob();
    for (IAnalyticsSystem* system : _activeSystems) {
        jobs->BeginJob();
        if (!system || !system->Initialise(StoredConsent(), [jobs] { jobs->EndJob(); })) jobs->EndJob();
    }
    SetGlobalDataInActiveSystems();
    jobs->EndJob();
}

void AnalyticsFacade::FindActiveSystems() {
    _activeSystems = Object().GetComponentsInChildren<IAnalyticsSystem>();
    std::erase_if(_activeSystems, [](const IAnalyticsSystem* system) { return !system->_pWantActive(); });
}

void AnalyticsFacade::FindMainEventSystems() {
    _mainEventSystemsInt.clear();
    for (const SceneObject* object : _mainEventSystems) {
        if (!object) continue;
        auto* system = object->GetComponent<IAnalyticsSystem>();
        if (!system) {
            Log::Error("{}FindMainEventSystems: No IAnalyticsSystem found on object: {}", LOG_TAG, object->Name());
        } else if (system->_pWantActive()) {
            _mainEventSystemsInt.emplace_back(system);
        }
    }
}

void AnalyticsFacade::SetGlobalDataInActiveSystems() const {
    const AnalyticsData globalData = _sGlobalData;
    for (IAnalyticsSystem* system : _activeSystems) {
        if (!system) continue;
        if (system->_pGlobalDataHandling() == EGlobalDataHandling::SET_ALL) {
            system->SetAllGlobalData(globalData);
        } else if (system->_pGlobalDataHandling() == EGlobalDataHandling::SET_ONE) {
            for (const auto& [key, value] : globalData) system->SetGlobalData(key, value);
        }
    }
}

void AnalyticsFacade::OnInitComplete() {
    _isSendingQueuedEvents = !_sCustomEventQueue.empty();
    if (!_isSendingQueuedEvents) _pInitialisationState(InitialisationState::FINISHED);
}

InitialisationState AnalyticsFacade::OnUpdateInitialising() {
    if (!_isSendingQueuedEvents) return _pInitialisationState();
    if (_queuedEventTimer > 0) _queuedEventTimer -= Time::Delta();
    if (_queuedEventTimer <= 0 && !_sCustomEventQueue.empty()) SendOldestQueuedEvent();
    if (_sCustomEventQueue.empty()) _pInitialisationState(InitialisationState::FINISHED);
    return _pInitialisationState();
}

void AnalyticsFacade::SendOldestQueuedEvent() {
    const QueuedCustomEventData event = std::move(_sCustomEventQueue.front());
    _sCustomEventQueue.pop_front();
    _queuedEventTimer = _queuedEventSpacingSecs;
    // An event for a system that has gone must not fall through to the main ones.
    if (!event._specificSystem.IsStale()) CustomEvent(event._eventId, event._eventData, event._specificSystem);
}

void AnalyticsFacade::SetUserConsent() {
    for (IAnalyticsSystem* system : _activeSystems) {
        if (system) system->SetUserConsent(StoredConsent());
    }
}

void AnalyticsFacade::SendOrQueueCustomEvent(const std::string& eventId, const AnalyticsData& eventData,
                                             IAnalyticsSystem* specificSystem) {
    if (_pIsDisabled()) return;
    if (_pIsInitialized()) {
        CustomEvent(eventId, eventData, specificSystem);
    } else {
        _sCustomEventQueue.push_back({eventId, eventData, specificSystem});
    }
}

void AnalyticsFacade::CustomEvent(const std::string& eventId, const AnalyticsData& eventData,
                                  IAnalyticsSystem* specificSystem) {
    if (!RequireInstance() || _pIsDisabled()) return;
    if (!_pIsInitialized())
        return Log::Error("{}CustomEvent: AnalyticsFacade is not initialized: {}", LOG_TAG, eventId);

    const auto systems =
        specificSystem ? std::vector<Ref<IAnalyticsSystem>>{specificSystem} : _sInstance->_mainEventSystemsInt;
    int failCount = 0;
    for (IAnalyticsSystem* system : systems) {
        if (system && !Deliver(*system, eventId, eventData)) ++failCount;
    }
    if (failCount > 0)
        Log::Warning("{}{} analytics systems did not process the event: {}", LOG_TAG, failCount, eventId);
}

void AnalyticsFacade::SetGlobalData(const std::string& key, const AnalyticsValue& value) {
    if (!SetDictData(_sGlobalData, key, value) || !_sInstance) return;
    for (IAnalyticsSystem* system : _sInstance->_activeSystems) {
        if (system && system->_pGlobalDataHandling() == EGlobalDataHandling::SET_ONE) system->SetGlobalData(key, value);
    }
}

bool AnalyticsFacade::RequireInstance() {
    if (!_sInstance) Log::Error("{}CustomEvent: No AnalyticsFacade instance", LOG_TAG);
    return _sInstance != nullptr;
}

void AnalyticsFacade::LogBadParam(std::string_view paramName, const AnalyticsValue* value,
                                  std::string_view expectedType) {
    if (!value) return Log::Error("{}GetEventParamValue: Missing param: {}", LOG_TAG, paramName);
    Log::Error("{}GetEventParamValue: Unexpected param type: {} is {}, expected {}", LOG_TAG, paramName,
               AnalyticsValues::TypeName(*value), expectedType);
}

void AnalyticsFacade::DebugLog(LogKind logType, std::string_view message, const EngineObject* context) {
    Log::Write(logType, context ? fmt::format("{} ({})", message, context->DebugName()) : std::string(message));
}
