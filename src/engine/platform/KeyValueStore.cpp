/*
 * Keeps the player's values in a map in memory and carries changes over to a StoreFile. The
 * constructor loads the whole file; after that, getters and setters work on the map, and altered
 * entries are collected in _changes. Commit and Flush both go through TryStore, which writes those
 * entries as one transaction and empties the list once that has succeeded. A failure closes the
 * connection, keeps the list and makes Commit wait before it tries again. When a file may hold
 * data that could not be read, _isFileUnread blocks saving for the life of the object.
 */
#include "engine/platform/KeyValueStore.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/StoreValues.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLogTag = "[KeyValueStore] ";
// Counted in calls to Commit, not in time: after a failure 119 calls return at once and the 120th
// tries again.
constexpr int kCommitsBetweenRetries = 120;
constexpr std::string_view kAsideSuffix = "_Unreadable";

fs::path WithSuffix(const fs::path& file, std::string_view suffix) { return fs::path(file) += suffix; }

bool HoldsData(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // Only a file that is surely missing or empty holds nothing. Any other error, such as a denied
    // folder, counts as data, so that progress is not written over.
    return error ? error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory : size > 0;
}

fs::path UnusedNameForDamaged(const fs::path& file) {
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path candidate = WithSuffix(file, fmt::format(".damaged-{}", number));
        if (!fs::exists(candidate, error)) return candidate;
    }
}

/// SQLite would wait for ever to open a pipe as its journal, and cannot write through a folder. Neither was made by
/// it nor holds anything of the player's, so it goes aside and the store is used as it is.
void MoveAsideWhatIsNoCompanion(const fs::path& file) {
    for (const char* companion : StoreFile::kCompanions) {
        const fs::path path = WithSuffix(file, companion);
        std::error_code error;
        const auto type = fs::status(path, error).type();
        if (type == fs::file_type::regular || type == fs::file_type::not_found || error) continue;
        const fs::path aside = UnusedNameForDamaged(path);
        fs::rename(path, aside, error);
        Log::Warning("{}{} is no file of the store. It is {}.", kLogTag, path.string(),
                     error ? "left as it is" : fmt::format("kept as {}", aside.filename().string()));
    }
}

}  // namespace

KeyValueStore::KeyValueStore() : KeyValueStore(fs::path()) {}

KeyValueStore::KeyValueStore(const fs::path& file) : _path(file) { Load(); }

