/*
 * Copies entries between backends and turns them into text lines and back. A copy sets _copyFrom
 * or _copyTo for its duration, and the ordinary getters and setters then reach the other backend
 * through Resolve. Values travel as text: ReadEntry looks up the recorded type of a key and reads
 * with the getter for it, and SetValue parses the text and writes with the matching setter.
 * Serialize and Deserialize use the same two steps, with a line per entry.
 */
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "savedata/SaveDataGroup.h"

namespace {

constexpr char kFieldSeparator = '|';

// Takes bool as well, since bool is an integral type.
std::string ToText(std::integral auto value) { return NumberText::Format(value); }
std::string ToText(std::floating_point auto value) { return NumberText::FormatExact(value); }
std::string ToText(DateTime value) { return value.ToString(); }
std::string ToText(std::string value) { return value; }

/// A getter has only its default to tell that a value is missing or unreadable, so it is asked with two.
template <class Result, class T>
std::optional<std::string> ReadAsText(SaveDataGroup& group, Result (SaveDataGroup::*get)(std::string_view, T),
                                      std::string_view key, std::type_identity_t<T> otherDefault) {
    // For an int, a stored 0 gives "0" both times and is accepted, while a missing key gives "0"
    // and then "1" and is refused. T is deduced from the getter alone, so a plain 1 also serves as
    // the other default for float or uint64_t.
    std::string text = ToText((group.*get)(key, T{}));
    if (text != ToText((group.*get)(key, otherDefault))) return std::nullopt;
    return text;
}

}  // namespace

void SaveDataGroup::CopyTo(ISaveDataBackend* copyToBackend, bool isPrefixKeysInCopyToBackend) {
    if (_copyTo.params._pBackend())
        return Log::Error("{}CopyTo: Already copying to: {}", LOG_TAG(), _copyTo.params.ToString());
    // The null key list makes Resolve fall back to the group's own list, so the keys are recorded
    // there together with the params of the other backend.
    CopyTo(nullptr, BackendParams::NonDefaultBackend(copyToBackend, isPrefixKeysInCopyToBackend));
}

void SaveDataGroup::CopyTo(KeyList* copyToKeyList, BackendParams copyToBackendParams) {
    if (_copyTo.params._pBackend())
        return Log::Error("{}CopyTo: Already copying to: {}", LOG_TAG(), copyToBackendParams.ToString());
    CopyEntries(_copyTo, {copyToBackendParams, copyToKeyList});
}

void SaveDataGroup::CopyFrom(ISaveDataBackend* copyFromBackend, bool isPrefixKeysInCopyFromBackend) {
    CopyFrom(nullptr, BackendParams::NonDefaultBackend(copyFromBackend, isPrefixKeysInCopyFromBackend));
}

// Returns the keys that were written, which Migrate uses to decide what to delete at the source. A
// refused call returns none.
std::vector<std::string> SaveDataGroup::CopyFrom(KeyList* copyFromKeyList, BackendParams copyFromBackendParams) {
    if (!_copyFrom.params._pBackend()) return CopyEntries(_copyFrom, {copyFromBackendParams, copyFromKeyList});
    Log::Error("{}CopyFrom: Already copying from: {}", LOG_TAG(), _copyFrom.params.ToString());
    return {};
}

/// Hands the entries over one by one, since the line form would break at a line feed or a '|'.
std::vector<std::string> SaveDataGroup::CopyEntries(Side& copySide, const Side& other) {
    // copySide is _copyTo or _copyFrom itself, so from here on Resolve redirects the group's reads
    // or writes. It has to be set before the target is resolved.
    copySide = other;
    std::vector<std::string> copiedKeys;
    if (KeyList* target = Resolve(_copyTo).keyList) {
        // Everything is read before the first write, because source and target can be the same key
        // list and a write may add to it.
        const std::vector<TextEntry> entries = ReadEntries();
        target->BeginChange();
        for (const TextEntry& entry : entries) {
            // A value that does not parse is left out of the result, so a migration keeps it at
            // the source.
            if (SetValue(entry.key, entry.value, *entry.type)) copiedKeys.push_back(entry.key);
        }
        target->EndChange();
    }
    // Puts the group back on its own backend. If the side stayed set, later gets or sets would go
    // to the other backend and the next copy would be refused.
    copySide = {};
    return copiedKeys;
}

