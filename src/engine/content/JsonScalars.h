#pragma once

#include <string_view>

#include "engine/core/ValueView.h"

/// Sets a bool, number, text or enumeration. Throws `FormatError` when the JSON is of another kind or does not fit.
void ReadScalar(const ValueView& value, const Json& json);

[[noreturn]] void ThrowUnexpected(std::string_view expected, const Json& found);
