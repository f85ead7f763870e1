#include "services/net/DownloadCache.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "foundation/text/Sha256.h"

namespace DownloadCache {
namespace {

constexpr char NEW_LINE[] = "\r\n";
constexpr char DATE_KEY[] = "DATE";
constexpr char CACHE_CONTROL_KEY[] = "CACHE-CONTROL";
constexpr char MAX_AGE_KEY[] = "max-age";
constexpr std::string_view URL_FILENAME_PARTS_TO_REPLACE[] = {"://", ".", "/", "?", "&", "="};
constexpr char URL_FILENAME_REPLACEMENT[] = "_";
constexpr int kStale = -1;
constexpr size_t kMostReadableBytes = 96;
/// No name made from an address before held one, so no older copy is ever taken for another address's.
constexpr char kDigestMark = '=';
/// 128 bits of the digest.
constexpr size_t kDigestDigits = 32;

/// A quote or a backslash gets one before it; a control byte or a brace, which reading strips, is written as "\u"
/// and four hex digits, as JSON has it. Other bytes stand as they are.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            quoted += {'\\', character};
        } else if (byte < 0x20 || character == '{' || character == '}') {
            quoted += fmt::format("\\u{:04x}", byte);
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}

/// What the escape at `at` stands for, with `at` left on its last character. A backslash that starts no escape of
/// ours stands for itself, as it did in files written before escaping.
char Unescaped(std::string_view text, size_t& at) {
    const std::string_view rest = text.substr(at + 1);
    if (rest.starts_with('"') || rest.starts_with('\\')) return text[++at];
    if (rest.size() < 5 || rest[0] != 'u') return '\\';
    unsigned code = 0;
    if (std::from_chars(rest.data() + 1, rest.data() + 5, code, 16).ptr != rest.data() + 5 || code >= 0x80) return '\\';
    at += 5;
    return static_cast<char>(code);
}

/// The next quoted token from `at` on, its escapes undone; nothing when no closing quote follows.
std::optional<std::string> NextToken(std::string_view text, size_t& at) {
    at = text.find('"', at);
    if (at == text.npos) return std::nullopt;
    std::string token;
    for (++at; at < text.size(); ++at) {
        if (text[at] == '"') {
            ++at;
            return token;
        }
        token += text[at] == '\\' ? Unescaped(text, at) : text[at];
    }
    return std::nullopt;
}

}  // namespace

std::string GenerateFileNameFromURL(std::string_view url) {
    std::string name(url);
    for (std::string_view part : URL_FILENAME_PARTS_TO_REPLACE)
        name = Text::Replace(name, part, URL_FILENAME_REPLACEMENT);
    std::ranges::replace_if(
        name, [](char c) { return !Text::IsLetterOrDigit(c) && c != '-' && c != '_'; }, '_');
    name.resize(std::min(name.size(), kMostReadableBytes));
    return name + kDigestMark + Sha256Hex(url).substr(0, kDigestDigits);
}

std::string makeLocalHeaderFilePath(std::string_view downloadPath) {
    const size_t last = downloadPath.find_last_of("./");
    const bool hasExtension = last != downloadPath.npos && downloadPath[last] == '.';
    return std::string(hasExtension ? downloadPath.substr(0, last) : downloadPath) + "_headerInfo.txt";
}

std::string FormatHeaders(const HttpHeaders& headers) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : headers)
        pairs.push_back(fmt::format("{}\t{}:{}", NEW_LINE, Quoted(name), Quoted(value)));
    return '{' + Text::Join(pairs, ",") + NEW_LINE + '}';
}

std::string StripHeaderText(std::string_view text) {
    std::string stripped = Text::Replace(text, NEW_LINE, "");
    std::erase_if(stripped, [](char character) { return character == '\t' || character == '{' || character == '}'; });
    return stripped;
}

void MergeHeaders(std::string_view stripped, HttpHeaders& headers) {
    size_t at = 0;
    while (std::optional<std::string> name = NextToken(stripped, at)) {
        std::optional<std::string> value = NextToken(stripped, at);
        if (!value) return;
        headers.TryAdd(std::move(*name), std::move(*value));
    }
}

DateTime DateOf(const HttpHeaders& headers) {
    const std::string* text = headers.Find(DATE_KEY);
    if (!text) return Time::LocalDate();
    const std::optional<DateTime> date = DateTime::Parse(*text);
    if (!date) return DateTime::Min();
    return text->ends_with("GMT") ? DateTime{date->ticks + Time::UtcOffset().ticks} : *date;
}

std::optional<TimeSpan> LifetimeOf(const HttpHeaders& headers) {
    const std::string* control = headers.Find(CACHE_CONTROL_KEY);
    if (!control) return std::nullopt;
    int seconds = kStale;
    for (const std::string& part : Text::Split(*control, ',')) {
        if (Text::Contains(part, MAX_AGE_KEY)) {
            const std::vector<std::string> sides = Text::Split(part, '=');
            if (sides.size() == 2) seconds = NumberText::ParseInt(sides[1]).value_or(0);
        } else if (Text::Contains(part, "no-cache") || Text::Contains(part, "no-store")) {
            seconds = kStale;
        }
    }
    return TimeSpan::FromSeconds(seconds == 0 ? kStale : seconds);
}

}  // namespace DownloadCache
