/*
 * Splits, trims, pads, escapes and converts UTF-8 text. The splitters all end in SplitAt, which
 * cuts wherever a finder function points, and Replace is a split followed by a join. Conversions
 * out of UTF-8 repair malformed bytes first, because the library's converters throw on them.
 * UTF-16 input goes through UTF-32, so FromUtf32 is the one place that replaces unpaired
 * surrogates.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>
#include <utf8cpp/utf8/checked.h>

namespace Text {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr size_t kNone = std::string_view::npos;

// `find` gives the offset of the next separator in the text that remains, or kNone. With Keep,
// "a,b," gives "a", "b" and "", and empty text gives one empty part; Skip drops the empty ones.
template <class Find>
std::vector<std::string> SplitAt(std::string_view text, size_t separatorLength, Empties empties, Find find) {
    std::vector<std::string> parts;
    while (true) {
        const size_t end = find(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empties == Empties::Keep) parts.emplace_back(part);
        // Must come before the prefix is removed: kNone plus a length of 1 wraps to 0, and the
        // loop would never end.
        if (end == kNone) return parts;
        text.remove_prefix(end + separatorLength);
    }
}

// Width 5 and "abc" give two fill characters; text that is already wide enough, or a negative
// width, gives none.
std::string Padding(std::string_view text, int width, char fill) {
    const int length = Utf16Length(text);
    return std::string(width > length ? width - length : 0, fill);
}

bool IsLeadSurrogate(char32_t unit) { return unit >= 0xd800 && unit < 0xdc00; }
bool IsTrailSurrogate(char32_t unit) { return unit >= 0xdc00 && unit < 0xe000; }

/// The library's own repair refuses text that ends in the middle of a character.
std::string Repaired(std::string_view text) {
    std::string repaired;
    auto next = text.begin();
    while (true) {
        // Stops at the first byte of a bad sequence. Only that byte is replaced and the scan
        // resumes at the next, so a three-byte character cut to two bytes becomes two U+FFFD.
        const auto invalid = utf8::find_invalid(next, text.end());
        repaired.append(next, invalid);
        if (invalid == text.end()) return repaired;
        utf8::append(kReplacement, std::back_inserter(repaired));
        next = invalid + 1;
    }
}

/// Controls, and the marks that are invisible or change the direction of what follows them.
constexpr bool IsHidden(char32_t c) {
    // Tab and line feed count as hidden too, so Printable puts its result on one line.
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) ||
           (c >= 0x2060 && c <= 0x206f) || c == 0xfeff;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string shown;
    auto next = text.begin();
    while (next != text.end()) {
        const auto start = next;
        utf8::uint32_t c = 0;
        // Reports bad input as a result code, where the checked utf8::next would throw, and moves
        // `next` past a good character.
        if (utf8::internal::validate_next(next, text.end(), c) != utf8::internal::UTF8_OK) {
            next = start + 1;
            fmt::format_to(std::back_inserter(shown), "\\x{:02X}", static_cast<unsigned char>(*start));
        } else if (IsHidden(c)) {
            fmt::format_to(std::back_inserter(shown), "\\u{:04X}", static_cast<uint32_t>(c));
        } else {
            shown.append(start, next);
        }
    }
    return shown;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    // Bytes of multi-byte characters fall outside A to Z and pass through unchanged.
    for (char& c : result) c = ToLower(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result;
    ToUpper(text, result);
    return result;
}

void ToUpper(std::string_view text, std::string& into) {
    into.assign(text);
    for (char& c : into) c = ToUpper(c);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // Without the min, text made up wholly of `characters` would pass npos to substr, which
    // throws.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == kNone ? 0 : last + 1);
}

std::vector<std::string> Split(std::string_view text, char separator, Empties empties) {
    return SplitAny(text, {&separator, 1}, empties);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties) {
    // An empty separator would be found at offset 0 for ever, so it counts as absent and the text
    // stays whole.
    return SplitAt(text, separator.size(), empties,
                   [separator](std::string_view rest) { return separator.empty() ? kNone : rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empties empties) {
    return SplitAt(text, 1, empties, [separators](std::string_view rest) { return rest.find_first_of(separators); });
}

std::vector<std::string> SplitLines(std::string_view text) {
    // CR LF is reduced to LF first; otherwise the pair would be cut twice and leave an empty line
    // between.
    std::vector<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    // Keep yields at least one part, so back() is valid. "a\n" gives one line, and empty text
    // gives none.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on Split keeping empty parts: replacing "X" by "-" in "aXXb" joins "a", "" and "b"
    // into "a--b". Inserted text is not searched again.
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string_view text, int width, char fill) { return Padding(text, width, fill).append(text); }

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = Repaired(text);
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = Repaired(text);
    std::u32string characters;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string FromUtf16(std::u16string_view text) {
    std::u32string characters;
    for (const char32_t unit : text) {
        if (IsTrailSurrogate(unit) && !characters.empty() && IsLeadSurrogate(characters.back())) {
            // The lead unit waits at the end of `characters` until its trail arrives. D83D then
            // DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            characters.back() = 0x10000 + ((characters.back() - 0xd800) << 10) + (unit - 0xdc00);
        } else {
            characters += unit;
        }
    }
    return FromUtf32(characters);
}

std::string FromUtf32(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) {
        // utf8::append throws for surrogates and for values above 0x10ffff, so they are swapped
        // out beforehand.
        const bool isValid = c <= 0x10ffff && !IsLeadSurrogate(c) && !IsTrailSurrogate(c);
        utf8::append(isValid ? c : kReplacement, std::back_inserter(result));
    }
    return result;
}

// Converts the whole text to count it; a character above U+FFFF counts as two, and each replaced
// byte as one.
int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

}  // namespace Text
