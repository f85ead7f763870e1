#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/StoreFile.h"

/// The player's persistent integers, floats and strings. Reads and writes touch only memory; `Commit` stores all
/// changes or none. A key of another kind than the one read gives what it holds where that converts exactly, and is
/// otherwise unreadable: it is kept aside, reported and read as the default. Trouble with the file is logged and never
/// thrown: the file keeps its last good state, and the changes wait in memory for a later attempt.
class KeyValueStore {
public:
    /// A store that lasts only as long as this object.
    KeyValueStore();
    /// A damaged file is moved aside under a new name, and the store starts empty.
    explicit KeyValueStore(const std::filesystem::path& file);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    /// Nothing when the key is absent.
    std::optional<std::string> FindString(std::string_view key);

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Copies what the key holds under a key of its own, where no save writes, and gives that key: the key with
    /// "_Unreadable" behind it, and then 2, 3 and so on for other values. The same value is kept once.
    std::string KeepAside(std::string_view key);

    /// Stores the changes as one transaction, which outlasts a killed process. Meant to be called every frame: it is
    /// free when nothing changed, and after a failure it tries again only now and then.
    bool Commit();
    /// Commits now and waits for the disk, so that the changes outlast a power cut.
    bool Flush();

private:
    struct Entry {
        StoreValue value;
        bool isChanged = false;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    void Load();
    std::optional<StoreError> TryRead(StoreFile::Access access);
    bool TryReadWithoutWriting();
    bool MoveDamagedFileAside(const StoreError& damage);

    /// Nothing when the key is absent or unreadable as a `T`.
    template <class T>
    std::optional<T> Read(std::string_view key);
    void Set(std::string_view key, StoreValue value);
    void Change(Entries::iterator entry, StoreValue value);

    bool TryStore(bool sync);
    void WriteChanges();
    void ReportFailure(const StoreError& error);

    std::filesystem::path _path;
    std::optional<StoreFile> _file;
    Entries _entries;
    std::vector<Entries::iterator> _changes;
    /// Keys reported as unreadable in this run, so that a key read every frame is reported once.
    std::set<std::string, std::less<>> _unreadableKeys;
    int _commitsUntilRetry = 0;
    bool _isFailing = false;
    /// The file may hold progress that this run could not see, so this run must not write over it.
    bool _isFileUnread = false;
};
