#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Types.h"
#include "engine/net/HttpRequest.h"
#include "services/net/FormDataEntry.h"
#include "services/net/IWebRequest.h"

class SceneObject;

enum class DownloadStatus { NOT_DOWNLOADING, DOWNLOADING, FAILED, SUCCEEDED, ERROR };
enum class DownloadLocation { REMOTE, LOCAL_PERSISTANT, LOCAL_STREAMING };
/// Only `ENGINE_WEBREQUEST` transfers; a request with another fails.
enum class EDownloadLibrary { ENGINE_WWW, PLUGIN_WEB, ENGINE_WEBREQUEST };
enum class EDownloadAssetType { NONE, TEXT, TEXTURE, ASSET_BUNDLE };

void Describe(EnumBuilder<DownloadStatus>& type);
void Describe(EnumBuilder<DownloadLocation>& type);
void Describe(EnumBuilder<EDownloadLibrary>& type);
void Describe(EnumBuilder<EDownloadAssetType>& type);

/// One fetch of one address. It tries a copy in the data folder, then one in the content, then the server; it retries a
/// transfer that fails or stalls, and keeps what the server sent. Make it with `std::make_shared`: it keeps itself
/// alive while it runs.
class DownloadRequest : public IWebRequest, public std::enable_shared_from_this<DownloadRequest> {
public:
    static constexpr int MAX_RETRYS = 3;
    static constexpr float DEFAULT_TIMEOUT = 2.5f;
    static constexpr int64_t MAX_DOWNLOAD_BYTES = HttpRequest::kDefaultMaxBodyBytes;
    static constexpr float DEFAULT_DEADLINE = 120;
    static constexpr char ASSET_BUNDLE_DEFAULT_FILETYPE[] = ".scenebundle";
    static constexpr char ASSET_BUNDLE_MOBILE_FILETYPE[] = ".assetbundle";

    DownloadRequest();

    const std::string& requestUrl() const { return _requestURL; }
    void requestUrl(const std::string& url);
    const std::string& dataPath() const { return _dataPath; }
    void dataPath(std::string folder);
    void SetAssetType(EDownloadAssetType type);

    void Send() override { download(); }
    void _pOnResult(std::function<void()> action) override;
    /// Raises `NotSupportedError`: a subscribed action is wrapped, and cannot be told from the others.
    void UnsubscribeFromResult(const std::function<void()>& action) override;
    std::string ToString() const override { return "DownloadRequest"; }

    void download();
    /// For a caller whose own check of the data has failed.
    void FailedExternalVarification();
    /// Readies an ended request to run as if it were new.
    void ClearDownload();

    DownloadStatus _pCurrentStatus() const { return _currentStatus; }
    DownloadLocation _pDownloadLocation() const { return _downloadLocation; }
    bool _pHasBeenDownloaded() const { return _hasBeenDownloaded; }
    /// Writing the local copy failed.
    bool _pHasEncounteredFatalError() const { return _hasEncounteredFatalError; }
    bool hasLocalFile() const { return Exists(localFilePath); }
    bool hasLocalStreamingFile() const { return Exists(streamingFilePath); }
    bool hasLocalHeaderFile() const { return Exists(_persistantHeaderInfoFilePath); }
    bool hasLocalStreamingHeaderFile() const { return Exists(_streamingHeaderInfoFilePath); }

    bool _pHasResponse() const {
        return _downloadLibraryUsed == EDownloadLibrary::ENGINE_WEBREQUEST && _engineWebRequest != nullptr;
    }
    float _pDecimalProgress() const { return _pHasResponse() ? _engineWebRequest->Progress() : 0; }
    /// Empty until a transfer has succeeded, and absent before the first.
    std::optional<std::string> _pResponseString() const;
    Texture* _pResponseTexture() const { return _pHasResponse() ? _engineWebRequest->ReceivedTexture() : nullptr; }
    std::shared_ptr<SceneBundle> _pAssetBundle() const {
        return _pHasResponse() ? _assetBundleFromEngineWebRequest : nullptr;
    }
    std::optional<std::string> _pErrorString() const;
    std::string _pRequestURLWithFormData() const;

    DateTime _pDownloadDate();
    TimeSpan _pCacheTimeout();
    bool _pIsCacheInDate();

    void processResponseHeaders(const HttpRequest& request) { _responseHeaders = request.ResponseHeaders(); }
    /// The first value of a name wins. Lists of different lengths give no headers.
    void processResponseHeaders(std::span<const std::string> keys, std::span<const std::string> values);
    void OnNoResponseHeaders() { _responseHeaders.Clear(); }

    std::string FindFormData(std::string_view key, std::string defaultValue) const;
    int parseResponseCode(std::string_view statusLine) const;

    /// With a form it posts that; else with `postData` that; else it gets.
    static std::unique_ptr<HttpRequest> CreateEngineWebRequest(std::string url, std::span<const FormDataEntry> formData,
                                                               const std::string& postData,
                                                               const std::string& postDataContentType);
    static void SendEngineWebRequest(HttpRequest& request, EDownloadAssetType assetTypeExpected, bool cacheDownload,
                                     const HttpHeaders& requestHeaders);
    static std::unique_ptr<HttpRequest> CreateAndSendEngineWebRequest(
        std::string url, EDownloadAssetType assetTypeExpected, bool cacheDownload,
        std::span<const FormDataEntry> formData = {}, const std::string& postData = {},
        const std::string& postDataContentType = {}, const HttpHeaders& requestHeaders = {});
    static void CreateDownloadHandler(HttpRequest& request, EDownloadAssetType assetTypeExpected, bool cacheDownload);
    void CreateDownloadHandler();

