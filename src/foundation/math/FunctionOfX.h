#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Types.h"

/// A tuning curve that designers write as a sum of powers of x.
class FunctionOfX {
public:
    struct FunctionSegment {
        static void Describe(TypeBuilder<FunctionSegment>& type);

        float _multiplier = 0;
        /// Counts as 0 when negative.
        int _powerInt = 0;
        bool _doUsePowerFloat = false;
        float _powerFloat = 0;
    };
    /// A designer may leave a slot empty.
    using Term = std::optional<FunctionSegment>;

    /// Marks `_functionDescriptionString` as the field in which designer tools show the function.
    struct FunctionOfXDescriptionAttribute {};

    static void Describe(TypeBuilder<FunctionOfX>& type);

    float Run(float forX) const;

    /// Such as "2x^2 -3x + 1". Leaves the terms sorted.
    static std::string MakeFunctionDescriptionString(std::span<Term> segments);
    /// Negative when `a` comes first: the highest power leads, and empty slots go last.
    static int sortSegmentByPower(const Term& a, const Term& b);

    std::vector<Term> _segments;
    std::string _functionDescriptionString;
};
