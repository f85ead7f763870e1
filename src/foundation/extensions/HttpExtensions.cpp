/*
 * Builds a request that carries form fields in its body. Names and values are escaped before '='
 * and '&' are added, so the separators themselves stay unescaped.
 */
#include "foundation/extensions/HttpExtensions.h"

#include "engine/core/Text.h"
#include "foundation/text/UrlEscape.h"

namespace Extensions {

std::unique_ptr<HttpRequest> HttpPost(std::string url, const OrderedMap<std::string, std::string>& post) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : post) fields.push_back(UrlEscape(name) + '=' + UrlEscape(value));
    auto request = std::make_unique<HttpRequest>(std::move(url));
    request->SetHeader("Content-Type", "application/x-www-form-urlencoded");
    request->SetBody(Text::Join(fields, "&"));
    return request;
}

}  // namespace Extensions
