#include "foundation/text/JsonData.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/NumberText.h"

namespace {

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    JsonNode Root() const { return _root; }

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(JsonData::Make(value)); }
    bool number_integer(int64_t value) override {
        return Place(std::in_range<int>(value) ? JsonData::Make(static_cast<int>(value)) : JsonData::Make(value));
    }
    bool number_unsigned(uint64_t value) override {
        if (std::in_range<int64_t>(value)) return number_integer(static_cast<int64_t>(value));
        return Place(JsonData::Make(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Place(JsonData::Make(value)); }
    bool string(std::string& value) override { return Place(JsonData::Make(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }
    bool start_object(size_t) override { return Open(JsonData::Make(JsonData::Object{})); }
    bool start_array(size_t) override { return Open(JsonData::Make(JsonData::Array{})); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        throw FormatError(error.what());
    }

private:
    bool Place(JsonNode node) {
        if (_open.empty()) {
            _root = std::move(node);
        } else if (_open.back()->IsArray()) {
            _open.back()->Elements().push_back(std::move(node));
        } else {
            _open.back()->Members().Set(std::move(_key), std::move(node));
        }
        return true;
    }

    bool Open(const JsonNode& node) {
        if (_open.size() == JsonData::kMaxDepth) throw FormatError("The JSON text is nested too deeply");
        Place(node);
        _open.push_back(node);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    JsonNode _root;
    std::vector<JsonNode> _open;
    std::string _key;
};

template <class Container>
Container& UseAs(JsonData::Value& value, const char* refusal) {
    if (std::holds_alternative<std::monostate>(value)) value = Container{};
    if (auto* container = std::get_if<Container>(&value)) return *container;
    throw InvalidOperationError(refusal);
}

}  // namespace

std::string_view JsonTypeName(JsonType type) {
    constexpr std::array kNames = {"None", "Object", "Array", "String", "Int", "Long", "Double", "Boolean"};
    return kNames.at(static_cast<size_t>(type));
}

JsonNode JsonData::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.Root();
}

JsonData::Object& JsonData::Members() { return UseAs<Object>(_value, "The JSON node is not an object"); }

JsonData::Array& JsonData::Elements() { return UseAs<Array>(_value, "The JSON node is not an array"); }

std::string JsonData::ToString() const {
    switch (Type()) {
        case JsonType::Object: return "JSON object";
        case JsonType::Array: return "JSON array";
        case JsonType::String: return *As<std::string>();
        case JsonType::Int: return NumberText::Format(*As<int>());
        case JsonType::Long: return NumberText::Format(*As<int64_t>());
        case JsonType::Double: return NumberText::Format(*As<double>());
        case JsonType::Boolean: return NumberText::Format(*As<bool>());
        default: return "Unset JSON node";
    }
}