// An entry that cannot be read is logged and skipped, and the rest still come through. Without a
// key list the result is empty.
std::vector<SaveDataGroup::TextEntry> SaveDataGroup::ReadEntries() {
    std::vector<TextEntry> entries;
    const KeyList* source = Resolve(_copyFrom).keyList;
    for (int i = 0; source && i < source->Count(); ++i) {
        const std::string key = (*source)[i]->_key;
        if (auto entry = ReadEntry(key)) {
            entries.push_back(std::move(*entry));
        } else {
            Log::Error("{}Serialize: Failed to serialize entry: {}: {}", LOG_TAG(), i, key);
        }
    }
    return entries;
}

std::optional<SaveDataGroup::TextEntry> SaveDataGroup::ReadEntry(std::string_view key) {
    // This asks for the group's own backend, even when a copy source is set.
    if (!_pBackend()) return std::nullopt;
    const auto fail = [this](std::string_view what, std::string_view subject) {
        Log::Info("{}SerializeEntry: Failed to {}: {}", LOG_TAG(), what, subject);
        return std::nullopt;
    };
    const auto [params, keyList] = Resolve(_copyFrom);
    const KeyList::Entry keyData = keyList ? keyList->FindKeyData(key, params) : nullptr;
    if (!keyData) return fail("find key", key);
    // The key list, not the backend, says which type a key has, and that type picks the getter.
    const ValueTypeData* type = GetValueTypeData(keyData->_valueType);
    if (!type) return fail("find value type data for type", ::ToString(keyData->_valueType));
    auto value = GetValue(key, *type);
    if (!value) return fail("get value string for key", key);
    return TextEntry{std::string(key), type, std::move(*value)};
}

std::string SaveDataGroup::Serialize() {
    std::string text;
    // The dereference relies on ReadEntry, which returns no entry without a type.
    for (const TextEntry& entry : ReadEntries()) text += *SerializeEntry(entry.key, entry.type, entry.value) + '\n';
    return text;
}

std::optional<std::string> SaveDataGroup::SerializeEntry(std::string_view key) {
    const auto entry = ReadEntry(key);
    return entry ? SerializeEntry(key, entry->type, entry->value) : std::nullopt;
}

std::optional<std::string> SaveDataGroup::SerializeEntry(std::string_view key, const ValueTypeData* valueTypeData,
                                                         std::string_view valueStr) {
    if (!valueTypeData) return std::nullopt;
    // Argument 0 is the separator and is used twice, giving key, type id and value in that order.
    return fmt::format("{1}{0}{2}{0}{3}", kFieldSeparator, key, valueTypeData->_serializedTypeId, valueStr);
}

// Adds to what is there: keys that the text does not mention keep their values. A bad line is
// logged and the next ones are still read. Writes go to the _copyTo side when one is set.
void SaveDataGroup::Deserialize(std::string_view serialized) {
    KeyList* target = Resolve(_copyTo).keyList;
    if (target) target->BeginChange();
    for (const std::string& line : Text::SplitLines(serialized)) {
        if (!DeserializeEntry(line)) Log::Error("{}Deserialize: Failed to deserialize entry: {}", LOG_TAG(), line);
    }
    if (target) target->EndChange();
}

bool SaveDataGroup::DeserializeEntry(std::string_view serialized) {
    TextEntry entry;
    if (DeserializeEntry(serialized, entry.key, entry.type, entry.value))
        return SetValue(entry.key, entry.value, *entry.type);
    Log::Error("{}DeserializeEntry: Failed to deserialize entry: {}", LOG_TAG(), serialized);
    return false;
}

