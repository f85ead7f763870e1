#include "savedata/SimpleDataSerializer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {

std::string ToText(char16_t separator) { return Text::FromUtf16({&separator, 1}); }

void ReadProperty(const SimpleDataSerializer::SerializableProperty& property,
                  const SimpleDataSerializer::Value& value) {
    try {
        property._deserialize(value);
    } catch (const std::exception& error) {
        Log::Error(
            "{} An exception was thrown in SerializableProperty._deserialize(): key = \"{}\", serialized value = "
            "\"{}\". The exception was:",
            SimpleDataSerializer::LOG_TAG, property._key, value.value_or(""));
        Log::Error("{} {}", SimpleDataSerializer::LOG_TAG, error.what());
    }
}

}  // namespace

SimpleDataSerializer::SimpleDataSerializer(Value nullValue)
    : SimpleDataSerializer(DEFAULT_RECORD_SEPARATOR, DEFAULT_PAIR_SEPARATOR, DEFAULT_KEY_VALUE_SEPARATOR,
                           std::move(nullValue)) {}

SimpleDataSerializer::SimpleDataSerializer(char16_t pairSeparator, char16_t keyValueSeparator, Value nullValue)
    : SimpleDataSerializer(INVALID_SEPARATOR, pairSeparator, keyValueSeparator, std::move(nullValue)) {}

SimpleDataSerializer::SimpleDataSerializer(char16_t recordSeparator, char16_t pairSeparator, char16_t keyValueSeparator,
                                           Value nullValue)
    : _recordSeparator(recordSeparator),
      _pairSeparator(pairSeparator),
      _keyValueSeparator(keyValueSeparator),
      _nullValue(std::move(nullValue)) {}

std::string SimpleDataSerializer::SerializePairs(int pairCount, const DGetPairText& getKey,
                                                 const DGetPairText& getValue) const {
    if (!getKey || !getValue) return {};
    std::vector<std::string> pairs;
    for (int i = 0; i < pairCount; ++i) {
        const Value key = getKey(i);
        if (!key) continue;
        Value value = getValue(i);
        if (!value) value = _nullValue;
        if (value) pairs.push_back(*key + ToText(_keyValueSeparator) + *value);
    }
    return Text::Join(pairs, ToText(_pairSeparator));
}

std::string SimpleDataSerializer::SerializeRecords(int recordCount, const std::function<int(int)>& getPairCount,
                                                   const DGetRecordText& getKey, const DGetRecordText& getValue) const {
    if (!getPairCount || !getKey || !getValue) return {};
    std::vector<std::string> records;
    for (int record = 0; record < recordCount; ++record) {
        records.push_back(
            SerializePairs(getPairCount(record), std::bind_front(getKey, record), std::bind_front(getValue, record)));
    }
    return Text::Join(records, ToText(_recordSeparator));
}

std::string SimpleDataSerializer::SerializeProperties(std::span<const SerializableProperty> properties,
                                                      Separator pairSeparator, Separator keyValueSeparator) const {
    const auto getKey = [&](int i) { return properties[i]._key; };
    const auto getValue = [&](int i) {
        if (!properties[i]._serialize) throw NullReferenceError(LOG_TAG + ("No serializer for " + properties[i]._key));
        return properties[i]._serialize();
    };
    return With(pairSeparator, keyValueSeparator).SerializePairs(static_cast<int>(properties.size()), getKey, getValue);
}

void SimpleDataSerializer::DeserializePairs(std::string_view data, const DSetCount& setPairCount,
                                            const DSetPair& setPair) const {
    const auto pieces = Split(data, _pairSeparator);
    const int count = static_cast<int>(pieces.size());
    if (setPairCount) setPairCount(count);
    for (int i = 0; i < count; ++i) DeserializeKeyValue(i, pieces[i], setPair);
}

void SimpleDataSerializer::DeserializeRecords(std::string_view data, const DSetCount& setRecordCount,
                                              const std::function<void(int, int)>& setPairCount,
                                              const DSetRecordPair& setPair) const {
    const auto records = Split(data, _recordSeparator);
    const int count = static_cast<int>(records.size());
    if (setRecordCount) setRecordCount(count);
    for (int record = 0; record < count; ++record) {
        DeserializePairs(records[record], setPairCount ? std::bind_front(setPairCount, record) : DSetCount(),
                         setPair ? std::bind_front(setPair, record) : DSetPair());
    }
}

void SimpleDataSerializer::DeserializeProperties(std::span<const SerializableProperty> properties,
                                                 std::string_view data, Separator pairSeparator,
                                                 Separator keyValueSeparator) const {
    const auto setPair = [&](int i, const std::string&, const Value& value) {
        if (i < std::ssize(properties)) ReadProperty(properties[i], value);
    };
    With(pairSeparator, keyValueSeparator).DeserializePairs(data, nullptr, setPair);
}

std::string SimpleDataSerializer::Serialize(ISerializable& object) {
    return SimpleDataSerializer().SerializeProperties(object.GetKeySerializableProperties());
}

std::string SimpleDataSerializer::SerializeList(std::span<ISerializable* const> list, Separator pairSeparator,
                                                Separator keyValueSeparator, Separator listSeparator) {
    const SimpleDataSerializer serializer = SimpleDataSerializer().With(pairSeparator, keyValueSeparator);
    std::vector<std::string> texts;
    for (ISerializable* object : list) {
        if (!object) throw NullReferenceError(LOG_TAG + std::string("A list holds a null object"));
        texts.push_back(serializer.SerializeProperties(object->GetKeySerializableProperties()));
    }
    return Text::Join(texts, ToText(listSeparator.value_or(DEFAULT_LIST_SEPARATOR)));
}

std::vector<std::string> SimpleDataSerializer::Split(std::string_view data, char16_t separator) {
    return data.empty() ? std::vector<std::string>() : Text::Split(data, ToText(separator));
}

SimpleDataSerializer SimpleDataSerializer::With(Separator pairSeparator, Separator keyValueSeparator) const {
    return {_recordSeparator, pairSeparator.value_or(_pairSeparator), keyValueSeparator.value_or(_keyValueSeparator),
            _nullValue};
}

void SimpleDataSerializer::DeserializeKeyValue(int index, std::string_view piece, const DSetPair& setPair) const {
    const auto parts = Split(piece, _keyValueSeparator);
    if (parts.empty()) return;
    if (parts.size() != 2) {
        return Log::Error("{}DeserializeKeyValue: Failed to split key-value: {}, sep={}", LOG_TAG, piece,
                          ToText(_keyValueSeparator));
    }
    if (!setPair) throw NullReferenceError(LOG_TAG + std::string("No receiver for pairs"));
    setPair(index, parts[0], parts[1] == _nullValue ? Value() : parts[1]);
}
