#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/misc/JobCounter.h"
#include "savedata/BackendParams.h"
#include "savedata/ValueTypeData.h"

class SaveDataGroup;

struct KeyData {
    std::string _key;
    /// The storage key, as it was when the entry was made.
    std::string _fullKey;
    EValueType _valueType;
};

/// The keys of one save group with their types, in order of addition. Backends cannot list their keys, so this is
/// what lets a group count, delete and copy its own.
class KeyList {
public:
    /// Copies of a list share its entries.
    using Entry = std::shared_ptr<KeyData>;

    /// `onChanged` runs at the end of every batch of changes.
    KeyList(const SaveDataGroup& group, JobCounter::Callback onChanged);
    KeyList(const SaveDataGroup& group, const KeyList* copyList, JobCounter::Callback onChanged);

    int Count() const { return static_cast<int>(_keyDataList.size()); }
    const Entry& operator[](int index) const;
    auto begin() const { return _keyDataList.begin(); }
    auto end() const { return _keyDataList.end(); }

    /// Leaves out the key under which the list itself is stored.
    int GetKeyCount(const BackendParams& params);
    std::string GetFullKey(std::string_view key, const BackendParams& params) const;

    /// Adopts, as `UNKNOWN`, a key that only the backend has.
    Entry FindKeyData(std::string_view key, const BackendParams& params);
    Entry EnsureKeyData(std::string_view key, EValueType valueType, const BackendParams& params);
    Entry NewKeyData(std::string_view key, EValueType valueType, const BackendParams& params) const;
    Entry CreateKeyData(std::string_view key, EValueType valueType, const BackendParams& params);
    void AddKeyData(Entry keyData);

    void RemoveKeyData(std::string_view key);
    void RemoveKeyData(int keyIdx);
    void RemoveAllKeyData();

    void BeginChange() { _keyListChanges.BeginJob(); }
    void EndChange() { _keyListChanges.EndJob(); }

    /// "key:TYPE;key:TYPE". Nothing is escaped, so a key with ':' or ';' does not survive being read back.
    std::string Serialize() const;
    void Deserialize(std::string_view serialized, const BackendParams& params);
    /// Drops the keys that the backend no longer holds.
    void Validate(const BackendParams& params);

private:
    const SaveDataGroup& _group;
    std::vector<Entry> _keyDataList;
    std::map<std::string, Entry, std::less<>> _keyDataDict;
    JobCounter _keyListChanges;
};
