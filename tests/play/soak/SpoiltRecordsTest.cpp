#include <map>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "play/soak/SoakTest.h"

namespace fs = std::filesystem;

namespace {

using Records = std::map<std::string, StoreValue>;

struct Spoiler {
    const char* name;
    /// What becomes of each number and of each text in a record. Null leaves them.
    Json number, text;
};

const Spoiler kSpoilers[] = {{"wrong types", "x", 7},   {"huge", 2147483647, nullptr}, {"vast", 1e30, nullptr},
                             {"negative", -7, nullptr}, {"out of range", 99, nullptr}, {"unknown ids", nullptr, "?"}};

Json Spoilt(const Json& value, const Spoiler& spoiler) {
    const Json& replacement = value.is_number() ? spoiler.number : value.is_string() ? spoiler.text : value;
    return replacement.is_null() ? value : replacement;
}

/// The ways to spoil a record, by name. `isFieldByField` adds those that spoil one field alone.
Records SpoiltForms(const StoreValue& record, bool isFieldByField) {
    const std::string* text = std::get_if<std::string>(&record);
    if (std::holds_alternative<float>(record)) return {{"a text", "x"}, {"vast", 1e30f}, {"no number", NAN}};
    if (!text) return {{"a text", "x"}, {"huge", 2147483647}, {"negative", -7}};

    Records forms{
        {"a number", 7}, {"cut short", text->substr(0, text->size() / 2)}, {"deep", std::string(100000, '[')}};
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_structured()) return forms;
    const Json fields = json.flatten();
    for (const Spoiler& spoiler : kSpoilers) {
        Json all = json;
        for (const auto& [path, value] : fields.items()) {
            if (Spoilt(value, spoiler) == value) continue;
            Json one = json;
            all[Json::json_pointer(path)] = one[Json::json_pointer(path)] = Spoilt(value, spoiler);
            const bool isFirstOfItsList = path.find_first_of("123456789") == path.npos;
            if (isFieldByField && isFirstOfItsList) forms[fmt::format("{} at {}", spoiler.name, path)] = one.dump();
        }
        if (all != json) forms[spoiler.name] = all.dump();
    }
    return forms;
}

enum class Moment { AtHome, OnAMission };

class SpoilingSoak : public SoakTest, public testing::WithParamInterface<Moment> {
protected:
    Records PlayToTheMoment() {
        Launch([&] {
            if (IsLong()) {
                EXPECT_TRUE(Play({.outings = {{"MissionYard"}}, .buysUpgrades = true}));
            } else {
                SkipTutorial();
                EXPECT_TRUE(Play(Agenda()));
            }
            if (GetParam() == Moment::AtHome) return;
            EXPECT_TRUE(Play({.outings = {{"MissionYard", 1}}},
                             [] { return MissionController::GetNumSurvivorsRescued() > 0; }));
        });
        Records records;
        StoreFile(SaveFile(), StoreFile::Access::ReadWrite).ReadAll([&](std::string key, StoreValue value) {
            records[std::move(key)] = std::move(value);
        });
        return records;
    }

    void ExpectPlayable(const Records& records) {
        fs::remove_all(DataPath());
        fs::create_directory(DataPath());
        Store(records);
        Launch([&] {
            EXPECT_TRUE(FindsAWayOn());
            const std::string* session = std::get_if<std::string>(&records.at(PlayerSession::SAVE_KEY));
            if (session && !Json::accept(*session)) {
                EXPECT_TRUE(_log.TakeError("Load failed"));
                EXPECT_TRUE(_engine->Store().GetString(PlayerSession::kUnreadableKey) == *session);
            }
            // Saying what could not be read is an error, but no exception.
            _log.Take(LogKind::Error, "");
        });
    }

private:
    fs::path SaveFile() const { return DataPath() / "save.sqlite3"; }

    void Store(const Records& records) const {
        StoreFile file(SaveFile(), StoreFile::Access::ReadWrite);
        file.Begin();
        for (const auto& [key, value] : records) file.Write(key, value);
        file.Commit();
    }
};

TEST_P(SpoilingSoak, TheGameStartsAndIsPlayable) {
    const Records sound = PlayToTheMoment();
    const std::string_view mainKey =
        GetParam() == Moment::AtHome ? PlayerSession::SAVE_KEY : MissionController::MISSION_PROGRESS_SAVE_KEY;
    // The short form spoils all but the main record at once.
    std::map<std::string, Records> cases;
    for (const auto& [key, value] : sound) {
        for (const auto& [form, spoilt] : SpoiltForms(value, IsLong())) {
            if (!IsLong() && key != mainKey && (key == PlayerSession::SAVE_KEY || form != "cut short")) continue;
            const std::string name = (IsLong() || key == mainKey ? key : "the others") + ": " + form;
            cases.try_emplace(name, sound).first->second[key] = spoilt;
        }
    }
    for (const auto& [name, records] : cases) {
        SCOPED_TRACE(name);
        ExpectPlayable(records);
    }
    fmt::print("{} spoilt saves\n", cases.size());
}

INSTANTIATE_TEST_SUITE_P(Moments, SpoilingSoak, testing::Values(Moment::AtHome, Moment::OnAMission));

}  // namespace
