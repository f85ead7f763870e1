/*
 * Turns a token stream into a JSON tree. ParseDocument loops over the top-level values,
 * ParseObject and ParseArray each read on to their own end token, and ParseMember picks between
 * them and a plain value. The Mapper's flag records whether an object member was stored anywhere,
 * which decides if a tree is returned at all.
 */
#include "foundation/text/JsonMapperLite.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace JsonMapperLite {
namespace {

void Trace(std::string_view text) {
    if (DO_DEBUG) Log::Info("JsonMapperLite: {}", text);
}

void TraceFound(std::string_view what, const JsonData& value) {
    // Trace checks the switch too, but by then the text would already have been formatted.
    if (DO_DEBUG) Trace(fmt::format("{} found [{}]", what, value.ToString()));
}

void TraceElement(const JsonData& value) {
    if (!DO_DEBUG) return;
    // As gives a pointer, so this tests the kind and not the value: false is traced as "bool" too.
    TraceFound("Array " + (value.As<bool>() ? "bool" : Text::ToLower(JsonTypeName(value.Type()))), value);
}

/// Recurses no deeper than the reader allows.
class Mapper {
public:
    explicit Mapper(JsonReader& reader) : _reader(reader) {}

    JsonNode ParseDocument();

private:
    JsonNode ParseObject();
    JsonNode ParseMember();
    JsonNode ParseArray();

    JsonReader& _reader;
    bool _loadedAnything = false;
};

JsonNode Mapper::ParseDocument() {
    JsonNode root;
    while (_reader.Read()) {
        if (_reader.Token() == JsonToken::ObjectStart) {
            Trace("Json checked and started with a Object.");
            root = ParseObject();
        } else if (_reader.Token() == JsonToken::ArrayStart) {
            Trace("Json checked and started with a Array.");
            root = ParseArray();
        } else if (_reader.Token() != JsonToken::ObjectEnd) {
            Log::Error("Unexpected Token when reading JSONData");
            return nullptr;
        }
    }
    // Of several top-level values the last one is returned. "[1, 2]" and "{}" store no member and
    // give null, while "[{"a": 1}]" gives the array.
    return _loadedAnything ? root : nullptr;
}

JsonNode Mapper::ParseObject() {
    Trace("Object Started");
    // The node stays unset until Members is first called, so an object without members has kind
    // None, not Object.
    const JsonNode object = JsonData::Make();
    std::string name;
    while (_reader.Read() && _reader.Token() != JsonToken::ObjectEnd) {
        if (_reader.Token() == JsonToken::PropertyName) {
            TraceFound("Property name", *_reader.Value());
            name = _reader.Value()->ToString();
        } else if (JsonNode member = ParseMember()) {
            object->Members().Set(name, std::move(member));
            _loadedAnything = true;
        } else {
            Log::Warning("Unhandled Token: {}", JsonTokenName(_reader.Token()));
        }
    }
    if (_reader.Token() == JsonToken::ObjectEnd) Trace("Object Ended");
    return object;
}

JsonNode Mapper::ParseMember() {
    if (_reader.Token() == JsonToken::ObjectStart) return ParseObject();
    if (_reader.Token() == JsonToken::ArrayStart) return ParseArray();
    // A null member becomes a string node, because ParseObject takes a null pointer for an
    // unhandled token and would leave the member out.
    const JsonNode value = _reader.Token() == JsonToken::Null ? JsonData::Make(std::string("Null")) : _reader.Value();
    if (value) TraceFound(JsonTypeName(value->Type()), *value);
    return value;
}

JsonNode Mapper::ParseArray() {
    Trace("Array Started");
    JsonData::Array elements;
    while (_reader.Read() && _reader.Token() != JsonToken::ArrayEnd) {
        if (_reader.Token() == JsonToken::ObjectStart) {
            Trace("Array Object Started");
            elements.push_back(ParseObject());
        } else if (_reader.Token() == JsonToken::ArrayStart) {
            elements.push_back(ParseArray());
        } else if (const JsonNode& value = _reader.Value()) {
            TraceElement(*value);
            elements.push_back(value);
        }
    }
    if (_reader.Token() == JsonToken::ArrayEnd) Trace("Array Ended");
    return JsonData::Make(std::move(elements));
}

}  // namespace

JsonNode ToObject(JsonReader& reader) { return Mapper(reader).ParseDocument(); }

}  // namespace JsonMapperLite
