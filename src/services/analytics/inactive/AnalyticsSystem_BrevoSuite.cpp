#include "services/analytics/inactive/AnalyticsSystem_BrevoSuite.h"

#include <climits>

#include "savedata/SaveDataDictionary.h"

namespace KorviEngine::Analytics {
namespace {

using Losses = SaveData::SaveDataDictionary<int, int>;

/// Never destroyed, as it stays subscribed to the save facade.
Losses& LevelLosses() {
    static auto* losses = new Losses("LeLo", "AnSyBrSu", NumberText::ParseInt, NumberText::ParseInt);
    return *losses;
}

}  // namespace

bool AnalyticsSystem_BrevoSuite::CustomEventStatic(const std::string& eventId, const AnalyticsData& eventData) {
    return _customEventHandler && DCustomEventHandler(_customEventHandler)(eventId, eventData);
}

int AnalyticsSystem_BrevoSuite::GetAttemptNumber(int level) {
    return std::min(LevelLosses().TryGetValue(level).value_or(0), INT_MAX - 1) + 1;
}

void AnalyticsSystem_BrevoSuite::LevelFail(int level, Score score) {
    const int attempt = GetAttemptNumber(level);
    LevelFail(level, attempt, score);
    LevelLosses().SetValue(level, attempt);
}

}  // namespace KorviEngine::Analytics
