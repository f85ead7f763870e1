#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/net/HttpRequest.h"

/// The names, the header file and the freshness of a download's local copy.
namespace DownloadCache {

/// The address made readable and cut short, then "=" and a digest of the whole of it, so that distinct addresses get
/// distinct names. Only letters, digits, "-", "_" and "=" are left: no name leads out of its folder, and none holds
/// the "." of a header file's name.
std::string GenerateFileNameFromURL(std::string_view url);
std::string makeLocalHeaderFilePath(std::string_view downloadPath);

/// Names and values are quoted with escapes, so that any bytes read back as they were written.
std::string FormatHeaders(const HttpHeaders& headers);
std::string StripHeaderText(std::string_view text);
/// Adds the pairs of a stripped text whose names are new. Quoted tokens alternate between name and value, so an
/// empty name keeps its place too.
void MergeHeaders(std::string_view stripped, HttpHeaders& headers);

/// In local time. Without a date it is now, and with one that cannot be read the earliest there is.
DateTime DateOf(const HttpHeaders& headers);
/// Nothing when the headers say nothing of caching; below zero when the copy is stale at once.
std::optional<TimeSpan> LifetimeOf(const HttpHeaders& headers);

}  // namespace DownloadCache
