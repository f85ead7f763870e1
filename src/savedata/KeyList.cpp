/*
 * Keeps a save group's keys twice, in a vector for order and in a map for lookup, both pointing at
 * the same entries. Every addition and removal must change both, and does so between BeginChange
 * and EndChange, so that nested changes end in one callback. Lookups may add entries too: a key
 * found only in the backend is adopted on the spot. Serialize and Deserialize turn the list into
 * text and back, and Validate drops what the backend has lost.
 */
#include "savedata/KeyList.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "savedata/SaveDataGroup.h"
#include "savedata/SimpleDataSerializer.h"

namespace {

SimpleDataSerializer KeyListSerializer() {
    return {SaveDataGroup::KEY_LIST_KEY_SEPARATOR, SaveDataGroup::KEY_LIST_TYPE_SEPARATOR, "null"};
}

}  // namespace

KeyList::KeyList(const SaveDataGroup& group, JobCounter::Callback onChanged)
    : _group(group), _keyListChanges(std::move(onChanged)) {}

KeyList::KeyList(const SaveDataGroup& group, const KeyList* copyList, JobCounter::Callback onChanged)
    : KeyList(group, std::move(onChanged)) {
    if (!copyList) return;
    // Only the pointers are copied, so a type filled in through one list shows in the other. No
    // batch is opened, so copying does not run the callback.
    _keyDataList = copyList->_keyDataList;
    _keyDataDict = copyList->_keyDataDict;
}

const KeyList::Entry& KeyList::operator[](int index) const {
    // A bad index throws here, while RemoveKeyData ignores one.
    if (index < 0 || index >= Count()) throw IndexError(fmt::format("{}No key at {}", _group.LOG_TAG(), index));
    return _keyDataList[index];
}

int KeyList::GetKeyCount(const BackendParams& params) {
    // This search must come before Count(), because it may adopt the list's own key. With three
    // keys listed and that key only in the backend, Count() becomes 4 and the result is 3.
    const bool listsItself = FindKeyData(SaveDataGroup::KEY_LIST_KEY, params) != nullptr;
    return Count() - (listsItself ? 1 : 0);
}

std::string KeyList::GetFullKey(std::string_view key, const BackendParams& params) const {
    return _group.GetFullKey(key, params);
}

KeyList::Entry KeyList::FindKeyData(std::string_view key, const BackendParams& params) {
    // A listed key is returned without asking the backend, even if the backend has since lost it;
    // Validate is what clears such entries.
    if (const auto found = _keyDataDict.find(key); found != _keyDataDict.end()) return found->second;
    ISaveDataBackend* backend = params._pBackend();
    if (!backend || !backend->HasKey(GetFullKey(key, params))) return nullptr;
    return CreateKeyData(key, EValueType::UNKNOWN, params);
}

KeyList::Entry KeyList::EnsureKeyData(std::string_view key, EValueType valueType, const BackendParams& params) {
    const Entry found = FindKeyData(key, params);
    if (!found) return CreateKeyData(key, valueType, params);
    // An adopted key takes on the first type that is asked of it. A known type that differs is
    // logged, and a fresh entry replaces the old one at the end of the list.
    if (found->_valueType == EValueType::UNKNOWN) found->_valueType = valueType;
    if (found->_valueType == valueType) return found;

    Log::Error("{}EnsureKeyData: Value type mismatch for key: {}({} != {})", _group.LOG_TAG(), key,
               ToString(found->_valueType), ToString(valueType));
    RemoveKeyData(key);
    return CreateKeyData(key, valueType, params);
}

KeyList::Entry KeyList::NewKeyData(std::string_view key, EValueType valueType, const BackendParams& params) const {
    return std::make_shared<KeyData>(KeyData{std::string(key), GetFullKey(key, params), valueType});
}

KeyList::Entry KeyList::CreateKeyData(std::string_view key, EValueType valueType, const BackendParams& params) {
    Entry keyData = NewKeyData(key, valueType, params);
    AddKeyData(keyData);
    return keyData;
}

void KeyList::AddKeyData(Entry keyData) {
    BeginChange();
    // Keeps one entry per key. Without it, emplace would leave the old entry in the map while the
    // vector gained a second one.
    RemoveKeyData(keyData->_key);
    _keyDataDict.emplace(keyData->_key, keyData);
    _keyDataList.push_back(std::move(keyData));
    EndChange();
}

void KeyList::RemoveKeyData(std::string_view key) {
    const auto found = _keyDataDict.find(key);
    if (found == _keyDataDict.end()) return;
    // The search compares pointers, not key texts, which works because both containers hold the
    // same entry.
    RemoveKeyData(static_cast<int>(std::ranges::find(_keyDataList, found->second) - _keyDataList.begin()));
}

void KeyList::RemoveKeyData(int keyIdx) {
    if (keyIdx < 0 || keyIdx >= Count()) return;
    BeginChange();
    // The map goes first, as the key is read from the vector's entry; after the erase below, this
    // index would name another entry or none.
    _keyDataDict.erase(_keyDataList[keyIdx]->_key);
    _keyDataList.erase(_keyDataList.begin() + keyIdx);
    EndChange();
}

void KeyList::RemoveAllKeyData() {
    if (_keyDataList.empty()) return;
    BeginChange();
    _keyDataDict.clear();
    _keyDataList.clear();
    EndChange();
}

std::string KeyList::Serialize() const {
    const auto getKey = [this](int index) { return _keyDataList[index]->_key; };
    const auto getTypeId = [this](int index) -> SimpleDataSerializer::Value {
        const EValueType valueType = _keyDataList[index]->_valueType;
        // The stored id comes from the type's table row, and Deserialize looks the row up by that
        // same id.
        if (const ValueTypeData* row = GetValueTypeData(valueType)) return std::string(row->_serializedTypeId);
        Log::Error("{}SerializeKeyList: Failed to find value type data for value type: {}", _group.LOG_TAG(),
                   ToString(valueType));
        return std::nullopt;
    };
    return KeyListSerializer().SerializePairs(Count(), getKey, getTypeId);
}

void KeyList::Deserialize(std::string_view serialized, const BackendParams& params) {
    const auto addKey = [&](int, const std::string& key, const SimpleDataSerializer::Value& value) {
        const std::string typeId = value.value_or("");
        if (const ValueTypeData* row = GetValueTypeData(typeId)) {
            // Reading merges into the list: keys already present stay, and on a type conflict the
            // type just read wins.
            EnsureKeyData(key, row->_valueType, params);
            return;
        }
        Log::Error("{}DeserializeKeyList: Failed to find value type data for deserialized value type: {}",
                   _group.LOG_TAG(), typeId);
    };
    // One batch around the whole text gives one callback instead of one for each key.
    BeginChange();
    KeyListSerializer().DeserializePairs(serialized, nullptr, addKey);
    EndChange();
}

void KeyList::Validate(const BackendParams& params) {
    ISaveDataBackend* backend = params._pBackend();
    if (!backend) return;
    // Lost entries are collected first, since removing inside the loop would invalidate its
    // iterators. The copied pointers also keep each key's text alive while it is being removed.
    std::vector<Entry> lost;
    for (const Entry& entry : _keyDataList) {
        if (!backend->HasKey(GetFullKey(entry->_key, params))) lost.push_back(entry);
    }
    // Returning before the batch opens means that a list with nothing lost runs no callback.
    if (lost.empty()) return;

    BeginChange();
    for (const Entry& entry : lost) RemoveKeyData(entry->_key);
    EndChange();
}
