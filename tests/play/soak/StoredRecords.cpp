/*
 * Judges a save file, first by the integrity of the database and then record by record, with a
 * rule chosen by the key. AreSound stops at the first record that IsSound turns down. The object
 * remembers from one file to the next whether a look was chosen and how many tutorial modules were
 * done, so it must see the saves of one play-through in order, and a new play-through needs a new
 * object.
 */
#include "play/soak/StoredRecords.h"

#include <map>

#include "engine/content/RecordJson.h"
#include "engine/core/Errors.h"
#include "engine/platform/StoreFile.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/missions/MissionProgress.h"
#include "support/StoreRows.h"

namespace {

bool StartsWith(const std::string& key, std::string_view start) { return key.starts_with(start); }

/// "key:type" pairs between semicolons.
bool IsKeyList(const std::string& text) {
    // An empty text passes, and so does a semicolon at the end: "a:int;b:float;" gives two pairs
    // and stops. An empty pair as in "a:int;;b:float" fails for want of a colon, and "a:b:c" for
    // having two.
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string_view pair = std::string_view(text).substr(start, end - start);
        if (std::ranges::count(pair, ':') != 1) return false;
        start = end + 1;
    }
    return true;
}

template <class T>
bool HoldsA(const StoreValue& value) {
    return std::holds_alternative<T>(value);
}

}  // namespace

testing::AssertionResult StoredRecords::AreSound(const std::filesystem::path& file) {
    // Comes first, so that a damaged file is reported as such and not as an odd record.
    if (const std::string verdict = StoreRows::IntegrityOf(file); verdict != "ok") {
        return testing::AssertionFailure() << "The integrity check says: " << verdict;
    }
    std::map<std::string, StoreValue> entries;
    StoreFile(file, StoreFile::Access::ReadWrite).ReadAll([&](std::string key, StoreValue value) {
        entries[std::move(key)] = std::move(value);
    });
    for (const auto& [key, value] : entries) {
        if (testing::AssertionResult sound = IsSound(key, value); !sound) return sound << " (" << key << ")";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult StoredRecords::IsSound(const std::string& key, const StoreValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    try {
        // The mere presence of such a key fails the save, whatever it holds.
        if (key.find("_Unreadable") != key.npos) return testing::AssertionFailure() << "Something was unreadable";
        if (key == PlayerSession::SAVE_KEY) {
            const int look = static_cast<int>(
                RecordJson::Read<PlayerSession::SessionData>(text ? *text : "")._playerInfo._character);
            // The player may choose another look, but never none again.
            if (_hasLook && look < 0) return testing::AssertionFailure() << "The chosen look was lost";
            // Once true this stays true, because a negative look after a chosen one has already
            // returned.
            _hasLook = look >= 0;
        } else if (key == "McMpSk") {
            // The result is dropped, as reading without a FormatError is the whole check.
            RecordJson::Read<MissionProgress>(text ? *text : "");
        } else if (key == FtueController::SK_COMPLETED_FTUE_MODULES) {
            const size_t modules =
                RecordJson::Read<FtueController::CompletedModules>(text ? *text : "")._completedModules.size();
            // Counts may stand still or grow from save to save: 2, 2, 3 passes, but 2 after 3
            // fails.
            if (modules < _modules) return testing::AssertionFailure() << "Tutorial modules were undone";
            _modules = modules;
        } else if (key.ends_with("SDGKLK")) {
            if (!text || !IsKeyList(*text)) return testing::AssertionFailure() << "A key list does not read";
        } else if (StartsWith(key, "DOOR_") || StartsWith(key, "sfm_")) {
            // The type counts as well as the value: a 1 stored as a float or a text gives null
            // here and fails.
            const int* flag = std::get_if<int>(&value);
            if (!flag || (*flag != 0 && *flag != 1)) return testing::AssertionFailure() << "A flag holds no flag";
        } else if (StartsWith(key, "sfv_")) {
            const float* volume = std::get_if<float>(&value);
            // The negated form also turns down NaN, for which both comparisons are false; asking
            // for less than 0 or more than 1 would let it through.
            if (!volume || !(*volume >= 0 && *volume <= 1)) return testing::AssertionFailure() << "A volume is off";
        } else if (HoldsA<std::monostate>(value)) {
            // Keys that match no rule above may hold a value of any type, but not none.
            return testing::AssertionFailure() << "A key holds nothing";
        }
    } catch (const FormatError& error) {
        return testing::AssertionFailure() << error.what();
    }
    return testing::AssertionSuccess();
}
