#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsData.h"

/// The analytics service as this build has it: each call becomes a line of JSON in the data folder, and nothing leaves
/// the device. The service's calls are dropped until a journal has been initialised. A null value is left out of its
/// line.
class AnalyticsJournal : public Component {
public:
    static constexpr char kFileName[] = "analytics.jsonl";
    /// A file that a line would take past `kMaxBytes` is moved here, over the one before.
    static constexpr char kOlderFileName[] = "analytics.old.jsonl";
    static constexpr uintmax_t kMaxBytes = 512 * 1024;

    void Initialise();

    static void NewCustomEvent(const std::string& name, const AnalyticsValue& value = {});
    static void NewProgressionEvent(int status, const std::string& environment, const std::string& stage,
                                    const AnalyticsValue& value = {});
    static void SetCustomUserDataAttribute(const std::string& key, const AnalyticsValue& value);
    /// What would go to the social network, which may start first: these need no journal to have been initialised.
    static void NewAppEvent(const std::string& name, const AnalyticsValue& value, const AnalyticsData& parameters);

private:
    static void Record(Json call, const AnalyticsValue& value);
    static void Write(Json call, const AnalyticsValue& value);
    static bool TryAppend(const std::string& line);

    static inline Ref<AnalyticsJournal> _sInstance;
    static inline bool _sHasWarned = false;
};
