#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/math/Decimal.h"

/// Writes JSON text a token at a time.
class JsonWriter {
public:
    /// When on, as it is at first, a call that the JSON grammar has no place for raises InvalidOperationError.
    void SetValidate(bool validate) { _validate = validate; }
    void SetIndent(bool indent) { _indent = indent; }

    void WriteObjectStart() { Open('{', true); }
    void WriteObjectEnd() { Close('}', true); }
    void WriteArrayStart() { Open('[', false); }
    void WriteArrayEnd() { Close(']', false); }
    void WritePropertyName(std::string_view name);

    void Write(std::string_view text);
    /// NaN and the infinities, which JSON lacks, are written as null.
    void Write(double number);
    void Write(const Decimal& number) { WriteLiteral(number.ToString()); }
    template <std::integral T>
    void Write(T value) {
        if constexpr (std::same_as<T, bool>) {
            WriteLiteral(value ? "true" : "false");
        } else {
            WriteLiteral(std::to_string(value));
        }
    }
    /// Writes a value that is JSON text already.
    void WriteLiteral(std::string_view json);

    const std::string& ToString() const { return _text; }
    /// Drops the text and keeps the switches.
    void Reset();

private:
    struct Scope {
        bool isObject;
        bool isEmpty = true;
    };

    void Open(char bracket, bool isObject);
    void Close(char bracket, bool isObject);
    void BeginItem();
    void BreakLine();
    bool IsInObject() const { return !_scopes.empty() && _scopes.back().isObject; }
    void Require(bool condition, const char* refusal) const;

    std::string _text;
    std::vector<Scope> _scopes;
    bool _awaitsValue = false;
    bool _validate = true;
    bool _indent = false;
};
