/*
 * Carries a download request from the choice of source to its success or failure. download() picks
 * a local file, the packaged copy or the remote address, and the start methods create the transfer
 * together with an update object whose Update() polls it frame by frame. A finished transfer is
 * checked and cached before post-processing. Stalls, errors and refused content go through
 * RetryOrFail(), which repeats the transfer until the attempts run out. Between frames the state
 * lives in _engineWebRequest, _downloadLocation and _currentStatus.
 */
#include "app/startup/UpdateForwarder.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneBundle.h"
#include "engine/scene/SceneObject.h"
#include "foundation/misc/FileHelper.h"
#include "services/net/DownloadRequest.h"

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kPartialContent = 206;
/// The size of the picture that some servers send in place of an error.
constexpr int kErrorTextureSide = 8;

}  // namespace

// The flag is set before download() is called again, since download() would otherwise turn
// straight back to preProcessRequest().
void DownloadRequest::onPreProcessComplete() {
    _hasPreprocessed = true;
    download();
}

bool DownloadRequest::NamesLocalFile() const {
    return !doRemoteDownload && _requestURL.starts_with(kFileScheme) && Exists(_requestURL.substr(kFileScheme.size()));
}

// Starts a fresh count of attempts and chooses the source. With no local copy the packaged one is
// tried first; when that fails, fail() sets hasTriedStreamingAssets and calls back here, and the
// remote branch is then reached if doRemoteDownload allows it.
void DownloadRequest::download() {
    if (!_hasPreprocessed) return preProcessRequest();
    numAttempts = 0;
    Log("Starting download...");
    const bool hasCopy = hasLocalFile() || NamesLocalFile();
    if (doLocalDownload && (hasCopy || !hasTriedStreamingAssets)) {
        Log("Downloading local file{}", hasCopy ? "." : " from streaming assets");
        return StartLocalTransfer();
    }
    if (!doRemoteDownload) {
        // With remote downloads off, REMOTE must not stay as the location, because a later retry()
        // would start a remote transfer on the strength of it.
        if (_downloadLocation == DownloadLocation::REMOTE) _downloadLocation = DownloadLocation::LOCAL_PERSISTANT;
        Log("Unable to download local file.");
        return fail();
    }
    if (doLocalDownload) {
        Log("File locations [{}] and [{}] were checked for existing asset and none were found.", localFilePath,
            streamingFilePath);
        Log("No local copy of asset [{}] exists. Starting download from [{}]", requestName, _requestURL);
    } else {
        Log("Forcing new download from [{}]", _requestURL);
    }
    StartRemoteTransfer();
}

/// False for a back end that cannot transfer. The next frame then finds no transfer, and fails the request.
bool DownloadRequest::BeginTransfer(DownloadLocation location) {
    // Each attempt gets its own stall time, and dropping the old transfer and bundle keeps it from
    // being judged by the results of the last one.
    _lastBytes = 0;
    _timeoutTimer = 0;
    _currentStatus = DownloadStatus::DOWNLOADING;
    _downloadLocation = location;
    _engineWebRequest = nullptr;
    _assetBundleFromEngineWebRequest = nullptr;
    EnsureUpdateObject();
    _downloadLibraryUsed = _downloadLibrary;
    if (_downloadLibraryUsed == EDownloadLibrary::ENGINE_WEBREQUEST) return true;
    ::Log::Error("[DownloadRequest] Download library '{}' is not supported", EnumName(_downloadLibrary));
    return false;
}

// Prefers localFilePath, then a file named by the request URL, then the packaged copy. The choice
// is made anew on a retry, so a local file that has appeared since is picked up.
void DownloadRequest::StartLocalTransfer() {
    const bool isPackaged = !hasLocalFile() && !NamesLocalFile();
    if (!BeginTransfer(isPackaged ? DownloadLocation::LOCAL_STREAMING : DownloadLocation::LOCAL_PERSISTANT)) return;
    std::string url = hasLocalFile() ? FileHelper::AddLocalFileUrlScheme(localFilePath) : _requestURL;
    if (isPackaged) url = "jar:" + FileHelper::AddLocalFileUrlScheme(streamingFilePath);
    Log("Downloading from Local file path [{}]", url);
    _engineWebRequest = SendBounded(CreateEngineWebRequest(url, {}, {}, {}), _assetTypeExpected, doCacheDownload);
}

