#pragma once

#include <string>
#include <string_view>

/// The escaping of web forms: a space becomes "+", and reserved and non-ASCII bytes become "%" with two lower-case
/// digits.
std::string UrlEscape(std::string_view text);

/// A "%" without two hexadecimal digits stands for itself.
std::string UrlUnescape(std::string_view text);
