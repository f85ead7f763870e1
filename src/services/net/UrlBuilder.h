#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace KorviEngine {

/// Puts an address together from its parts. A part out of order raises `InvalidOperationError` and changes nothing.
class UrlBuilder {
public:
    enum class EPart { NULL_, SCHEME, AUTH, PATH, QUERY };

    static std::string UrlEncode(std::string_view str);

    UrlBuilder() = default;
    explicit UrlBuilder(std::string url) { SetUrl(std::move(url)); }

    /// Goes on from a whole address.
    UrlBuilder& SetUrl(std::string url);
    void Reset() { *this = {}; }

    UrlBuilder& AppendScheme(std::string_view scheme);
    /// An empty user and a negative port are left out.
    UrlBuilder& AppendAuthority(std::string_view host, std::string_view user = {}, int port = -1);
    UrlBuilder& AppendPath(std::string_view path);
    UrlBuilder& AppendQuery(std::string_view key, std::string_view value, bool doUrlEncode = true);

    const std::string& ToString() const { return _sb; }

private:
    static EPart GetLastPart(std::string_view url);
    UrlBuilder& Append(EPart part, std::initializer_list<EPart> allowedAfter, std::string_view text);

    std::string _sb;
    EPart _lastPart = EPart::NULL_;
};

}  // namespace KorviEngine
