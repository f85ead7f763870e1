#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Scans arithmetic text into tokens. Indices count bytes.
namespace KorviEngine::SimpleMathParser {

enum EParseOptions {
    NONE = 0,
    /// "2x" and "2(x+1)" multiply.
    IMPLICIT_MULTIPLICATION = 1,
    /// Only functions have longer names, and none begins with '_'.
    SINGLE_LETTER_VARIABLES = 2,
    ALGEBRA = IMPLICIT_MULTIPLICATION | SINGLE_LETTER_VARIABLES,
    PROGRAM = NONE,
};

/// An operator's arity.
inline constexpr int kInfix = 0;
inline constexpr int kPrefix = -1;

/// Any may be left empty. The views last only for the call.
struct Callbacks {
    std::function<void(std::string_view text, float value)> onNumber;
    std::function<void(std::string_view opStr, int arity)> onOperator;
    /// The name is empty for a plain bracket.
    std::function<void(std::string_view funcName)> onOpenParenthesis;
    std::function<void()> onCloseParenthesis;
    std::function<void(std::string_view name)> onVariable;
    std::function<void()> onSeparator;
    /// Called once, with where the scan stopped.
    std::function<void(int endIndex)> onEnd;
};

/// True when the whole text was scanned, even if it ends where an operand is due. A text that holds a blank loses all
/// its white space first; in any other, white space is a mistake.
bool ParseExpression(std::string_view expr, const Callbacks& callbacks, EParseOptions parseOptions);

/// A minus sign before the digits belongs to the number.
bool IsNumber(std::string_view str, int start, int& length, float& value);
bool IsOperator(std::string_view str, int start, bool isExpectingInfixOrPostfix, int& length, int& arity);
/// The length leaves out a function's bracket.
bool IsName(std::string_view str, int start, int& length, std::string& name, bool& isFunction, EParseOptions options);

}  // namespace KorviEngine::SimpleMathParser
