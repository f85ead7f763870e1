#include "services/net/DownloadCache.h"

#include <algorithm>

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
    for (const auto& [name, value] : headers) pairs.push_back(fmt::format("{}\t\"{}\":\"{}\"", NEW_LINE, name, value));
    return '{' + Text::Join(pairs, ",") + NEW_LINE + '}';
}

std::string StripHeaderText(std::string_view text) {
    std::string stripped = Text::Replace(text, NEW_LINE, "");
    std::erase_if(stripped, [](char character) { return character == '\t' || character == '{' || character == '}'; });
    return stripped;
}

void MergeHeaders(std::string_view stripped, HttpHeaders& headers) {
    const std::vector<std::string> pieces = Text::Split(stripped, '"');
    std::string name;
    // Every second piece lies between quotes; the last one has no closing quote.
    for (size_t i = 1; i + 1 < pieces.size(); i += 2) {
        if (name.empty()) {
            name = pieces[i];
        } else {
            headers.TryAdd(std::exchange(name, {}), pieces[i]);
        }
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
