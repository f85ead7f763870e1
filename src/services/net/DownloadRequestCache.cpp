#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "foundation/misc/FileHelper.h"
#include "services/net/DownloadCache.h"
#include "services/net/DownloadRequest.h"

void DownloadRequest::parseURL() {
    _requestURL = _rawURL;
    _pOnParseUrl.Raise(_requestURL);
    _requestURL = Text::Replace(_requestURL, ASSET_BUNDLE_DEFAULT_FILETYPE, ASSET_BUNDLE_MOBILE_FILETYPE);
    fileName = DownloadCache::GenerateFileNameFromURL(_requestURL);
    localFilePath = _dataPath + fileName;
    streamingFilePath = _streamingPath + fileName;
    _persistantHeaderInfoFilePath = DownloadCache::makeLocalHeaderFilePath(localFilePath);
    _streamingHeaderInfoFilePath = DownloadCache::makeLocalHeaderFilePath(streamingFilePath);
}

bool DownloadRequest::cacheDownload(std::string_view bytes) const {
    if (!doCacheDownload || _downloadLocation != DownloadLocation::REMOTE) return true;
    Log("Download complete. Writing download to file [{}]", localFilePath);
    return WriteCacheFile(localFilePath, bytes, "download [" + requestName + "]");
}

bool DownloadRequest::cacheHeaderInfo() const {
    if (!doCacheHeaderInfo || _downloadLocation != DownloadLocation::REMOTE) return true;
    Log("Header info save location [{}]", _persistantHeaderInfoFilePath);
    return WriteCacheFile(_persistantHeaderInfoFilePath, DownloadCache::FormatHeaders(_responseHeaders), "header info");
}

bool DownloadRequest::WriteCacheFile(const std::string& path, std::string_view bytes, std::string_view what) const {
    std::error_code error;
    if (!std::filesystem::is_directory(_dataPath, error)) {
        Log("Directory [{}] did not exist, attempting to Create.", _dataPath);
        std::filesystem::create_directories(_dataPath, error);
    }
    if (error) {
        ::Log::Error("Failed to Create directory, EXEPTION: {}", error.message());
        return false;
    }
    const bool isWritten = FileHelper::WriteTextFile(path, bytes);
    if (!isWritten) ::Log::Error("Failed to write {} to file! Error [{} cannot be written]", what, path);
    return isWritten;
}

void DownloadRequest::fetchLocalHeaderInfo() {
    _hasCheckedForLocalHeaderInfo = true;
    EnsureUpdateObject();
    const std::string url = _downloadLocation == DownloadLocation::LOCAL_STREAMING
                                ? "jar:" + FileHelper::AddLocalFileUrlScheme(_streamingHeaderInfoFilePath)
                                : FileHelper::AddLocalFileUrlScheme(_persistantHeaderInfoFilePath);
    Log("Fetching local header info from [{}]", url);
    _localHeaderInfoDownload_EngineWebRequest =
        SendBounded(CreateEngineWebRequest(url, {}, {}, {}), EDownloadAssetType::TEXT, false);
}

/// The engine reads a local file within the call that asks for it, so the read is over by now.
void DownloadRequest::updateLocalHeaderDownload() {
    const std::string& error = _localHeaderInfoDownload_EngineWebRequest->Error();
    if (error.empty()) return localHeaderInfoDownloadSuccess();
    Log("local header file download failed. Error [{}]", error);
    localHeaderInfoDownloadFail();
}

void DownloadRequest::localHeaderInfoDownloadSuccess() {
    const std::unique_ptr<HttpRequest> read = std::move(_localHeaderInfoDownload_EngineWebRequest);
    if (read->Body().empty()) {
        Log("local header file download succeeded but was empty!");
    } else {
        const std::string stripped = DownloadCache::StripHeaderText(read->Body());
        Log("Local header file downloaded. [{}]", stripped);
        DownloadCache::MergeHeaders(stripped, _responseHeaders);
    }
    success();
}

void DownloadRequest::localHeaderInfoDownloadFail() {
    _localHeaderInfoDownload_EngineWebRequest = nullptr;
    success();
}

void DownloadRequest::processResponseHeaders(std::span<const std::string> keys, std::span<const std::string> values) {
    OnNoResponseHeaders();
    if (keys.size() != values.size()) return Log("Header key-value pair mismatch.");
    for (size_t i = 0; i < keys.size(); ++i) _responseHeaders.TryAdd(keys[i], values[i]);
}

void DownloadRequest::parseDownloadTime() {
    if (_currentStatus != DownloadStatus::SUCCEEDED) return;
    const std::optional<TimeSpan> lifetime = DownloadCache::LifetimeOf(_responseHeaders);
    if (!lifetime) doUseCacheTimeout = false;
    _downloadTime = DownloadCache::DateOf(_responseHeaders);
    _cacheTimeout = lifetime.value_or(TimeSpan::Zero());
    _hasCacheTimeoutBeenSet = true;
}

DateTime DownloadRequest::_pDownloadDate() {
    if (!_hasCacheTimeoutBeenSet) parseDownloadTime();
    return _downloadTime;
}

TimeSpan DownloadRequest::_pCacheTimeout() {
    if (!_hasCacheTimeoutBeenSet) parseDownloadTime();
    return _cacheTimeout;
}

bool DownloadRequest::_pIsCacheInDate() {
    return _pCacheTimeout() > TimeSpan::Zero() && Time::LocalDate() - _downloadTime < _cacheTimeout;
}