    std::string fileName;
    std::string requestName;
    std::string localFilePath;
    std::string streamingFilePath;
    std::vector<FormDataEntry> formData;
    /// A JSON body, posted when there is no form.
    std::string _postData;
    HttpHeaders formHeaders;
    bool doDebug = false;
    bool doVerboseDebug = false;
    /// The seconds without progress after which an attempt has failed; negative for no limit.
    float _requestTimeout = DEFAULT_TIMEOUT;
    /// A longer body fails the attempt, as does a transfer that takes longer than `_requestDeadline` seconds.
    int64_t _maxDownloadBytes = MAX_DOWNLOAD_BYTES;
    float _requestDeadline = DEFAULT_DEADLINE;
    bool doRemoteDownload = true;
    bool doLocalDownload = true;
    bool doLocalHeaderInfo = true;
    bool doCacheDownload = true;
    bool doCacheHeaderInfo = true;
    bool doUseCacheTimeout = true;
    bool doFail8x8Textures = false;
    int numAttempts = 0;
    int maxAttempts = MAX_RETRYS;
    EDownloadLibrary _downloadLibrary = EDownloadLibrary::ENGINE_WEBREQUEST;

    Event<DownloadRequest&> onSuccessCallBack;
    Event<DownloadRequest&> onFailCallback;
    /// May rewrite the address while it is parsed.
    Event<std::string&> _pOnParseUrl;
    Event<> _pOnUpdateDownload;

protected:
    /// An override calls the matching completion, at once or later.
    virtual void preProcessRequest() { onPreProcessComplete(); }
    virtual void postProcessResponse() { onPostProcessComplete(); }
    void onPreProcessComplete();
    void onPostProcessComplete() { success(); }

private:
    static bool Exists(std::string_view path) { return HttpRequest::FindLocalFile(path).has_value(); }

    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        if (doDebug || doVerboseDebug)
            ::Log::Info("DownloadRequest: {}", fmt::format(format, std::forward<Args>(args)...));
    }

    bool NamesLocalFile() const;
    bool BeginTransfer(DownloadLocation location);
    void StartLocalTransfer();
    void StartRemoteTransfer();
    std::unique_ptr<HttpRequest> SendBounded(std::unique_ptr<HttpRequest> request, EDownloadAssetType assetType,
                                             bool cacheDownload, const HttpHeaders& requestHeaders = {}) const;
    void EnsureUpdateObject();
    void RemoveUpdateObject();
    void Update();
    void AdvanceTransfer();
    void CompleteTransfer();
    void TrackProgress(const HttpRequest& transfer);
    bool HasTimedOut() const { return _requestTimeout >= 0 && _timeoutTimer > _requestTimeout; }
    void RetryOrFail(std::string_view reason);
    /// For a body that the request will not hand out.
    void DiscardReceivedTexture();
    void retry();
    void fail(DownloadStatus status = DownloadStatus::FAILED);
    void success();

    void parseURL();
    bool cacheDownload(std::string_view bytes) const;
    bool cacheHeaderInfo() const;
    bool WriteCacheFile(const std::string& path, std::string_view bytes, std::string_view what) const;
    void fetchLocalHeaderInfo();
    void updateLocalHeaderDownload();
    void localHeaderInfoDownloadSuccess();
    /// No error: the copy is then judged without its headers.
    void localHeaderInfoDownloadFail();
    void parseDownloadTime();
    void ForgetCopy();

    std::string _dataPath;
    std::string _streamingPath;
    std::string _rawURL;
    std::string _requestURL;
    std::string _persistantHeaderInfoFilePath;
    std::string _streamingHeaderInfoFilePath;
    EDownloadAssetType _assetTypeExpected = EDownloadAssetType::NONE;
    /// That of the transfer in flight, or of the last.
    EDownloadLibrary _downloadLibraryUsed = EDownloadLibrary::ENGINE_WEBREQUEST;

    std::unique_ptr<HttpRequest> _engineWebRequest;
    std::unique_ptr<HttpRequest> _localHeaderInfoDownload_EngineWebRequest;
    std::shared_ptr<SceneBundle> _assetBundleFromEngineWebRequest;
    Ref<SceneObject> _updateObject;
    HttpHeaders _responseHeaders;
    DownloadStatus _currentStatus = DownloadStatus::NOT_DOWNLOADING;
    DownloadLocation _downloadLocation = DownloadLocation::REMOTE;
    DateTime _downloadTime;
    TimeSpan _cacheTimeout;
    int64_t _lastBytes = 0;
    float _timeoutTimer = 0;
    bool hasTriedStreamingAssets = false;
    bool _hasBeenDownloaded = false;
    bool _hasEncounteredFatalError = false;
    bool _hasPreprocessed = false;
    bool _hasCheckedForLocalHeaderInfo = false;
    bool _hasCacheTimeoutBeenSet = false;
};

/// For a file address with no cached copy, it reads that file.
class DownloadRequest_LocalOnly : public DownloadRequest {
public:
    DownloadRequest_LocalOnly() { doRemoteDownload = doCacheDownload = doCacheHeaderInfo = false; }
};

class DownloadRequest_RemoteWCaching : public DownloadRequest {
public:
    DownloadRequest_RemoteWCaching() { doLocalDownload = doLocalHeaderInfo = false; }
};

class DownloadRequest_RemoteOnly : public DownloadRequest {
public:
    DownloadRequest_RemoteOnly() { doLocalDownload = doLocalHeaderInfo = doCacheDownload = doCacheHeaderInfo = false; }
};
