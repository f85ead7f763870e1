#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Writes flat keys and values as one line of text and reads them back: "a=1;b=2#a=3". Nothing is escaped, so a key
/// or value that holds a separator does not survive; a pair that cannot be split is logged and dropped.
class SimpleDataSerializer {
public:
    /// A text that may be absent.
    using Value = std::optional<std::string>;
    /// Overrides a separator for one call.
    using Separator = std::optional<char16_t>;

    using DSerialize = std::function<Value()>;
    using DDeserialize = std::function<void(const Value& serializedValue)>;
    using DGetPairText = std::function<Value(int pair)>;
    using DGetRecordText = std::function<Value(int record, int pair)>;
    using DSetCount = std::function<void(int count)>;
    using DSetPair = std::function<void(int pair, const std::string& key, const Value& value)>;
    using DSetRecordPair = std::function<void(int record, int pair, const std::string& key, const Value& value)>;

    struct SerializableProperty {
        std::string _key;
        DSerialize _serialize;
        DDeserialize _deserialize;
    };

    class ISerializable {
    public:
        virtual ~ISerializable() = default;
        /// Their order is the format: reading goes by position and ignores the keys.
        virtual std::vector<SerializableProperty> GetKeySerializableProperties() = 0;
    };

    static constexpr const char* LOG_TAG = "[SimpleDataSerializer] ";
    static constexpr char16_t DEFAULT_RECORD_SEPARATOR = u'#';
    static constexpr char16_t DEFAULT_PAIR_SEPARATOR = u';';
    static constexpr char16_t DEFAULT_KEY_VALUE_SEPARATOR = u'=';
    static constexpr char16_t DEFAULT_LIST_SEPARATOR = u'\u00ac';
    static constexpr char16_t INVALID_SEPARATOR = u'\0';

    /// `nullValue` is the text that stands for an absent value. Without one, such pairs are not written.
    explicit SimpleDataSerializer(Value nullValue = std::nullopt);
    SimpleDataSerializer(char16_t pairSeparator, char16_t keyValueSeparator, Value nullValue);
    SimpleDataSerializer(char16_t recordSeparator, char16_t pairSeparator, char16_t keyValueSeparator, Value nullValue);

    /// A pair whose key is absent is left out.
    std::string SerializePairs(int pairCount, const DGetPairText& getKey, const DGetPairText& getValue) const;
    std::string SerializeRecords(int recordCount, const std::function<int(int record)>& getPairCount,
                                 const DGetRecordText& getKey, const DGetRecordText& getValue) const;
    std::string SerializeProperties(std::span<const SerializableProperty> properties, Separator pairSeparator = {},
                                    Separator keyValueSeparator = {}) const;

    /// The counts are optional, and include the empty and broken pieces that `setPair` never sees.
    void DeserializePairs(std::string_view data, const DSetCount& setPairCount, const DSetPair& setPair) const;
    void DeserializeRecords(std::string_view data, const DSetCount& setRecordCount,
                            const std::function<void(int record, int count)>& setPairCount,
                            const DSetRecordPair& setPair) const;
    /// Pairs beyond the last property are ignored.
    void DeserializeProperties(std::span<const SerializableProperty> properties, std::string_view data,
                               Separator pairSeparator = {}, Separator keyValueSeparator = {}) const;

    static std::string Serialize(ISerializable& object);
    static std::string SerializeList(std::span<ISerializable* const> list, Separator pairSeparator = {},
                                     Separator keyValueSeparator = {}, Separator listSeparator = {});

    template <class T>
    static T Deserialize(std::string_view data) {
        T object;
        SimpleDataSerializer().DeserializeProperties(object.GetKeySerializableProperties(), data);
        return object;
    }

    template <class T>
    static std::vector<T> DeserializeList(std::string_view data, Separator pairSeparator = {},
                                          Separator keyValueSeparator = {}, Separator listSeparator = {}) {
        const auto pieces = Split(data, listSeparator.value_or(DEFAULT_LIST_SEPARATOR));
        std::vector<T> list(pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            SimpleDataSerializer().DeserializeProperties(list[i].GetKeySerializableProperties(), pieces[i],
                                                         pairSeparator, keyValueSeparator);
        }
        return list;
    }

private:
    /// Keeps empty pieces, but empty data has none.
    static std::vector<std::string> Split(std::string_view data, char16_t separator);
    SimpleDataSerializer With(Separator pairSeparator, Separator keyValueSeparator) const;
    void DeserializeKeyValue(int index, std::string_view piece, const DSetPair& setPair) const;

    char16_t _recordSeparator;
    char16_t _pairSeparator;
    char16_t _keyValueSeparator;
    Value _nullValue;
};
