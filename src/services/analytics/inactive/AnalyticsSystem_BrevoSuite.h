#pragma once

#include "services/analytics/SoleAdapter.h"
#include "services/analytics/inactive/InactiveAnalyticsSystem.h"

namespace KorviEngine::Analytics {

/// An adapter that leaves events to a handler and sends nothing itself, but counts the attempts at each level.
class AnalyticsSystem_BrevoSuite : public SoleAdapter<AnalyticsSystem_BrevoSuite, InactiveAnalyticsSystem> {
public:
    using Score = std::optional<int>;

    AnalyticsSystem_BrevoSuite() : SoleAdapter("BrevoSuite", EGlobalDataHandling::SET_ONE) {}

    static void SetCustomEventHandler(DCustomEventHandler handler) { _customEventHandler = std::move(handler); }
    static bool CustomEventStatic(const std::string& eventId, const AnalyticsData& eventData);

    /// One more than the level's losses.
    static int GetAttemptNumber(int level);

    static void GameStart() {}
    static void LevelStart(int level, Score score) { LevelStart(level, GetAttemptNumber(level), score); }
    static void LevelRestart(int level, Score score) { LevelRestart(level, GetAttemptNumber(level), score); }
    static void LevelComplete(int level, Score score) { LevelComplete(level, GetAttemptNumber(level), score); }
    static void LevelFail(int level, Score score);
    static void LevelStart(int /*level*/, int /*attemptNum*/, Score) {}
    static void LevelRestart(int /*level*/, int /*attemptNum*/, Score) {}
    static void LevelComplete(int /*level*/, int /*attemptNum*/, Score) {}
    static void LevelFail(int /*level*/, int /*attemptNum*/, Score) {}

    bool Initialise(std::optional<bool>, std::function<void()> onComplete) override {
        return CompleteAtOnce(onComplete);
    }
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override {
        return CustomEventStatic(eventId, eventData);
    }

private:
    static inline DCustomEventHandler _customEventHandler;
};

}  // namespace KorviEngine::Analytics
