/*
 * Translates the facade's events and global data into journal calls. A custom event is offered to
 * the handler first; if that does not take it, its data is flattened into a single text and sent
 * as the event's value. Global data is narrowed to the kinds an attribute can have before it is
 * passed on. `Initialise` has to run before anything is sent, because the journal drops these
 * calls until then.
 */
#include "services/analytics/AnalyticsSystem_ByteBrew.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "services/analytics/AnalyticsJournal.h"

namespace {

// An empty text still counts as given and wins over the number. With neither, the result is null
// and the journal line has no value.
AnalyticsValue TextOrNumber(const std::optional<std::string>& text, std::optional<float> number) {
    if (text) return *text;
    if (number) return *number;
    return {};
}

/// The value as a text, bool, double or int, which is all that an attribute can be; null when it does not fit.
AnalyticsValue ToAttribute(const AnalyticsValue& value) {
    if (const auto* number = std::get_if<float>(&value)) return static_cast<double>(*number);
    const auto* wide = std::get_if<int64_t>(&value);
    // Text, bool, double, int and null are not `int64_t` and pass through as they are.
    if (!wide) return value;
    // With a 32-bit int, 2147483647 is kept as an int and 2147483648 yields null, where a plain
    // cast would change the number.
    if (std::in_range<int>(*wide)) return static_cast<int>(*wide);
    return {};
}

}  // namespace

// Ignores the consent argument and finishes at once: `onComplete` runs inside this call, before it
// returns, so the caller must be ready for it by then.
bool AnalyticsSystem_ByteBrew::Initialise(std::optional<bool>, std::function<void()> onComplete) {
    SceneObject::Create("ByteBrew").AddComponent<AnalyticsJournal>().Initialise();
    if (onComplete) onComplete();
    return true;
}

bool AnalyticsSystem_ByteBrew::CustomEventStatic(const std::string& eventId, const AnalyticsData& eventData) {
    // Works on a copy, so the handler may replace itself through `SetCustomEventHandler` while it
    // is running.
    if (const DCustomEventHandler handler = _customEventHandler; handler && handler(eventId, eventData)) return true;
    // An event with the one pair level and 3 is sent with the text "level=3;" as its value.
    return SendCustomEvent(eventId, ParseEventValues(eventData));
}

void AnalyticsSystem_ByteBrew::SetGlobalDataStatic(const std::string& key, const AnalyticsValue& value) {
    // The interface passes null for a removed key. An attribute cannot express that, so it is
    // logged and nothing is journalled.
    if (AnalyticsValues::IsNull(value)) return Log::Error("{}SetGlobalData: Unexpected null value", LOG_TAG);
    const AnalyticsValue attribute = ToAttribute(value);
    // Null was ruled out above, so here it can only mean an integer outside the range of int. The
    // message shows the value as it was before the conversion.
    if (AnalyticsValues::IsNull(attribute)) {
        return Log::Error("{}SetGlobalData: Unexpected value: {}", LOG_TAG, AnalyticsValues::ToText(value));
    }
    AnalyticsJournal::SetCustomUserDataAttribute(key, attribute);
}

bool AnalyticsSystem_ByteBrew::SendCustomEvent(const std::string& eventName, const std::optional<std::string>& strValue,
                                               std::optional<float> floatValue) {
    AnalyticsJournal::NewCustomEvent(eventName, TextOrNumber(strValue, floatValue));
    return true;
}

bool AnalyticsSystem_ByteBrew::SendCustomEvent(const std::string& eventName, float value) {
    // The explicit `nullopt` keeps the number from being overridden, since a text would take
    // precedence.
    return SendCustomEvent(eventName, std::nullopt, value);
}

bool AnalyticsSystem_ByteBrew::SendProgressionEvent(EProgressionType progressionType, const std::string& environment,
                                                    const std::string& stage,
                                                    const std::optional<std::string>& strValue,
                                                    std::optional<float> floatValue) {
    // The journal gets the enumerator's number: a COMPLETED event is written with status 1.
    AnalyticsJournal::NewProgressionEvent(static_cast<int>(progressionType), environment, stage,
                                          TextOrNumber(strValue, floatValue));
    return true;
}

bool AnalyticsSystem_ByteBrew::SendProgressionEvent(EProgressionType progressionType, const std::string& environment,
                                                    const std::string& stage, float value) {
    return SendProgressionEvent(progressionType, environment, stage, std::nullopt, value);
}

std::string AnalyticsSystem_ByteBrew::ParseEventValues(const AnalyticsData& values) {
    std::string text;
    for (const auto& [key, value] : values) text += key + '=' + AnalyticsValues::ToText(value) + ';';
    return text;
}
