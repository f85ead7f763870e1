/*
 * Turns the typed entries of the buffer into one text and back. Serialize writes a header and then
 * one pair for each key, with the value as a type name, a separator and the value's text.
 * Deserialize goes the other way in layers: the header first, then the pairs, then the type in
 * front of each value, and last the value by the rules of that type. A failure in the header
 * rejects the whole text, while a failure further in costs only that pair.
 */
#include "savedata/SaveDataBuffer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "foundation/text/UrlEscape.h"
#include "savedata/SimpleDataSerializer.h"

namespace KorviEngine::SaveData {
namespace {

using Entry = SaveDataBuffer::TypeAndValue;
using Tag = SaveDataBuffer::EValueTypeID;

SimpleDataSerializer Serializer() { return {u'&', u'=', SaveDataBuffer::SERIALIZED_NULL}; }

// Accepts both spellings of an enum value: "INT" and "2" give the same tag. A number is not
// checked against the enum's range here, so the callers have to refuse values they do not handle,
// as ParseValue and Deserialize do.
template <class E>
std::optional<E> ParseNameOrNumber(std::string_view text) {
    if (const std::optional<int> number = NumberText::ParseInt(text)) return static_cast<E>(*number);
    return ParseEnum<E>(text);
}

// Writes the part after the type. Escaping is needed for strings alone, because a '&' or '='
// inside one would otherwise be taken for a separator between or within pairs. The last overload
// takes bool and the number types.
struct ValueWriter {
    std::string operator()(std::monostate) const { return SaveDataBuffer::SERIALIZED_NULL; }
    std::string operator()(const std::string& text) const { return UrlEscape(text); }
    std::string operator()(const auto& number) const { return NumberText::Format(number); }
};

// Returns the empty result itself, so that a parser can log and give up in one statement.
std::nullopt_t Refuse(std::string_view reason, std::string_view detail = {}) {
    Log::Error("{}DeserializeTypeAndValue: {}{}", SaveDataBuffer::LOG_TAG, reason, detail);
    return std::nullopt;
}

std::optional<Entry> ParseValue(Tag tag, std::string_view text) {
    // Strings come before the test for empty text, since an empty string is a valid value and an
    // empty number is not. The null marker becomes an entry without text, for which HasKey is true
    // but GetString returns the default.
    if (tag == Tag::STRING)
        return text == SaveDataBuffer::SERIALIZED_NULL ? Entry{tag, {}} : Entry{tag, UrlUnescape(text)};
    if (text.empty()) return Refuse("Null or empty valueStr");
    const auto entry = [&](const auto& value, const char* kind) -> std::optional<Entry> {
        if (!value) return Refuse(fmt::format("Failed to parse {} value string: ", kind), text);
        // The parser's result type picks the variant's alternative, and the getters later ask for
        // exactly that type.
        return Entry{tag, *value};
    };
    switch (tag) {
        case Tag::BOOL: return entry(NumberText::ParseBool(text), "bool");
        case Tag::INT: return entry(NumberText::ParseInt(text), "int");
        case Tag::LONG: return entry(NumberText::ParseLong(text), "long");
        case Tag::ULONG: return entry(NumberText::ParseULong(text), "ulong");
        case Tag::FLOAT: return entry(NumberText::ParseFloat(text), "float");
        case Tag::DOUBLE: return entry(NumberText::ParseDouble(text), "double");
        // NULL, and numbers outside the enum, end up here.
        default: return Refuse("Unexpected value type: ", EnumName(tag));
    }
}

std::optional<Entry> DeserializeTypeAndValue(std::string_view text) {
    if (text.empty()) return Refuse("Null or empty typeAndValueStr");
    // Only the first separator splits, so a string may contain more of them: "STRING~a~b" gives
    // the text "a~b". Without any separator, the whole text is taken as the type.
    const size_t separator = text.find(SaveDataBuffer::TYPE_VALUE_SEPARATOR);
    const std::optional<Tag> tag = ParseNameOrNumber<Tag>(text.substr(0, separator));
    if (!tag) return Refuse("Failed to parse type string: ", text.substr(0, separator));
    if (separator != text.npos) return ParseValue(*tag, text.substr(separator + 1));
    // A bare "STRING" reads as an empty string, while a bare "INT" is refused because it has no
    // number to parse.
    if (tag == Tag::STRING) return Entry{*tag, std::string()};
    return Refuse("Unexpected no value string for type: ", EnumName(*tag));
}

}  // namespace

// These names are written into the saved text. Renaming one would leave existing texts with a type
// that can no longer be parsed.
void Describe(EnumBuilder<Tag>& type) {
    type.Values({"NULL", "BOOL", "INT", "LONG", "ULONG", "FLOAT", "DOUBLE", "STRING"});
}

void Describe(EnumBuilder<SaveDataBuffer::ESerializeType>& type) { type.Values({"NULL", "SIMPLE", "JSON"}); }

Event<>& SaveDataBuffer::_pOnAccessibleStateChanged() {
    throw NotSupportedError("SaveDataBuffer is always accessible");
}

std::optional<std::string> SaveDataBuffer::GetString(std::string_view key, std::optional<std::string> defaultValue) {
    // An entry of another type, or a string stored as null, has no text to point to and also gives
    // the default.
    const auto* text = Find<std::string>(key);
    return text ? *text : defaultValue;
}

void SaveDataBuffer::Load(DOnLoadSaveResult onResult) {
    _loadSaveHandler ? _loadSaveHandler->Load(*this, std::move(onResult)) : ReportResult(onResult, false);
}

void SaveDataBuffer::Save(DOnLoadSaveResult onResult) {
    _loadSaveHandler ? _loadSaveHandler->Save(*this, std::move(onResult)) : ReportResult(onResult, false);
}

std::string SaveDataBuffer::GetSerializedDataHeader(ESerializeType serializeType) {
    return fmt::format("{}{}{}", SERIALIZED_DATA_HEADER_PREFIX, EnumName(serializeType),
                       SERIALIZED_DATA_HEADER_TERMINATOR);
}

// Both outputs are set only on success. For "SaveDataBuffer:SIMPLE:coins=INT~5" they become SIMPLE
// and "coins=INT~5". The rest is a view into the given text and must not outlive it.
bool SaveDataBuffer::ReadSerializedDataHeader(std::string_view serialized, ESerializeType& serializeType,
                                              std::string_view& restOfSerialized) {
    const auto refuse = [](std::string_view reason, std::string_view text) {
        Log::Error("{}StripSerializedDataHeader: Failed to {}: {}", LOG_TAG, reason, text);
        return false;
    };
    if (!serialized.starts_with(SERIALIZED_DATA_HEADER_PREFIX)) return refuse("find start of data header", serialized);
    const std::string_view rest = serialized.substr(SERIALIZED_DATA_HEADER_PREFIX.size());
    const size_t end = rest.find(SERIALIZED_DATA_HEADER_TERMINATOR);
    if (end == rest.npos) return refuse("find end of data header", serialized);
    const auto type = ParseNameOrNumber<ESerializeType>(rest.substr(0, end));
    if (!type) return refuse("parse serialize type", rest.substr(0, end));
    serializeType = *type;
    restOfSerialized = rest.substr(end + 1);
    return true;
}

std::string SaveDataBuffer::Serialize() const {
    // The serializer asks for pairs by number, so the key and the value are looked up by the same
    // index and must come from an unchanged map.
    const auto key = [this](int pair) { return _keyValuePairs.begin()[pair].first; };
    const auto value = [this](int pair) {
        const Entry& entry = _keyValuePairs.begin()[pair].second;
        return EnumName(entry._type) + TYPE_VALUE_SEPARATOR + std::visit(ValueWriter(), entry._value);
    };
    return GetSerializedDataHeader(ESerializeType::SIMPLE) +
           Serializer().SerializePairs(static_cast<int>(_keyValuePairs.size()), key, value);
}

bool SaveDataBuffer::Deserialize(std::string_view serialized) {
    ESerializeType type{};
    std::string_view pairs;
    if (!ReadSerializedDataHeader(serialized, type, pairs)) {
        Log::Error("{}Deserialize: Failed to read data header", LOG_TAG);
        return false;
    }
    // JSON is a known name, and so passes the header check, but there is no reader for it here.
    if (type != ESerializeType::SIMPLE) {
        Log::Error("{}Deserialize: Unexpected serialized type: {}", LOG_TAG, EnumName(type));
        return false;
    }
    // Clearing waits until the header has been accepted; any earlier, and an unusable text would
    // wipe the current values.
    Clear();
    Serializer().DeserializePairs(
        pairs, nullptr, [this](int, const std::string& key, const SimpleDataSerializer::Value& value) {
            // A pair without a value becomes an empty text, which the next step refuses, so the
            // pair is logged and skipped like any other bad one.
            const std::string text = value.value_or("");
            if (std::optional<Entry> entry = DeserializeTypeAndValue(text)) return SetValue(key, std::move(*entry));
            Log::Error("{}DeserializeSimple.setPair: Failed to deserialize typeAndValueStr for key: '{}', key={}",
                       LOG_TAG, text, key);
        });
    return true;
}

}  // namespace KorviEngine::SaveData
