#include "services/net/DownloadRequest.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "foundation/text/UrlEscape.h"

namespace {

constexpr char kLogTag[] = "[DownloadRequest] ";

template <class Escape>
std::string JoinFields(std::span<const FormDataEntry> fields, Escape escape) {
    std::vector<std::string> pairs;
    for (const FormDataEntry& field : fields) pairs.push_back(escape(field.key) + '=' + escape(field.value));
    return Text::Join(pairs, "&");
}

}  // namespace

void Describe(EnumBuilder<DownloadStatus>& type) {
    type.Values({"NOT_DOWNLOADING", "DOWNLOADING", "FAILED", "SUCCEEDED", "ERROR"});
}
void Describe(EnumBuilder<DownloadLocation>& type) { type.Values({"REMOTE", "LOCAL_PERSISTANT", "LOCAL_STREAMING"}); }
void Describe(EnumBuilder<EDownloadLibrary>& type) { type.Values({"ENGINE_WWW", "PLUGIN_WEB", "ENGINE_WEBREQUEST"}); }
void Describe(EnumBuilder<EDownloadAssetType>& type) { type.Values({"NONE", "TEXT", "TEXTURE", "ASSET_BUNDLE"}); }

DownloadRequest::DownloadRequest() : _streamingPath(HttpRequest::PackagedAssetsPath()) {
    dataPath(std::filesystem::current_path() / Engine::Current().DataPath());
}

void DownloadRequest::requestUrl(const std::string& url) {
    if (std::exchange(_rawURL, url) != url) parseURL();
}

void DownloadRequest::dataPath(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    if (std::exchange(_dataPath, folder) != folder) parseURL();
}

void DownloadRequest::SetAssetType(EDownloadAssetType type) {
    ::Log::Info("{}Asset type expected: {}", kLogTag, EnumName(type));
    _assetTypeExpected = type;
}

void DownloadRequest::_pOnResult(std::function<void()> action) {
    for (auto* event : {&onSuccessCallBack, &onFailCallback})
        event->Subscribe([action](DownloadRequest&) { action(); });
}

void DownloadRequest::UnsubscribeFromResult(const std::function<void()>&) {
    throw NotSupportedError("Unsubscribing from a download's result is not implemented");
}

std::optional<std::string> DownloadRequest::_pResponseString() const {
    if (!_pHasResponse()) return std::nullopt;
    return _engineWebRequest->IsDone() && _engineWebRequest->Error().empty() ? _engineWebRequest->Body() : "";
}

std::optional<std::string> DownloadRequest::_pErrorString() const {
    if (HasTimedOut()) return "Download request timed out";
    if (!_pHasResponse() || _engineWebRequest->Error().empty()) return std::nullopt;
    return _engineWebRequest->Error();
}

std::string DownloadRequest::_pRequestURLWithFormData() const {
    return formData.empty() ? _requestURL : _requestURL + '?' + JoinFields(formData, std::identity());
}

std::string DownloadRequest::FindFormData(std::string_view key, std::string defaultValue) const {
    const auto found = std::ranges::find(formData, key, &FormDataEntry::key);
    return found == formData.end() ? defaultValue : found->value;
}

int DownloadRequest::parseResponseCode(std::string_view statusLine) const {
    const std::vector<std::string> pieces = Text::Split(statusLine, ' ');
    if (pieces.size() < 3) {
        Log("invalid response status: {}", statusLine);
        return 0;
    }
    const std::optional<int> code = NumberText::ParseInt(pieces[1]);
    if (!code) Log("invalid response code: {}", pieces[1]);
    return code.value_or(0);
}

std::unique_ptr<HttpRequest> DownloadRequest::CreateEngineWebRequest(std::string url,
                                                                     std::span<const FormDataEntry> formData,
                                                                     const std::string& postData,
                                                                     const std::string& postDataContentType) {
    auto request = std::make_unique<HttpRequest>(std::move(url));
    if (!formData.empty()) {
        request->SetBody(JoinFields(formData, UrlEscape));
    } else if (!postData.empty()) {
        request->SetBody(postData);
        if (!postDataContentType.empty()) request->SetHeader("Content-Type", postDataContentType);
    }
    return request;
}

void DownloadRequest::SendEngineWebRequest(HttpRequest& request, EDownloadAssetType assetTypeExpected,
                                           bool cacheDownload, const HttpHeaders& requestHeaders) {
    for (const auto& [name, value] : requestHeaders) request.SetHeader(name, value);
    CreateDownloadHandler(request, assetTypeExpected, cacheDownload);
    request.Send();
}

std::unique_ptr<HttpRequest> DownloadRequest::CreateAndSendEngineWebRequest(
    std::string url, EDownloadAssetType assetTypeExpected, bool cacheDownload, std::span<const FormDataEntry> formData,
    const std::string& postData, const std::string& postDataContentType, const HttpHeaders& requestHeaders) {
    auto request = CreateEngineWebRequest(std::move(url), formData, postData, postDataContentType);
    SendEngineWebRequest(*request, assetTypeExpected, cacheDownload, requestHeaders);
    return request;
}

void DownloadRequest::CreateDownloadHandler(HttpRequest& request, EDownloadAssetType assetTypeExpected,
                                            bool cacheDownload) {
    using enum HttpRequest::Decoding;
    const bool isBundle = assetTypeExpected == EDownloadAssetType::ASSET_BUNDLE && !cacheDownload;
    request.SetDecoding(isBundle ? SceneBundle : assetTypeExpected == EDownloadAssetType::TEXTURE ? Texture : Bytes);
}

void DownloadRequest::CreateDownloadHandler() {
    if (_downloadLibrary != EDownloadLibrary::ENGINE_WEBREQUEST) {
        return ::Log::Error("{}Download library '{}' does not use download handlers", kLogTag,
                            EnumName(_downloadLibrary));
    }
    if (!_engineWebRequest) return ::Log::Error("{}_engineWebRequest is null", kLogTag);
    CreateDownloadHandler(*_engineWebRequest, _assetTypeExpected, doCacheDownload);
}
