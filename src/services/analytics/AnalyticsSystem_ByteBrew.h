/*
 * Fits the event service to the adapter interface. The virtual operations that the facade calls
 * forward to static ones, so other code can send events without having the component at hand. Both
 * routes share the one static handler and end in the same journal, so a change to a static
 * operation also changes what the facade sends.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "services/analytics/IAnalyticsSystem.h"

/// The adapter for the ByteBrew service, whose calls go to an `AnalyticsJournal`. It reports no failure, so every
/// sending operation answers true. Of a text and a number given together, the text is sent.
class AnalyticsSystem_ByteBrew : public Component, public IAnalyticsSystem {
public:
    // The order matters: the values are cast to int and written to the journal as 0, 1 and 2, so a
    // new one belongs at the end.
    enum class EProgressionType { STARTED, COMPLETED, FAILED };

    static constexpr char LOG_TAG[] = "[AnalyticsSystem_ByteBrew] ";

    std::string _pSystemID() const override { return "ByteBrew"; }
    bool _pWantActive() const override { return true; }
    // Asks for global data value by value, which is why `SetAllGlobalData` below has nothing to
    // do.
    EGlobalDataHandling _pGlobalDataHandling() const override { return EGlobalDataHandling::SET_ONE; }
    bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) override;
    // A change of consent has no effect on what this adapter sends.
    void SetUserConsent(std::optional<bool>) override {}
    void SetGlobalData(const std::string& key, const AnalyticsValue& value) override {
        SetGlobalDataStatic(key, value);
    }
    void SetAllGlobalData(const AnalyticsData&) override {}
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override {
        return CustomEventStatic(eventId, eventData);
    }

    // Replaces the handler before it; an empty one switches the interception off. It applies to
    // `CustomEventStatic` alone, not to the `Send` operations when called directly.
    static void SetCustomEventHandler(DCustomEventHandler handler) { _customEventHandler = std::move(handler); }
    static bool CustomEventStatic(const std::string& eventId, const AnalyticsData& eventData);
    static void SetGlobalDataStatic(const std::string& key, const AnalyticsValue& value);

    // A name alone selects this overload, and the event is then recorded without a value.
    static bool SendCustomEvent(const std::string& eventName, const std::optional<std::string>& strValue = {},
                                std::optional<float> floatValue = {});
    static bool SendCustomEvent(const std::string& eventName, float value);
    static bool SendProgressionEvent(EProgressionType progressionType, const std::string& environment,
                                     const std::string& stage, const std::optional<std::string>& strValue = {},
                                     std::optional<float> floatValue = {});
    static bool SendProgressionEvent(EProgressionType progressionType, const std::string& environment,
                                     const std::string& stage, float value);

    /// "key=value;" for each pair, with nothing escaped.
    static std::string ParseEventValues(const AnalyticsData& values);

private:
    // Belongs to the class and not to a component, so it can be set before the adapter exists.
    static inline DCustomEventHandler _customEventHandler;
};

namespace KorviEngine::Analytics {
using ::AnalyticsSystem_ByteBrew;
}
