/*
 * Builds a tree of shared nodes from JSON text and gives typed access to them. Parse puts the
 * reader on its first token and ReadValue recurses from there. Each call ends on the last token of
 * its value, so the caller's next Read moves on to what follows.
 */
#include "foundation/text/JsonData.h"

#include <array>
#include <utility>

#include "engine/core/NumberText.h"
#include "foundation/text/JsonReader.h"

namespace {

template <class Container>
Container& UseAs(JsonData::Value& value, const char* refusal) {
    // An unset node takes on the container here, so even a first use that adds nothing fixes its
    // kind.
    if (std::holds_alternative<std::monostate>(value)) value = Container{};
    if (auto* container = std::get_if<Container>(&value)) return *container;
    throw InvalidOperationError(refusal);
}

/// The value that begins at the reader's current token.
JsonNode ReadValue(JsonReader& reader) {
    if (reader.Token() == JsonToken::ArrayStart) {
        JsonData::Array elements;
        while (reader.Read() && reader.Token() != JsonToken::ArrayEnd) elements.push_back(ReadValue(reader));
        return JsonData::Make(std::move(elements));
    }
    if (reader.Token() != JsonToken::ObjectStart) return reader.Value();

    JsonData::Object members;
    while (reader.Read() && reader.Token() != JsonToken::ObjectEnd) {
        // The name has to be copied out before the next Read moves the reader on to the member's
        // value.
        std::string name = reader.Value()->ToString();
        reader.Read();
        members.Set(std::move(name), ReadValue(reader));
    }
    return JsonData::Make(std::move(members));
}

}  // namespace

std::string_view JsonTypeName(JsonType type) {
    // The names follow the order of JsonType, whose number is the index.
    constexpr std::array kNames = {"None", "Object", "Array", "String", "Int", "Long", "Double", "Boolean"};
    return kNames.at(static_cast<size_t>(type));
}

JsonNode JsonData::Parse(std::string_view text) {
    JsonReader reader(text, JsonReader::Extent::OneValue);
    reader.Read();
    return ReadValue(reader);
}

JsonData::Object& JsonData::Members() { return UseAs<Object>(_value, "The JSON node is not an object"); }

JsonData::Array& JsonData::Elements() { return UseAs<Array>(_value, "The JSON node is not an array"); }

std::string JsonData::ToString() const {
    switch (Type()) {
        case JsonType::Object: return "JSON object";
        case JsonType::Array: return "JSON array";
        // The kind has just been tested, so As cannot give null here.
        case JsonType::String: return *As<std::string>();
        case JsonType::Int: return NumberText::Format(*As<int>());
        case JsonType::Long: return NumberText::Format(*As<int64_t>());
        case JsonType::Double: return NumberText::Format(*As<double>());
        case JsonType::Boolean: return NumberText::Format(*As<bool>());
        default: return "Unset JSON node";
    }
}
