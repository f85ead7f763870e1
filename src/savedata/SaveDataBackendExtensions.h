#pragma once

#include <string_view>

#include "engine/core/DateTime.h"

class ISaveDataBackend;

/// Dates in any backend, as "MM/dd/yyyy HH:mm:ss" or "MM/dd/yyyy" strings.
namespace SaveDataBackendExtensions {

DateTime GetDateTime(ISaveDataBackend& backend, std::string_view key, DateTime defaultValue);
void SetDateTime(ISaveDataBackend& backend, std::string_view key, DateTime value);
void SetDate(ISaveDataBackend& backend, std::string_view key, DateTime value);

}  // namespace SaveDataBackendExtensions