void DownloadRequest::StartRemoteTransfer() {
    if (!BeginTransfer(DownloadLocation::REMOTE)) return;
    _engineWebRequest = SendBounded(CreateEngineWebRequest(_requestURL, formData, _postData, "application/json"),
                                    _assetTypeExpected, doCacheDownload, formHeaders);
    Log("Request sent [{}]", _requestURL);
}

// Local and remote transfers both come through here, so that the size limit and the deadline are
// in place before the request is sent.
std::unique_ptr<HttpRequest> DownloadRequest::SendBounded(std::unique_ptr<HttpRequest> request,
                                                          EDownloadAssetType assetType, bool cacheDownload,
                                                          const HttpHeaders& requestHeaders) const {
    request->SetMaxBodyBytes(_maxDownloadBytes);
    request->SetDeadline(_requestDeadline);
    SendEngineWebRequest(*request, assetType, cacheDownload, requestHeaders);
    return request;
}

// Retries reuse the object. Its callback holds a shared pointer that keeps the request alive while
// the object exists, even if the caller has let go. The request must itself be owned by a shared
// pointer, or shared_from_this() throws.
void DownloadRequest::EnsureUpdateObject() {
    if (!_updateObject) {
        _updateObject = &SceneObject::Create({});
        _updateObject->AddComponent<UpdateForwarder>().OnUpdateFunction = [self = shared_from_this()] {
            self->Update();
        };
    }
    _updateObject->SetName("Download [" + fileName + "]");
}

void DownloadRequest::RemoveUpdateObject() { DestroyNow(_updateObject); }

void DownloadRequest::Update() {
    if (doVerboseDebug) {
        Log("Updating [{}] download using [{}]. Current status [{}]", EnumName(_downloadLocation),
            EnumName(_downloadLibraryUsed), EnumName(_currentStatus));
    }
    if (_localHeaderInfoDownload_EngineWebRequest) return updateLocalHeaderDownload();
    if (_currentStatus != DownloadStatus::DOWNLOADING) return;
    AdvanceTransfer();
    _pOnUpdateDownload.Raise();
}

/// By bytes, as a fraction of a very long body may stand still while they flow.
void DownloadRequest::TrackProgress(const HttpRequest& transfer) {
    const bool hasStalled =
        std::exchange(_lastBytes, transfer.BytesMoved()) == transfer.BytesMoved() && !transfer.IsDone();
    // Still frames add up and one moved byte clears them: at 0.5 seconds a frame, four still
    // frames give 2.0, and the next byte brings it back to 0. Unscaled time keeps the count
    // running while game time is slowed or stopped.
    _timeoutTimer = hasStalled ? _timeoutTimer + Time::UnscaledDelta() : 0;
    if (!doVerboseDebug) return;
    hasStalled ? Log("Updating timeout [{}/{}]", std::floor(_timeoutTimer * 10) / 10, _requestTimeout)
               : Log("Updating progress [{}%]", static_cast<int>(transfer.Progress() * 100));
}

void DownloadRequest::AdvanceTransfer() {
    if (!_engineWebRequest) {
        Log("Download became null.");
        return fail();
    }
    TrackProgress(*_engineWebRequest);
    if (HasTimedOut()) return RetryOrFail(fmt::format("Timed out after [{}] seconds.", _requestTimeout));
    // The error is looked at before completion, so that a transfer which ended with one is not
    // taken for a finished download.
    if (!_engineWebRequest->Error().empty()) return RetryOrFail("Error [" + _engineWebRequest->Error() + "]");
    if (_engineWebRequest->IsDone()) CompleteTransfer();
}

