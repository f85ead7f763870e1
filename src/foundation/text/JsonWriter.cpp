#include "foundation/text/JsonWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace {

constexpr size_t kIndentWidth = 4;

std::string Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void JsonWriter::WritePropertyName(std::string_view name) {
    Require(IsInObject() && !_awaitsValue, "A property name has no place here");
    BeginItem();
    _text += Quote(name) + (_indent ? ": " : ":");
    _awaitsValue = true;
}

void JsonWriter::Write(std::string_view text) { WriteLiteral(Quote(text)); }

void JsonWriter::Write(double number) { WriteLiteral(nlohmann::json(number).dump()); }

void JsonWriter::WriteLiteral(std::string_view json) {
    Require(!_scopes.empty() || _text.empty(), "The JSON text is already complete");
    Require(!IsInObject() || _awaitsValue, "A value in an object needs a property name");
    if (!_awaitsValue) BeginItem();
    _awaitsValue = false;
    _text += json;
}

void JsonWriter::Reset() {
    _text.clear();
    _scopes.clear();
    _awaitsValue = false;
}

void JsonWriter::Open(char bracket, bool isObject) {
    WriteLiteral({&bracket, 1});
    _scopes.push_back({isObject});
}

void JsonWriter::Close(char bracket, bool isObject) {
    Require(!_scopes.empty() && IsInObject() == isObject && !_awaitsValue, "A closing bracket has no place here");
    if (!_scopes.empty()) {
        const bool wasEmpty = _scopes.back().isEmpty;
        _scopes.pop_back();
        if (!wasEmpty) BreakLine();
    }
    _text += bracket;
}

void JsonWriter::BeginItem() {
    if (_scopes.empty()) return;
    if (!std::exchange(_scopes.back().isEmpty, false)) _text += ',';
    BreakLine();
}

void JsonWriter::BreakLine() {
    if (_indent) _text.append("\n").append(_scopes.size() * kIndentWidth, ' ');
}

void JsonWriter::Require(bool condition, const char* refusal) const {
    if (_validate && !condition) throw InvalidOperationError(refusal);
}
