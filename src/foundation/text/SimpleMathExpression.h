#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/SimpleMathParser.h"

namespace KorviEngine {

/// Arithmetic over floats, compiled once to reverse Polish notation. It knows + - * / ^, min, max, atan2, sin, cos,
/// tan, asin, acos, atan, abs, sqrt, sign and int. A leading minus binds tighter than ^, so "-2^2" is 4.
class SimpleMathExpression {
public:
    using EParseOptions = SimpleMathParser::EParseOptions;

    /// Marks an open bracket or function call among the waiting operators.
    static constexpr int OPERATOR_PRECEDENCE_OPEN_BRACKET = 10;

    struct Operator {
        std::string_view _str;
        int _prec;
        bool _left;
    };

    struct RpnToken {
        std::string _str;
        /// Only numbers have one.
        std::optional<float> _value;
    };

    class IValueStack {
    public:
        virtual ~IValueStack() = default;

        /// Gives the values in the order they were pushed. False, popping none, when either side has too few.
        virtual bool PopValues(int popCount, std::span<float> values) = 0;
        virtual void PushValues(std::span<const float> values) = 0;
    };

    class ValueStack final : public IValueStack {
    public:
        explicit ValueStack(size_t capacity) { _values.reserve(capacity); }

        bool PopValues(int popCount, std::span<float> values) override;
        void PushValues(std::span<const float> values) override;
        void Push(float value) { _values.push_back(value); }
        size_t Count() const { return _values.size(); }

    private:
        std::vector<float> _values;
    };

    /// Resolves a name that is not built in, by popping any arguments and pushing its value. False when it is unknown.
    using DNamedTokenHandler = std::function<bool(std::string_view name, IValueStack& valueStack)>;
    using DGetNextToken = std::function<bool(std::string_view token)>;

    SimpleMathExpression() = default;
    /// Raises FormatError for text that is no expression.
    SimpleMathExpression(std::string expr, EParseOptions parseOptions);

    /// False when operands are missing or left over. A name that nobody knows raises InvalidOperationError, as does a
    /// one-operand step with nothing to work on.
    bool TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const;
    /// Raises InvalidOperationError for every failure.
    float Evaluate(const DNamedTokenHandler& namedTokenHandler = nullptr) const;
    float EvaluateForX(float x) const;

    static bool TryEvaluate(std::string expr, EParseOptions parseOptions, const DNamedTokenHandler& namedTokenHandler,
                            float& result);
    static float Evaluate(std::string expr, EParseOptions parseOptions,
                          const DNamedTokenHandler& namedTokenHandler = nullptr);
    /// Reads the text as algebra.
    static float EvaluateForX(std::string expr, float x);

    /// The leading minus is "~".
    const Operator* FindOperator(std::string_view opStr) const;
    bool IsOperator(std::string_view token) const { return FindOperator(token) != nullptr; }
    /// These raise ArgumentError for what is no operator.
    int GetOperatorPrecedence(std::string_view op) const { return GetOperator(op)._prec; }
    bool IsOperatorLeftAssociative(std::string_view op) const { return GetOperator(op)._left; }

private:
    class Compiler;

    const Operator& GetOperator(std::string_view opStr) const;
    void CreateRpn();
    bool EvaluateRpn(const DNamedTokenHandler& namedTokenHandler, float& result) const;

    std::string _expr;
    EParseOptions _parseOptions = SimpleMathParser::NONE;
    std::vector<RpnToken> _rpnTokens;
    mutable const Operator* _cachedOp = nullptr;
};

}  // namespace KorviEngine
