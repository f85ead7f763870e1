#include <algorithm>

#include "engine/core/Errors.h"
#include "foundation/text/SimpleMathExpression.h"

namespace KorviEngine {
namespace {

constexpr std::string_view kNegation = "~";
constexpr std::string_view kPlainBracket = "(";

constexpr SimpleMathExpression::Operator _sOperators[] = {{"+", 1, true}, {"-", 1, true},  {"*", 2, true},
                                                          {"/", 2, true}, {"^", 3, false}, {kNegation, 4, false}};

}  // namespace

/// The shunting yard: operands go straight to the output, and operators wait until one that binds less comes.
class SimpleMathExpression::Compiler {
public:
    explicit Compiler(const SimpleMathExpression& expression) : _expression(expression) {}

    std::vector<RpnToken> Run() {
        const SimpleMathParser::Callbacks callbacks{
            .onNumber =
                [this](std::string_view text, float value) {
                    _output.push_back({std::string(text), value});
                },
            .onOperator = [this](std::string_view opStr, int arity) { AddOperator(opStr, arity); },
            .onOpenParenthesis = [this](std::string_view funcName) { OpenBracket(funcName); },
            .onCloseParenthesis = [this] { CloseBracket(); },
            .onVariable = [this](std::string_view name) { _output.push_back({std::string(name)}); },
            .onSeparator = [this] { ReleaseToBracket(); }};
        if (!SimpleMathParser::ParseExpression(_expression._expr, callbacks, _expression._parseOptions)) Fail();
        while (!_waiting.empty()) Release();
        return std::move(_output);
    }

private:
    struct Waiting {
        std::string text;
        int precedence;
        bool isLeftAssociative;

        bool IsBracket() const { return precedence == OPERATOR_PRECEDENCE_OPEN_BRACKET; }
        bool GoesBefore(const Operator& next) const {
            return !IsBracket() && (precedence > next._prec || (precedence == next._prec && isLeftAssociative));
        }
    };

    void AddOperator(std::string_view opStr, int arity) {
        const bool isPrefix = arity == SimpleMathParser::kPrefix;
        const Operator* op = _expression.FindOperator(isPrefix ? kNegation : opStr);
        if (!op) Fail();
        while (!isPrefix && !_waiting.empty() && _waiting.back().GoesBefore(*op)) Release();
        _waiting.push_back({std::string(op->_str), op->_prec, op->_left});
    }

    void OpenBracket(std::string_view funcName) {
        _waiting.push_back(
            {std::string(funcName.empty() ? kPlainBracket : funcName), OPERATOR_PRECEDENCE_OPEN_BRACKET, false});
    }

    void CloseBracket() {
        ReleaseToBracket();
        if (_waiting.back().text != kPlainBracket) return Release();
        _waiting.pop_back();
    }

    void ReleaseToBracket() {
        while (!_waiting.empty() && !_waiting.back().IsBracket()) Release();
        if (_waiting.empty()) Fail();
    }

    void Release() {
        _output.push_back({std::move(_waiting.back().text)});
        _waiting.pop_back();
    }

    [[noreturn]] void Fail() const { throw FormatError("Failed to parse expression: " + _expression._expr); }

    const SimpleMathExpression& _expression;
    std::vector<RpnToken> _output;
    std::vector<Waiting> _waiting;
};

void SimpleMathExpression::CreateRpn() { _rpnTokens = Compiler(*this).Run(); }

const SimpleMathExpression::Operator* SimpleMathExpression::FindOperator(std::string_view opStr) const {
    if (_cachedOp && _cachedOp->_str == opStr) return _cachedOp;
    const Operator* found = std::ranges::find(_sOperators, opStr, &Operator::_str);
    _cachedOp = found == std::end(_sOperators) ? nullptr : found;
    return _cachedOp;
}

const SimpleMathExpression::Operator& SimpleMathExpression::GetOperator(std::string_view opStr) const {
    if (const Operator* op = FindOperator(opStr)) return *op;
    throw ArgumentError("Not an operator: " + std::string(opStr));
}

}  // namespace KorviEngine
