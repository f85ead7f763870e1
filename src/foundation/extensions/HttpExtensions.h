#pragma once

#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace Extensions {

/// A post of a web form with these fields, for the caller to send.
std::unique_ptr<HttpRequest> HttpPost(std::string url, const OrderedMap<std::string, std::string>& post);

}  // namespace Extensions
