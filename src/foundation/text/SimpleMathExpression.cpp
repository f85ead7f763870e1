#include "foundation/text/SimpleMathExpression.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/math/Math.h"

namespace KorviEngine {
namespace {

template <class... Operands>
struct Step {
    std::string_view name;
    float (*apply)(Operands...);
};

constexpr Step<float, float> kBinarySteps[] = {
    {"+", [](float a, float b) { return a + b; }},
    {"-", [](float a, float b) { return a - b; }},
    {"*", [](float a, float b) { return a * b; }},
    {"/", [](float a, float b) { return a / b; }},
    {"^", [](float a, float b) { return std::pow(a, b); }},
    {"min", [](float a, float b) { return a < b ? a : b; }},
    {"max", [](float a, float b) { return a > b ? a : b; }},
    {"atan2", [](float y, float x) { return std::atan2(y, x); }},
};

constexpr Step<float> kUnarySteps[] = {
    {"~", [](float x) { return -x; }},
    {"sin", [](float x) { return std::sin(x); }},
    {"cos", [](float x) { return std::cos(x); }},
    {"tan", [](float x) { return std::tan(x); }},
    {"asin", [](float x) { return std::asin(x); }},
    {"acos", [](float x) { return std::acos(x); }},
    {"atan", [](float x) { return std::atan(x); }},
    {"abs", [](float x) { return std::abs(x); }},
    {"sqrt", [](float x) { return std::sqrt(x); }},
    {"sign", Math::Sign},
    // Adding zero turns the -0 of a small negative value into 0.
    {"int", [](float x) { return std::trunc(x) + 0.f; }},
};

template <class StepT, size_t N>
const StepT* FindStep(const StepT (&steps)[N], std::string_view name) {
    const StepT* found = std::ranges::find(steps, name, &StepT::name);
    return found == std::end(steps) ? nullptr : found;
}

}  // namespace

bool SimpleMathExpression::ValueStack::PopValues(int popCount, std::span<float> values) {
    if (popCount <= 0) return true;
    if (std::ssize(_values) < popCount || std::ssize(values) < popCount) return false;
    std::copy(_values.end() - popCount, _values.end(), values.begin());
    _values.resize(_values.size() - popCount);
    return true;
}

void SimpleMathExpression::ValueStack::PushValues(std::span<const float> values) {
    _values.insert(_values.end(), values.begin(), values.end());
}

SimpleMathExpression::SimpleMathExpression(std::string expr, EParseOptions parseOptions)
    : _expr(std::move(expr)), _parseOptions(parseOptions) {
    CreateRpn();
}

bool SimpleMathExpression::TryEvaluate(const DNamedTokenHandler& namedTokenHandler, float& result) const {
    result = 0;
    return EvaluateRpn(namedTokenHandler, result);
}

float SimpleMathExpression::Evaluate(const DNamedTokenHandler& namedTokenHandler) const {
    float result = 0;
    if (!EvaluateRpn(namedTokenHandler, result)) throw InvalidOperationError("Failed to evaluate expression: " + _expr);
    return result;
}

float SimpleMathExpression::EvaluateForX(float x) const {
    return Evaluate([x](std::string_view name, IValueStack& valueStack) {
        if (name != "x" && name != "X") throw InvalidOperationError("Unexpected variable: " + std::string(name));
        valueStack.PushValues({&x, 1});
        return true;
    });
}

bool SimpleMathExpression::TryEvaluate(std::string expr, EParseOptions parseOptions,
                                       const DNamedTokenHandler& namedTokenHandler, float& result) {
    return SimpleMathExpression(std::move(expr), parseOptions).TryEvaluate(namedTokenHandler, result);
}

float SimpleMathExpression::Evaluate(std::string expr, EParseOptions parseOptions,
                                     const DNamedTokenHandler& namedTokenHandler) {
    return SimpleMathExpression(std::move(expr), parseOptions).Evaluate(namedTokenHandler);
}

float SimpleMathExpression::EvaluateForX(std::string expr, float x) {
    return SimpleMathExpression(std::move(expr), SimpleMathParser::ALGEBRA).EvaluateForX(x);
}

bool SimpleMathExpression::EvaluateRpn(const DNamedTokenHandler& namedTokenHandler, float& result) const {
    ValueStack stack(_rpnTokens.size());
    float operands[2];
    for (const auto& [text, value] : _rpnTokens) {
        if (value) {
            stack.Push(*value);
        } else if (const auto* binary = FindStep(kBinarySteps, text)) {
            if (!stack.PopValues(2, operands)) return false;
            stack.Push(binary->apply(operands[0], operands[1]));
        } else if (const auto* unary = FindStep(kUnarySteps, text)) {
            if (!stack.PopValues(1, operands)) throw InvalidOperationError("Missing operand in expression: " + _expr);
            stack.Push(unary->apply(operands[0]));
        } else if (!namedTokenHandler || !namedTokenHandler(text, stack)) {
            throw InvalidOperationError("Unhandled token: " + text);
        }
    }
    return stack.Count() == 1 && stack.PopValues(1, {&result, 1});
}

}  // namespace KorviEngine
