/*
 * Turns each analytics call into one JSON object and appends it as a line to a file in the data
 * folder. Most public calls go through `Record`, which drops them until `Initialise` has set the
 * shared instance; app events go straight to `Write`. `Write` adds the value and the UTC time, and
 * `TryAppend` opens the file afresh for each line and moves a full one aside first.
 */
#include "services/analytics/AnalyticsJournal.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

// A visitor for `std::visit`. The plain overloads win for null and float; other kinds go to the
// JSON library unchanged.
struct JsonForm {
    Json operator()(std::monostate) const { return nullptr; }
    /// By way of its text, so that 0.1f is not written as 0.10000000149011612.
    Json operator()(float number) const {
        // If the text does not parse back, the float is widened directly instead.
        return NumberText::ParseDouble(NumberText::FormatExact(number)).value_or(number);
    }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

void AnalyticsJournal::Initialise() {
    // Must come before `Record`, which would otherwise drop the "initialise" line too.
    _sInstance = this;
    Object().KeepAcrossLoads();
    Record({{"call", "initialise"}}, {});
}

void AnalyticsJournal::NewCustomEvent(const std::string& name, const AnalyticsValue& value) {
    Record({{"call", "custom"}, {"name", name}}, value);
}

void AnalyticsJournal::NewProgressionEvent(int status, const std::string& environment, const std::string& stage,
                                           const AnalyticsValue& value) {
    Record({{"call", "progression"}, {"status", status}, {"environment", environment}, {"stage", stage}}, value);
}

void AnalyticsJournal::SetCustomUserDataAttribute(const std::string& key, const AnalyticsValue& value) {
    Record({{"call", "attribute"}, {"key", key}}, value);
}

void AnalyticsJournal::NewAppEvent(const std::string& name, const AnalyticsValue& value,
                                   const AnalyticsData& parameters) {
    Json call{{"call", "appEvent"}, {"name", name}};
    // The "parameters" object comes into being with its first key, so an event without parameters
    // has no such field.
    for (const auto& [key, parameter] : parameters) call["parameters"][key] = std::visit(JsonForm{}, parameter);
    Write(std::move(call), value);
}

void AnalyticsJournal::Record(Json call, const AnalyticsValue& value) {
    if (_sInstance) Write(std::move(call), value);
}

void AnalyticsJournal::Write(Json call, const AnalyticsValue& value) {
    if (!AnalyticsValues::IsNull(value)) call["value"] = std::visit(JsonForm{}, value);
    call["utc"] = Time::UtcDate().ToString("yyyy-MM-dd HH:mm:ss");

    // An indent of -1 keeps the object on one line, as the file format needs. With `replace`,
    // invalid UTF-8 becomes a replacement character instead of making `dump` throw.
    const std::string line = call.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // The exchange runs only after a failed append, so a lasting failure is warned of once per run
    // and not per line.
    if (!TryAppend(line) && !std::exchange(_sHasWarned, true)) {
        Log::Warning("[AnalyticsJournal] Cannot write to {}", (Engine::Current().DataPath() / kFileName).string());
    }
}

bool AnalyticsJournal::TryAppend(const std::string& line) {
    // Such a line would not fit even in a new file, so nothing is moved aside for it.
    if (line.size() > kMaxBytes) return false;
    const std::filesystem::path folder = Engine::Current().DataPath();
    const std::filesystem::path path = folder / kFileName;
    std::error_code error;
    // A missing file sets `error` and skips the move. The limit is 524288 bytes: at 524200, a line
    // of 88 still fits, while one of 89 moves the file first.
    if (const uintmax_t size = std::filesystem::file_size(path, error); !error && size + line.size() > kMaxBytes) {
        std::filesystem::rename(path, folder / kOlderFileName, error);
        if (error) return false;
    }
    // Binary mode keeps '\n' a single byte on every platform, so `line.size()` is what the file
    // really grows by.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    // Flushed before the stream is tested, so that a failed write shows in the result and not only
    // when the file closes.
    return static_cast<bool>(file << line << std::flush);
}