KeyValueStore::~KeyValueStore() {
    // With nothing changed, closing the game does not wait for the disk.
    if (!_changes.empty()) Flush();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) { return Read<int>(key).value_or(defaultValue); }

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key).value_or(defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> value = Read<std::string>(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

std::optional<std::string> KeyValueStore::FindString(std::string_view key) { return Read<std::string>(key); }

void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool KeyValueStore::HasKey(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry != _entries.end() && !std::holds_alternative<std::monostate>(entry->second.value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    // Checking first avoids adding an entry, and later a write, for a key that was not there.
    if (HasKey(key)) Set(key, {});
}

void KeyValueStore::DeleteAll() {
    // The entries stay in the map without a value: _changes points at them, and the next commit
    // needs their keys to delete the rows.
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) Change(entry, {});
}

bool KeyValueStore::Commit() {
    if (_changes.empty()) return true;
    if (_isFailing && --_commitsUntilRetry > 0) return false;
    return TryStore(false);
}

bool KeyValueStore::Flush() { return TryStore(true); }

void KeyValueStore::Load() {
    if (!_path.empty()) MoveAsideWhatIsNoCompanion(_path);
    auto error = TryRead(StoreFile::Access::ReadWrite);
    // Once the damaged file is out of the way, the second attempt creates a fresh one. If it
    // cannot be moved, the first error stands.
    if (error && error->IsDamage() && MoveDamagedFileAside(*error)) error = TryRead(StoreFile::Access::ReadWrite);
    if (!error) return;

    _isFileUnread = HoldsData(_path) && !TryReadWithoutWriting();
    // Either the file holds nothing or its values were read without writing. Both allow later
    // saves, so this counts as an ordinary failure with retries.
    if (!_isFileUnread) return ReportFailure(*error);
    Log::Error("{}Cannot read {}: {}. It is left as it is, and nothing will be saved until the game is restarted.",
               kLogTag, _path.string(), error->what());
}

std::optional<StoreError> KeyValueStore::TryRead(StoreFile::Access access) {
    try {
        _file.emplace(_path, access);
        _file->ReadAll(
            [this](std::string key, StoreValue value) { _entries[std::move(key)].value = std::move(value); });
        // A connection opened for reading cannot serve later saves. Without it, TryStore opens one
        // that can write.
        if (access != StoreFile::Access::ReadWrite) _file.reset();
        return std::nullopt;
    } catch (const StoreError& error) {
        _file.reset();
        // Rows read before the error are dropped, so the next attempt does not mix with them. This
        // runs only while loading, when _changes holds no iterators yet.
        _entries.clear();
        return error;
    }
}

bool KeyValueStore::TryReadWithoutWriting() {
    if (!TryRead(StoreFile::Access::ReadWithoutIndex)) return true;
    // The main file alone lacks whatever is still in the log. Taking it for complete would lose
    // those commits, so it is accepted only when the log holds nothing.
    return !HoldsData(WithSuffix(_path, "-wal")) && !TryRead(StoreFile::Access::ReadMainFileOnly);
}

bool KeyValueStore::MoveDamagedFileAside(const StoreError& damage) {
    const fs::path aside = UnusedNameForDamaged(_path);
    std::error_code error;
    fs::rename(_path, aside, error);
    if (error) return false;
    for (const char* companion : StoreFile::kCompanions) {
        // The log must go along, or the fresh database would find it. "save.sqlite3-wal" becomes
        // "save.sqlite3.damaged-1-wal", the name that belongs to the moved file. A companion that
        // does not exist is passed over.
        fs::rename(WithSuffix(_path, companion), WithSuffix(aside, companion), error);
    }
    Log::Warning("{}Cannot read {}: {}. It is kept as {}, and the game starts fresh.", kLogTag, _path.string(),
                 damage.what(), aside.filename().string());
    return true;
}

template <class T>
std::optional<T> KeyValueStore::Read(std::string_view key) {
    const auto entry = _entries.find(key);
    if (entry == _entries.end() || std::holds_alternative<std::monostate>(entry->second.value)) return std::nullopt;
    std::optional<T> value = StoreValues::Exactly<T>(entry->second.value);
    if (value || _unreadableKeys.contains(key)) return value;
    _unreadableKeys.emplace(key);
    // KeepAside may add to the map while the entry is in use here, which is fine because insertion
    // leaves map iterators valid.
    Log::Error("{}{} holds {}, which is no {}. It is kept as {}, and the default is used.", kLogTag, key,
               StoreValues::Describe(entry->second.value), StoreValues::kNameOf<T>, KeepAside(key));
    return value;
}

std::string KeyValueStore::KeepAside(std::string_view key) {
    const auto entry = _entries.find(key);
    StoreValue value = entry == _entries.end() ? StoreValue() : entry->second.value;
    std::string aside = fmt::format("{}{}", key, kAsideSuffix);
    // The search stops at a name that is free or already holds this value. If "score_Unreadable"
    // holds another value, "score_Unreadable2" is tried next.
    for (int copy = 2; HasKey(aside) && _entries.find(aside)->second.value != value; ++copy) {
        aside = fmt::format("{}{}{}", key, kAsideSuffix, copy);
    }
    Set(aside, std::move(value));
    return aside;
}

void KeyValueStore::Set(std::string_view key, StoreValue value) {
    auto entry = _entries.find(key);
    if (entry == _entries.end()) entry = _entries.emplace(key, Entry()).first;
    Change(entry, std::move(value));
}

// Every change to a value after loading passes through here. The flag lets an entry into _changes
// once, so setting 1, 2 and 3 between two commits writes one row with 3. The stored iterators stay
// valid because entries are not erased after loading.
void KeyValueStore::Change(Entries::iterator entry, StoreValue value) {
    if (entry->second.value == value) return;
    entry->second.value = std::move(value);
    if (!entry->second.isChanged) _changes.push_back(entry);
    entry->second.isChanged = true;
}

bool KeyValueStore::TryStore(bool sync) {
    if (_isFileUnread) return false;
    try {
        if (!_file) _file.emplace(_path, StoreFile::Access::ReadWrite);
        WriteChanges();
        if (sync) _file->Sync();
    } catch (const StoreError& error) {
        // Closing the connection undoes a half-written transaction, and the next attempt opens a
        // new one.
        _file.reset();
        ReportFailure(error);
        return false;
    }
    if (_isFailing) Log::Info("{}Saving to {} works again.", kLogTag, _path.string());
    _isFailing = false;
    return true;
}

void KeyValueStore::WriteChanges() {
    // Flush comes here without changes too, since earlier commits may still have to be synced.
    if (_changes.empty()) return;
    _file->Begin();
    for (const auto entry : _changes) _file->Write(entry->first, entry->second.value);
    _file->Commit();
    // The marks go only after the commit has succeeded. If any step above throws, the whole list
    // is written again next time.
    for (const auto entry : _changes) entry->second.isChanged = false;
    _changes.clear();
}

void KeyValueStore::ReportFailure(const StoreError& error) {
    _commitsUntilRetry = kCommitsBetweenRetries;
    // Each failure restarts the wait, but only the first in a row is logged.
    if (_isFailing) return;
    _isFailing = true;
    Log::Error("{}Cannot save to {}: {}. The last good save is kept, and saving will be tried again.", kLogTag,
               _path.string(), error.what());
}
