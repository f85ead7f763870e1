#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/JsonData.h"

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,
    Double,
    String,
    Boolean,
    Null
};

std::string_view JsonTokenName(JsonToken token);

/// Hands out JSON text a token at a time.
class JsonReader {
public:
    enum class Extent {
        /// Exactly one whole value.
        OneValue,
        /// Any number of values, of which the last may break off between two tokens.
        Stream,
    };

    explicit JsonReader(std::string_view text, Extent extent = Extent::Stream);

    /// False at the end. Raises FormatError on reaching a mistake, or nesting beyond `JsonData::kMaxDepth`.
    bool Read();

    JsonToken Token() const { return _current.token; }
    /// A name or a plain value; null for the other tokens.
    const JsonNode& Value() const { return _current.value; }

private:
    class Scanner;

    struct Item {
        JsonToken token = JsonToken::None;
        JsonNode value;
    };

    std::vector<Item> _items;
    /// What follows the last item, unless that is the end.
    std::optional<std::string> _mistake;
    size_t _next = 0;
    Item _current;
};
