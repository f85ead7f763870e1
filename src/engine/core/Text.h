#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Character classes and letter case are ASCII's, whatever the locale.
namespace Text {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsLower(char32_t c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLetter(char32_t c) { return IsLower(c) || IsUpper(c); }
constexpr bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }
constexpr bool IsWhiteSpace(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Into a string that the caller keeps, whose storage it reuses.
void ToUpper(std::string_view text, std::string& into);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
constexpr bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// The results are views into `text`.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);
inline bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

enum class Empties { Keep, Skip };

std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties = Empties::Keep);
/// Cuts at each of the characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, Empties empties = Empties::Keep);
/// LF, CR and CR LF all end a line; the last line needs no ending.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(std::span<const std::string> parts, std::string_view separator);

/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// `width` counts 16-bit units.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');

/// Writes what would cut a message short, hide in it or turn it round as an escape: controls and invisible or
/// direction-changing characters as "\u0000", bytes that are not UTF-8 as "\xC0". The rest stays as it is.
std::string Printable(std::string_view text);

/// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf16(std::u16string_view text);
std::string FromUtf32(std::u32string_view text);
int Utf16Length(std::string_view text);

}  // namespace Text