/// Whatever is refused is refused before it can be cached.
void DownloadRequest::CompleteTransfer() {
    // A retry replaces _engineWebRequest, so neither this reference nor the texture may be used
    // after refuse() or RetryOrFail(). That is why those calls are returned from at once.
    const HttpRequest& transfer = *_engineWebRequest;
    _hasBeenDownloaded = true;
    Log("Download complete. Response code [{}]", transfer.Status());
    processResponseHeaders(transfer);
    const Texture* texture = transfer.ReceivedTexture();
    const auto refuse = [this](std::string_view reason) {
        // The texture goes first, because a retry drops the transfer through which it is reached.
        DiscardReceivedTexture();
        RetryOrFail(reason);
    };
    if (transfer.Status() == kPartialContent) return refuse("Download had response code 206 ( partial content )");
    if (doFail8x8Textures && texture && texture->Width() == kErrorTextureSide &&
        texture->Height() == kErrorTextureSide) {
        return refuse("Download had 8x8 pixel texture. Assuming failed/corrupt download.");
    }
    if (_assetTypeExpected == EDownloadAssetType::ASSET_BUNDLE) {
        _assetBundleFromEngineWebRequest =
            transfer.ReceivedBundle() ? transfer.ReceivedBundle() : SceneBundle::Open(transfer.Body());
        if (!_assetBundleFromEngineWebRequest) return RetryOrFail("Download is no asset bundle.");
    }
    // The headers are stored only if the body was. A failed write is marked fatal and goes to
    // fail() directly, where refused content would get another attempt.
    if (!cacheDownload(transfer.Body()) || !cacheHeaderInfo()) {
        _hasEncounteredFatalError = true;
        return fail(DownloadStatus::ERROR);
    }
    _currentStatus = DownloadStatus::SUCCEEDED;
    postProcessResponse();
}

// Spends from the same attempts as transfer errors do, since retry() raises numAttempts and does
// not start it afresh.
void DownloadRequest::FailedExternalVarification() { RetryOrFail("Download has failed external verification."); }

void DownloadRequest::DiscardReceivedTexture() {
    if (_engineWebRequest) DestroyNow(_engineWebRequest->ReceivedTexture());
}

// maxAttempts counts retries and not the first try: with 3, numAttempts runs through 0, 1 and 2,
// and the fourth failed transfer reaches fail().
void DownloadRequest::RetryOrFail(std::string_view reason) {
    Log("{}", reason);
    numAttempts < maxAttempts ? retry() : fail();
}

void DownloadRequest::retry() {
    Log("Retrying download...");
    ++numAttempts;
    // Going through download() here would set numAttempts back to 0, and a lasting error would be
    // retried without end.
    _downloadLocation == DownloadLocation::REMOTE ? StartRemoteTransfer() : StartLocalTransfer();
}

void DownloadRequest::fail(DownloadStatus status) {
    _currentStatus = status;
    // The first failure of the packaged copy is not reported. The exchange sets the flag, so
    // download() moves on to another source, and a second failure falls through to the callback.
    if (_downloadLocation == DownloadLocation::LOCAL_STREAMING && !std::exchange(hasTriedStreamingAssets, true))
        return download();
    Log("Request failed [{}]", _pErrorString().value_or(""));
    if (_engineWebRequest) _engineWebRequest->Abort();
    // Removed before the callback, so that a handler which starts the request again does not lose
    // its new update object.
    RemoveUpdateObject();
    onFailCallback.Raise(*this);
}

// Accepts a remote copy without an age check. A local one may first need its header information,
// and if it then proves out of date the search goes on through download().
void DownloadRequest::success() {
    const bool isLocal = _downloadLocation != DownloadLocation::REMOTE;
    if (isLocal && doLocalHeaderInfo && !_hasCheckedForLocalHeaderInfo) return fetchLocalHeaderInfo();
    parseDownloadTime();
    if (!isLocal || !doUseCacheTimeout || _pIsCacheInDate()) {
        RemoveUpdateObject();
        return onSuccessCallBack.Raise(*this);
    }
    hasTriedStreamingAssets = _downloadLocation == DownloadLocation::LOCAL_STREAMING;
    if (hasTriedStreamingAssets) {
        Log("Streaming assets copy was out of date. Checking persistant location");
    } else {
        Log("Locally cached copy was out of date. Downloading remotely");
        // Without this, download() would find the same stale file and choose it again.
        doLocalDownload = doLocalHeaderInfo = false;
    }
    DiscardReceivedTexture();
    ForgetCopy();
    download();
}

void DownloadRequest::ForgetCopy() { _hasCacheTimeoutBeenSet = _hasBeenDownloaded = _hasEncounteredFatalError = false; }

void DownloadRequest::ClearDownload() {
    RemoveUpdateObject();
    ForgetCopy();
    _localHeaderInfoDownload_EngineWebRequest = nullptr;
    _hasPreprocessed = hasTriedStreamingAssets = _hasCheckedForLocalHeaderInfo = false;
}
