#include "foundation/text/JsonReader.h"

#include <array>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"

class JsonReader::Scanner final : public nlohmann::json::json_sax_t {
public:
    Scanner(JsonReader& reader, Extent extent) : _reader(reader), _extent(extent) {}

    bool null() override { return Add(JsonToken::Null); }
    bool boolean(bool value) override { return Add(JsonToken::Boolean, JsonData::Make(value)); }
    bool number_integer(int64_t value) override {
        if (std::in_range<int>(value)) return Add(JsonToken::Int, JsonData::Make(static_cast<int>(value)));
        return Add(JsonToken::Long, JsonData::Make(value));
    }
    bool number_unsigned(uint64_t value) override {
        if (std::in_range<int64_t>(value)) return number_integer(static_cast<int64_t>(value));
        return number_float(static_cast<double>(value), {});
    }
    bool number_float(double value, const std::string&) override {
        return Add(JsonToken::Double, JsonData::Make(value));
    }
    bool string(std::string& value) override { return Add(JsonToken::String, JsonData::Make(std::move(value))); }
    bool key(std::string& name) override { return Add(JsonToken::PropertyName, JsonData::Make(std::move(name))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(JsonToken::ObjectStart); }
    bool start_array(size_t) override { return Open(JsonToken::ArrayStart); }
    bool end_object() override { return Close(JsonToken::ObjectEnd); }
    bool end_array() override { return Close(JsonToken::ArrayEnd); }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const bool isStreamOver =
            _extent == Extent::Stream && Text::Contains(error.what(), "- unexpected end of input");
        if (!isStreamOver) _reader._mistake = error.what();
        return false;
    }

private:
    bool Add(JsonToken token, JsonNode value = nullptr) {
        _reader._items.push_back({token, std::move(value)});
        return true;
    }

    bool Open(JsonToken token) {
        if (++_depth <= JsonData::kMaxDepth) return Add(token);
        _reader._mistake = "The JSON text is nested too deeply";
        return false;
    }

    bool Close(JsonToken token) {
        --_depth;
        return Add(token);
    }

    JsonReader& _reader;
    Extent _extent;
    size_t _depth = 0;
};

std::string_view JsonTokenName(JsonToken token) {
    constexpr std::array kNames = {"None", "ObjectStart", "PropertyName", "ObjectEnd", "ArrayStart", "ArrayEnd",
                                   "Int",  "Long",        "Double",       "String",    "Boolean",    "Null"};
    return kNames.at(static_cast<size_t>(token));
}

JsonReader::JsonReader(std::string_view text, Extent extent) {
    Scanner scanner(*this, extent);
    std::istringstream input{std::string(text)};
    const bool isStrict = extent == Extent::OneValue;
    while (nlohmann::json::sax_parse(input, &scanner, nlohmann::json::input_format_t::json, isStrict) && !isStrict) {
        // The parser finds the end of a number by reading one character too many.
        const JsonToken last = _items.back().token;
        if (!input.eof() && last >= JsonToken::Int && last <= JsonToken::Double) input.unget();
    }
    if (isStrict && _mistake) _items.clear();
}

bool JsonReader::Read() {
    const bool hasMore = _next < _items.size();
    if (!hasMore && _mistake) throw FormatError(*_mistake);
    _current = hasMore ? std::move(_items[_next++]) : Item();
    return hasMore;
}
