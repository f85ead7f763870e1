#include "foundation/text/SimpleMathParser.h"

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace KorviEngine::SimpleMathParser {
namespace {

/// '\0' outside the text, which no token begins with.
char CharAt(std::string_view str, int index) { return index >= 0 && index < std::ssize(str) ? str[index] : '\0'; }

int SkipDigits(std::string_view str, int index) {
    while (Text::IsDigit(CharAt(str, index))) ++index;
    return index;
}

int SkipWord(std::string_view str, int index) {
    while (Text::IsLetterOrDigit(CharAt(str, index)) || CharAt(str, index) == '_') ++index;
    return index;
}

bool BeginsName(char c, EParseOptions options) {
    return Text::IsLetter(c) || (c == '_' && !(options & SINGLE_LETTER_VARIABLES));
}

struct Name {
    std::string_view text;
    bool isFunction;
};

/// The name at the front of the word that runs from `start` to `end`.
Name NameIn(std::string_view str, int start, int end, EParseOptions options) {
    const int length = end - start;
    const bool isFunction = CharAt(str, end) == '(' && (length > 1 || options != ALGEBRA);
    const bool isCut = !isFunction && (options & SINGLE_LETTER_VARIABLES);
    return {str.substr(start, isCut ? 1 : length), isFunction};
}

void Call(const auto& callback, auto... arguments) {
    if (callback) callback(arguments...);
}

class Scanner {
public:
    Scanner(std::string_view text, const Callbacks& callbacks, EParseOptions options)
        : _text(text), _on(callbacks), _options(options) {}

    bool Run() {
        bool isValid = true;
        while (isValid && _index < std::ssize(_text)) isValid = _expectsOperand ? ScanOperand() : ScanAfterOperand();
        Call(_on.onEnd, _index);
        return isValid;
    }

private:
    bool ScanOperand() {
        if (ScanNumber() || ScanName()) return true;
        if (Current() != '(') return ScanOperator();
        Call(_on.onOpenParenthesis, std::string_view());
        return Advance(1, true);
    }

    bool ScanAfterOperand() {
        if (Current() == ')') {
            Call(_on.onCloseParenthesis);
            return Advance(1, false);
        }
        if (Current() == ',') {
            Call(_on.onSeparator);
            return Advance(1, true);
        }
        return ScanOperator() || ScanImplicitProduct();
    }

    bool ScanNumber() {
        int length;
        float value;
        if (!IsNumber(_text, _index, length, value)) return false;
        Call(_on.onNumber, _text.substr(_index, length), value);
        return Advance(length, false);
    }

    bool ScanName() {
        if (!BeginsName(Current(), _options)) return false;
        if (_wordEnd <= _index) _wordEnd = SkipWord(_text, _index);
        const auto [name, isFunction] = NameIn(_text, _index, _wordEnd, _options);
        Call(isFunction ? _on.onOpenParenthesis : _on.onVariable, name);
        return Advance(static_cast<int>(name.size()) + (isFunction ? 1 : 0), isFunction);
    }

    bool ScanOperator() {
        int length;
        int arity;
        if (!IsOperator(_text, _index, !_expectsOperand, length, arity)) return false;
        Call(_on.onOperator, _text.substr(_index, length), arity);
        return Advance(length, true);
    }

    bool ScanImplicitProduct() {
        if (!(_options & IMPLICIT_MULTIPLICATION)) return false;
        int length;
        float value;
        if (Current() != '(' && !BeginsName(Current(), _options) && !IsNumber(_text, _index, length, value))
            return false;
        Call(_on.onOperator, "*", kInfix);
        return Advance(0, true);
    }

    bool Advance(int length, bool expectsOperand) {
        _index += length;
        _expectsOperand = expectsOperand;
        return true;
    }

    char Current() const { return _text[_index]; }

    std::string_view _text;
    const Callbacks& _on;
    EParseOptions _options;
    int _index = 0;
    bool _expectsOperand = true;
    /// Kept so that a run of single-letter variables is measured once, not once for each letter.
    int _wordEnd = 0;
};

}  // namespace

bool ParseExpression(std::string_view expr, const Callbacks& callbacks, EParseOptions parseOptions) {
    std::string text(expr);
    if (Text::Contains(text, " ")) std::erase_if(text, Text::IsWhiteSpace);
    return Scanner(text, callbacks, parseOptions).Run();
}

bool IsNumber(std::string_view str, int start, int& length, float& value) {
    length = 0;
    value = 0;
    const int first = CharAt(str, start) == '-' ? start + 1 : start;
    const int point = SkipDigits(str, first);
    const int end = CharAt(str, point) == '.' ? SkipDigits(str, point + 1) : point;
    if (point == first && end - point < 2) return false;

    const std::optional<float> number = NumberText::ParseFloat(str.substr(start, end - start));
    if (!number) return false;
    length = end - start;
    value = *number;
    return true;
}

bool IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length, int& arity) {
    const std::string_view operators = isExpectingInfixOrPostfix ? "%*+-/^" : "-";
    const bool isOperator = operators.find(CharAt(str, start)) != operators.npos;
    length = isOperator ? 1 : 0;
    arity = isOperator && !isExpectingInfixOrPostfix ? kPrefix : kInfix;
    return isOperator;
}

bool IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction, EParseOptions options) {
    const bool isName = BeginsName(CharAt(str, start), options);
    const Name found = isName ? NameIn(str, start, SkipWord(str, start), options) : Name{};
    name = found.text;
    length = static_cast<int>(name.size());
    isFunction = found.isFunction;
    return isName;
}

}  // namespace KorviEngine::SimpleMathParser