// Splits at the first two separators, so the value may contain more of them: a|b comes back whole,
// but a key with one would be cut short. The key and value outputs are written on success alone,
// while the type output is null after an unknown type id.
bool SaveDataGroup::DeserializeEntry(std::string_view serialized, std::string& keyOut,
                                     const ValueTypeData*& valueTypeDataOut, std::string& valueStrOut) {
    const auto lacks = [&](std::string_view part) {
        Log::Error("{}DeserializeEntry: Failed to find {} string in entry: {}", S_LOG_TAG, part, serialized);
        return false;
    };
    const size_t keyEnd = serialized.find(kFieldSeparator);
    // A separator at position 0 means an empty key, which is refused just like a missing
    // separator. An empty type is refused below, but an empty value is accepted.
    if (keyEnd == serialized.npos || keyEnd == 0) return lacks("key");
    const size_t typeEnd = serialized.find(kFieldSeparator, keyEnd + 1);
    if (typeEnd == serialized.npos || typeEnd == keyEnd + 1) return lacks("value type");

    // With t as the type id, "hp|t|42" has keyEnd 2 and typeEnd 4, so the type is the 1 character
    // at 3 and the value starts at 5.
    const std::string_view typeId = serialized.substr(keyEnd + 1, typeEnd - keyEnd - 1);
    valueTypeDataOut = GetValueTypeData(typeId);
    if (!valueTypeDataOut) {
        Log::Error("{}DeserializeEntry: Failed to find value type: '{}' for entry '{}'", S_LOG_TAG, typeId, serialized);
        return false;
    }
    keyOut = serialized.substr(0, keyEnd);
    valueStrOut = serialized.substr(typeEnd + 1);
    return true;
}

// The last argument must differ as text from the type's own default, as true does from false. If
// they were equal, a missing key would pass for a stored value. A new value type needs a case here
// and in SetValue, and a ToText overload that takes it.
std::optional<std::string> SaveDataGroup::GetValue(std::string_view key, const ValueTypeData& valueTypeData) {
    switch (valueTypeData._valueType) {
        case EValueType::INT: return ReadAsText(*this, &SaveDataGroup::GetInt, key, 1);
        case EValueType::FLOAT: return ReadAsText(*this, &SaveDataGroup::GetFloat, key, 1);
        case EValueType::STRING: return ReadAsText(*this, &SaveDataGroup::GetString, key, "1");
        case EValueType::BOOL: return ReadAsText(*this, &SaveDataGroup::GetBool, key, true);
        case EValueType::LONG: return ReadAsText(*this, &SaveDataGroup::GetLong, key, 1);
        case EValueType::ULONG: return ReadAsText(*this, &SaveDataGroup::GetULong, key, 1);
        case EValueType::DOUBLE: return ReadAsText(*this, &SaveDataGroup::GetDouble, key, 1);
        case EValueType::DATE_TIME: return ReadAsText(*this, &SaveDataGroup::GetDateTime, key, DateTime::Max());
        default: break;
    }
    Log::Error("{}GetValue: Unexpected value type: {}", LOG_TAG(), ::ToString(valueTypeData._valueType));
    return std::nullopt;
}

bool SaveDataGroup::SetValue(std::string_view key, std::string_view valueStr, const ValueTypeData& valueTypeData) {
    const auto write = [&](auto set, auto parse, std::string_view typeName) {
        // Parsing comes before the setter, so bad text leaves both the stored value and the key
        // list as they were.
        const auto value = parse(valueStr);
        if (value) (this->*set)(key, *value);
        if (!value) Log::Error("{}SetValue: Failed to parse value as {}: {}", LOG_TAG(), typeName, valueStr);
        return value.has_value();
    };
    switch (valueTypeData._valueType) {
        case EValueType::INT: return write(&SaveDataGroup::SetInt, NumberText::ParseInt, "int");
        case EValueType::FLOAT: return write(&SaveDataGroup::SetFloat, NumberText::ParseFloat, "float");
        case EValueType::BOOL: return write(&SaveDataGroup::SetBool, NumberText::ParseBool, "bool");
        case EValueType::LONG: return write(&SaveDataGroup::SetLong, NumberText::ParseLong, "long");
        case EValueType::ULONG: return write(&SaveDataGroup::SetULong, NumberText::ParseULong, "ulong");
        case EValueType::DOUBLE: return write(&SaveDataGroup::SetDouble, NumberText::ParseDouble, "double");
        case EValueType::DATE_TIME: return write(&SaveDataGroup::SetDateTime, DateTime::Parse, "DateTime");
        // Text needs no parsing and so cannot fail here.
        case EValueType::STRING: SetString(key, valueStr); return true;
        default: break;
    }
    Log::Error("{}SetValue: Unexpected value type: {}", LOG_TAG(), ::ToString(valueTypeData._valueType));
    return false;
}
