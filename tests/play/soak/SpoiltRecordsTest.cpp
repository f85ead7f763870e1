/*
 * Plays to a chosen moment, spoils the records saved there in many ways, and starts the game on
 * each spoilt save to see that it can still be played. SpoiltForms derives named broken versions
 * of one record, and the test gathers them into cases by name. ExpectPlayable writes a case into
 * an emptied folder, launches the game on it, saves again and checks what became of the fields
 * from a newer version.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "play/soak/SoakTest.h"
#include "savedata/SaveDataFacade.h"
#include "support/NewerFields.h"
#include "support/StoreRows.h"

namespace fs = std::filesystem;

namespace {

using Records = std::map<std::string, StoreValue>;

/// A save with some of its records spoilt, and perhaps the kind column of one of them.
struct SpoiltSave {
    Records records;
    // An empty kind leaves the kind column as the store wrote it, and the key is then unused.
    std::string keyOfKind, kind;
};

/// Kinds that the store never writes, and those it writes for other values.
constexpr const char* kKinds[] = {"'STRING'", "'int'", "'float'", "'string'", "NULL", "X'00'"};

struct Spoiler {
    const char* name;
    /// What becomes of each number and of each text in a record. Null leaves them.
    Json number, text;
};

// A nullptr becomes a null Json, so "huge" changes numbers alone and "unknown ids" texts alone.
const Spoiler kSpoilers[] = {{"wrong types", "x", 7},   {"huge", 2147483647, nullptr}, {"vast", 1e30, nullptr},
                             {"negative", -7, nullptr}, {"out of range", 99, nullptr}, {"unknown ids", nullptr, "?"}};

// Values that are neither number nor text stand in for themselves and come back unchanged. With
// "wrong types", 5 becomes "x" and a text becomes 7.
Json Spoilt(const Json& value, const Spoiler& spoiler) {
    const Json& replacement = value.is_number() ? spoiler.number : value.is_string() ? spoiler.text : value;
    return replacement.is_null() ? value : replacement;
}

/// The ways to spoil a record, by name. `isFieldByField` adds those that spoil one field alone.
Records SpoiltForms(const StoreValue& record, bool isFieldByField) {
    const std::string* text = std::get_if<std::string>(&record);
    if (std::holds_alternative<float>(record)) return {{"a text", "x"}, {"vast", 1e30f}, {"no number", NAN}};
    if (!text) return {{"a text", "x"}, {"huge", 2147483647}, {"negative", -7}};

    // The deep form opens 100000 lists and closes none, which could exhaust the stack of a reader
    // that recurses at each level.
    Records forms{
        {"a number", 7}, {"cut short", text->substr(0, text->size() / 2)}, {"deep", std::string(100000, '[')}};
    // With exceptions off, a text that is no JSON gives a discarded value. That is not structured,
    // so such a text gets only the three forms above.
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_structured()) return forms;
    if (json.is_object()) forms["from a newer version"] = NewerFields::AddTo(json).dump();
    // Flattening names each leaf by its path: {"a": {"b": [4]}} gives "/a/b/0" with 4. Empty lists
    // and objects become null there, which no spoiler changes.
    const Json fields = json.flatten();
    for (const Spoiler& spoiler : kSpoilers) {
        Json all = json;
        for (const auto& [path, value] : fields.items()) {
            if (Spoilt(value, spoiler) == value) continue;
            Json one = json;
            all[Json::json_pointer(path)] = one[Json::json_pointer(path)] = Spoilt(value, spoiler);
            // Of a list only element 0 is spoilt alone, which keeps the number of cases down:
            // "/list/0/_level" passes, "/list/1/_level" does not. Any other digit from 1 to 9 in
            // the path rules it out as well. The form that spoils all fields takes in every
            // element.
            const bool isFirstOfItsList = path.find_first_of("123456789") == path.npos;
            if (isFieldByField && isFirstOfItsList) forms[fmt::format("{} at {}", spoiler.name, path)] = one.dump();
        }
        // A spoiler that found nothing to change would only add a sound save as a case.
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
                             [] { return MissionController::GetZombiePhase() == eZombiePhase::TWO; }));
        });
        Records records;
        // Reads the file itself once the launch is over, so these are the records that a next
        // launch would find.
        StoreFile(SaveFile(), StoreFile::Access::ReadWrite).ReadAll([&](std::string key, StoreValue value) {
            records[std::move(key)] = std::move(value);
        });
        return records;
    }

    void ExpectPlayable(const SpoiltSave& spoilt) {
        fs::remove_all(DataPath());
        fs::create_directory(DataPath());
        Store(spoilt.records);
        // The row must have been written before its kind can be changed.
        if (!spoilt.kind.empty()) StoreRows::SetKind(SaveFile(), spoilt.keyOfKind, spoilt.kind);
        Launch([&] {
            EXPECT_TRUE(FindsAWayOn());
            // Every case must contain the session record, even if spoilt, since at throws on a
            // missing key.
            const std::string* session = std::get_if<std::string>(&spoilt.records.at(PlayerSession::SAVE_KEY));
            // A session that is no JSON must be reported and kept word for word under its own key.
            // One that parses but holds wrong values is not held to this.
            if (session && !Json::accept(*session)) {
                EXPECT_TRUE(_log.TakeError("Load failed"));
                EXPECT_TRUE(_engine->Store().GetString(PlayerSession::kUnreadableKey) == *session);
            }
            // Makes the game write its records, so that the check below sees what it saves and not
            // just what it was given.
            SaveDataFacade::Save();
            ExpectNewerFieldsKept(spoilt.records);
            // A kind column alone spoils nothing: the value is read as what it holds.
            EXPECT_TRUE(spoilt.kind.empty() || _log.Errors().empty()) << spoilt.kind;
            // Saying what could not be read is an error, but no exception.
            _log.Take(LogKind::Error, "");
        });
    }

    // Compares both ways: the places of newer fields in the record must be found again, except
    // those with a digit in them, and none may turn up that the record did not have. Records
    // without such fields, and keys the store no longer has, are passed over.
    void ExpectNewerFieldsKept(const Records& records) {
        for (const auto& [key, value] : records) {
            const std::string* text = std::get_if<std::string>(&value);
            if (!text || text->find("_sinceVersion9") == text->npos || !_engine->Store().HasKey(key)) continue;
            // Play may take elements out of a list, and with them what a newer version put in them.
            const std::vector<std::string> kept = NewerFields::Find(Json::parse(_engine->Store().GetString(key)));
            for (const std::string& place : NewerFields::Find(Json::parse(*text))) {
                const bool isInAList = place.find_first_of("0123456789") != place.npos;
                EXPECT_TRUE(isInAList || std::ranges::count(kept, place) == 1) << key << " " << place;
            }
            for (const std::string& place : kept) {
                EXPECT_THAT(NewerFields::Find(Json::parse(*text)), testing::Contains(place)) << key;
            }
        }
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
    std::map<std::string, SpoiltSave> cases;
    for (const auto& [key, value] : sound) {
        // The short form tries every form on the main record alone. The other records get only two
        // forms, each applied to all of them together, and on a mission the session record stays
        // sound.
        const bool isOnItsOwn = IsLong() || key == mainKey;
        for (const auto& [form, spoilt] : SpoiltForms(value, IsLong())) {
            const bool isForOthers = form == "cut short" || form == "from a newer version";
            if (!isOnItsOwn && (key == PlayerSession::SAVE_KEY || !isForOthers)) continue;
            const std::string name = (isOnItsOwn ? key : "the others") + ": " + form;
            // Only the first record under a name starts from a copy of the sound save; later ones
            // add to it. So "the others: cut short" gathers every halved record in one save, while
            // a name with a key in it has a single spoilt record.
            cases.try_emplace(name, SpoiltSave{sound}).first->second.records[key] = spoilt;
        }
        for (const char* kind : kKinds) {
            // All values stay sound in these cases, and only the kind of one row is wrong.
            if (isOnItsOwn) cases[fmt::format("{}: kind {}", key, kind)] = {sound, key, kind};
        }
    }
    for (const auto& [name, spoilt] : cases) {
        SCOPED_TRACE(name);
        ExpectPlayable(spoilt);
    }
    fmt::print("{} spoilt saves\n", cases.size());
}

INSTANTIATE_TEST_SUITE_P(Moments, SpoilingSoak, testing::Values(Moment::AtHome, Moment::OnAMission));

}  // namespace
