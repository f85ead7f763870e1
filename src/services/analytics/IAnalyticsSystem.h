#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/analytics/AnalyticsData.h"

/// How an adapter gets the parameters that apply to every event.
enum class EGlobalDataHandling {
    /// Merged into each event.
    NONE,
    /// Value by value, through `SetGlobalData`.
    SET_ONE,
    /// Whole, through `SetAllGlobalData`, at start-up and before each event.
    SET_ALL,
    /// Not at all: the adapter asks the facade.
    REQUEST,
};

/// Sees an adapter's events first. True keeps the adapter from sending the event itself.
using DCustomEventHandler = std::function<bool(const std::string& customEventID, const AnalyticsData& customEventData)>;

/// The adapter for one analytics service: a component on or below the facade's object.
class IAnalyticsSystem {
public:
    virtual ~IAnalyticsSystem() = default;

    virtual std::string _pSystemID() const = 0;
    virtual bool _pWantActive() const = 0;
    virtual EGlobalDataHandling _pGlobalDataHandling() const = 0;

    /// True promises exactly one call of `onComplete`, now or later; false promises none.
    virtual bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) = 0;
    virtual void SetUserConsent(std::optional<bool> hasConsent) = 0;
    /// A null value means that the key was removed.
    virtual void SetGlobalData(const std::string& key, const AnalyticsValue& value) = 0;
    virtual void SetAllGlobalData(const AnalyticsData& dict) = 0;
    /// False when the event was not processed.
    virtual bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) = 0;
};

namespace KorviEngine::Analytics {
using ::DCustomEventHandler;
using ::EGlobalDataHandling;
using ::IAnalyticsSystem;
}  // namespace KorviEngine::Analytics
