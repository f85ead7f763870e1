#include "services/net/UrlBuilder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "foundation/text/UrlEscape.h"

namespace KorviEngine {

using enum UrlBuilder::EPart;

std::string UrlBuilder::UrlEncode(std::string_view str) { return UrlEscape(str); }

UrlBuilder::EPart UrlBuilder::GetLastPart(std::string_view url) {
    if (Text::Contains(url, "?")) return QUERY;
    const size_t slash = url.rfind('/');
    if (slash == url.npos) return Text::Contains(url, ":") ? SCHEME : NULL_;
    if (slash < 2) throw ArgumentError(fmt::format("Invalid slash placement: {}", slash));
    return url[slash - 1] == '/' ? AUTH : PATH;
}

UrlBuilder& UrlBuilder::SetUrl(std::string url) {
    _lastPart = GetLastPart(url);
    _sb = std::move(url);
    return *this;
}

UrlBuilder& UrlBuilder::Append(EPart part, std::initializer_list<EPart> allowedAfter, std::string_view text) {
    constexpr const char* kNames[] = {"NULL", "SCHEME", "AUTH", "PATH", "QUERY"};
    if (std::ranges::count(allowedAfter, _lastPart) == 0) {
        throw InvalidOperationError(fmt::format("Invalid call. _lastPart = {}", kNames[static_cast<int>(_lastPart)]));
    }
    _sb += text;
    _lastPart = part;
    return *this;
}

UrlBuilder& UrlBuilder::AppendScheme(std::string_view scheme) {
    return Append(SCHEME, {NULL_}, fmt::format("{}:", scheme));
}

UrlBuilder& UrlBuilder::AppendAuthority(std::string_view host, std::string_view user, int port) {
    return Append(
        AUTH, {SCHEME},
        fmt::format("//{}{}{}{}", user, user.empty() ? "" : "@", host, port < 0 ? "" : fmt::format(":{}", port)));
}

UrlBuilder& UrlBuilder::AppendPath(std::string_view path) {
    if (path.empty()) throw ArgumentError("A path needs at least one character");
    return Append(PATH, {SCHEME, AUTH, PATH}, fmt::format("{}{}", path.starts_with('/') ? "" : "/", path));
}

UrlBuilder& UrlBuilder::AppendQuery(std::string_view key, std::string_view value, bool doUrlEncode) {
    const auto encode = [&](std::string_view text) { return doUrlEncode ? UrlEncode(text) : std::string(text); };
    return Append(QUERY, {PATH, QUERY}, (_lastPart == QUERY ? '&' : '?') + encode(key) + '=' + encode(value));
}

}  // namespace KorviEngine
