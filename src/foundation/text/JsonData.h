#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

enum class JsonType { None, Object, Array, String, Int, Long, Double, Boolean };

std::string_view JsonTypeName(JsonType type);

class JsonData;

/// A node of a JSON tree; JSON null is the null pointer. Trees may share nodes.
using JsonNode = std::shared_ptr<JsonData>;

/// A JSON value with an identity of its own. Using one as a kind that it is not raises InvalidOperationError, but a
/// node of kind None becomes the object or array that it is first used as.
class JsonData {
public:
    using Object = OrderedMap<std::string, JsonNode>;
    using Array = std::vector<JsonNode>;
    /// In the order of JsonType.
    using Value = std::variant<std::monostate, Object, Array, std::string, int, int64_t, double, bool>;

    /// Deeper text is refused, so that no walk of a parsed tree can run out of stack.
    static constexpr size_t kMaxDepth = 256;

    explicit JsonData(Value value) : _value(std::move(value)) {}
    static JsonNode Make(Value value = {}) { return std::make_shared<JsonData>(std::move(value)); }

    /// Raises FormatError for text that is not one JSON value.
    static JsonNode Parse(std::string_view text);

    JsonType Type() const { return static_cast<JsonType>(_value.index()); }
    bool IsObject() const { return Type() == JsonType::Object; }
    bool IsArray() const { return Type() == JsonType::Array; }

    /// Null when the node is of another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_value);
    }

    Object& Members();
    Array& Elements();

    /// A plain value as text; a fixed description for the other kinds.
    std::string ToString() const;

private:
    Value _value;
};
