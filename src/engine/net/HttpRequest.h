#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

class SceneBundle;
class Texture;

using HttpHeaders = OrderedMap<std::string, std::string>;

/// One transfer, which the engine moves on at the start of each frame and never waits for. It takes http and https
/// addresses, "file://" ones, and "jar:file://...!/assets/" ones for files of the content. Destroying it ends the
/// transfer. A body beyond its cap, or a transfer past its deadline, ends it as a failure.
class HttpRequest {
public:
    enum class Decoding { Bytes, Texture, SceneBundle };

    static constexpr int64_t kDefaultMaxBodyBytes = int64_t{64} << 20;
    /// Seconds.
    static constexpr double kDefaultDeadline = 120;

    /// The folder whose files the "jar:" addresses name, ending in "!/assets/".
    static std::string PackagedAssetsPath();
    /// The file behind a plain or a packaged path, if it exists.
    static std::optional<std::filesystem::path> FindLocalFile(std::string_view path);

    explicit HttpRequest(std::string url);
    ~HttpRequest();

    /// Makes it a POST.
    void SetBody(std::string body) { _requestBody = std::move(body); }
    void SetHeader(std::string name, std::string value) { _requestHeaders.Set(std::move(name), std::move(value)); }
    /// A body that cannot be decoded is an error.
    void SetDecoding(Decoding decoding) { _decoding = decoding; }
    Decoding GetDecoding() const { return _decoding; }
    /// Also holds for a local file.
    void SetMaxBodyBytes(int64_t bytes) { _maxBodyBytes = bytes; }
    /// Seconds of the engine's real time from `Send`, redirects and all.
    void SetDeadline(double seconds) { _deadlineSeconds = seconds; }
    /// The certificates, as PEM text, of the only authorities to trust in place of the system's.
    void SetTrustedAuthorities(std::string pem) { _trustedAuthorities = std::move(pem); }
    void Send();
    /// Ends a transfer that is still running, as a failure.
    void Abort();

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _isDone; }
    /// Empty unless it has failed. A status of 400 or more is a failure.
    const std::string& Error() const { return _error; }
    int Status() const { return _status; }

    /// From 0 to 1. Without a known length it still rises with the bytes.
    float Progress() const;
    /// Both ways.
    int64_t BytesMoved() const;

    /// Those of the last response, when there were redirects. The names are in upper case.
    const HttpHeaders& ResponseHeaders() const { return _responseHeaders; }
    const std::string& Body() const { return _body; }
    /// The texture lives on after the request; whoever takes it destroys it.
    Texture* ReceivedTexture() const { return _texture; }
    const std::shared_ptr<SceneBundle>& ReceivedBundle() const { return _bundle; }

private:
    friend class HttpClient;
    struct Transfer;

    void StartTransfer();
    void ReadLocalFile();
    /// Why a callback of libcurl ended the transfer.
    enum class Refusal { None, BodyTooLarge, HeadersTooLarge, OutOfMemory };

    /// The callbacks of libcurl. Either gives 0 to end the transfer.
    size_t TakeBody(std::string_view bytes) noexcept;
    size_t TakeHeaderLine(std::string_view line) noexcept;
    size_t Refuse(Refusal refusal) noexcept;
    std::string Describe(Refusal refusal) const;
    void Complete(int result);
    void EndIfOverdue();
    void Finish(std::string error);
    void Decode();

    std::string _url;
    std::optional<std::string> _requestBody;
    HttpHeaders _requestHeaders;
    Decoding _decoding = Decoding::Bytes;
    int64_t _maxBodyBytes = kDefaultMaxBodyBytes;
    double _deadlineSeconds = kDefaultDeadline;
    std::string _trustedAuthorities;
    /// By the engine's real time.
    double _deadline = 0;
    int64_t _headerBytes = 0;
    Refusal _refusal = Refusal::None;
    std::unique_ptr<Transfer> _transfer;

    bool _isDone = false;
    int _status = 0;
    std::string _error;
    HttpHeaders _responseHeaders;
    std::string _body;
    Ref<Texture> _texture;
    std::shared_ptr<SceneBundle> _bundle;
};
