/*
 * Carries out one request, from the network or a local file, and ends it in Finish. Send checks
 * the input, then either reads the file within the call or starts a transfer with the shared
 * HttpClient. While the client polls, curl's callbacks gather headers and body, until Complete,
 * EndIfOverdue or Abort calls Finish, which frees the transfer, settles the error and decodes the
 * body. A set _transfer means running and _isDone means over; either one rules out another Send.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneBundle.h"

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPackageScheme = "jar:";
constexpr std::string_view kAssetsMark = "!/assets/";
constexpr char kProtocols[] = "http,https";
constexpr std::string_view kSecureScheme = "https://";
constexpr long kMaxRedirects = 5;
/// Of all the header lines of a transfer, redirects included.
constexpr int64_t kMaxHeaderBytes = 256 * 1024;
constexpr int kOk = 200;
constexpr int kFirstErrorStatus = 400;
/// A body of unknown length counts as half received at this size.
constexpr float kTypicalBytes = 256 * 1024;

}  // namespace

// Exists only while the transfer runs, and its destructor undoes everything.
struct HttpRequest::Transfer {
    explicit Transfer(HttpRequest& owner) : owner(owner) {}

    ~Transfer() {
        // The handle must leave the multi handle before its cleanup, and the header list must last
        // as long as the handle that uses it.
        client->Remove(owner, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    int64_t Count(CURLINFO what) const {
        curl_off_t count = 0;
        curl_easy_getinfo(handle, what, &count);
        return count;
    }

    HttpRequest& owner;
    // Must stay ahead of the handle: making the first client initialises curl globally, which has
    // to come before curl_easy_init.
    std::shared_ptr<HttpClient> client = HttpClient::Shared();
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
};

std::string HttpRequest::PackagedAssetsPath() {
    const auto& roots = Engine::Current().Setup().contentRoots;
    return (roots.empty() ? "" : std::filesystem::absolute(roots.front()).string()).append(kAssetsMark);
}

std::optional<std::filesystem::path> HttpRequest::FindLocalFile(std::string_view path) {
    // Only what follows the last mark counts: "/game/data!/assets/a/b.png" looks up "a/b.png" in
    // the content.
    if (const size_t mark = path.rfind(kAssetsMark); mark != path.npos)
        return Content::FindFile(path.substr(mark + kAssetsMark.size()), "");
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable) ? std::optional<std::filesystem::path>(path)
                                                              : std::nullopt;
}

HttpRequest::HttpRequest(std::string url) : _url(std::move(url)) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Send() {
    if (_transfer || _isDone) throw InvalidOperationError("A request is sent once");
    // A C string would end at the NUL, and so name another resource.
    if (_url.find('\0') != _url.npos) return Finish("The address holds a NUL");
    if (_url.starts_with(kFileScheme) || _url.starts_with(kPackageScheme)) return ReadLocalFile();
    for (const auto& [name, value] : _requestHeaders) {
        // A line break inside a name or value would begin another header line.
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            return Finish("A request header holds a line break");
    }
    StartTransfer();
}

void HttpRequest::Abort() {
    if (_transfer) Finish("Aborted");
}

void HttpRequest::ReadLocalFile() {
    const size_t scheme = _url.find(kFileScheme);
    const auto file =
        scheme == _url.npos ? std::nullopt : FindLocalFile(std::string_view(_url).substr(scheme + kFileScheme.size()));
    if (!file) return Finish("There is no such file");
    std::error_code unreadable;
    const uintmax_t size = std::filesystem::file_size(*file, unreadable);
    // Compares signed with unsigned by value. If the size cannot be read, the attempt to read the
    // file decides.
    if (!unreadable && std::cmp_greater(size, _maxBodyBytes)) return Finish(Describe(Refusal::BodyTooLarge));
    try {
        _body = Content::ReadFile(*file);
    } catch (const ContentError& error) {
        return Finish(error.what());
    }
    _status = kOk;
    Finish({});
}

void HttpRequest::StartTransfer() {
    using Receiver = size_t (*)(char*, size_t, size_t, void*);
    // Curl's item size is 1 by definition, so the count alone is the length. The explicit pointer
    // type matters because a variadic call would not convert a lambda.
    const Receiver takeBody = [](char* bytes, size_t, size_t count, void* self) {
        return static_cast<HttpRequest*>(self)->TakeBody({bytes, count});
    };
    const Receiver takeHeader = [](char* line, size_t, size_t count, void* self) {
        return static_cast<HttpRequest*>(self)->TakeHeaderLine({line, count});
    };

    _deadline = Time::RealNow() + _deadlineSeconds;
    _transfer = std::make_unique<Transfer>(*this);
    for (const auto& [name, value] : _requestHeaders)
        _transfer->headers = curl_slist_append(_transfer->headers, (name + ": " + value).c_str());
    // Curl reads the value by the type that the option expects, so numbers need their exact type,
    // such as 1L.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_transfer->handle, option, value); };
    // An address that starts secure may only be redirected to secure ones. The scheme is compared
    // in lower case, as its case has no meaning.
    const bool isSecure = Text::ToLower(std::string_view(_url).substr(0, kSecureScheme.size())) == kSecureScheme;
    set(CURLOPT_URL, _url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Refuses a stated length beyond the cap before the body comes; TakeBody holds a body of unstated length to it.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxBodyBytes));
    // The library's defaults, said here so that no one loosens them unawares.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, ending a transfer waits for its name lookup.
    set(CURLOPT_QUICK_EXIT, 1L);
    if (!_trustedAuthorities.empty()) {
        curl_blob authorities{_trustedAuthorities.data(), _trustedAuthorities.size(), CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &authorities);
    }
    set(CURLOPT_HTTPHEADER, _transfer->headers);
    set(CURLOPT_WRITEFUNCTION, takeBody);
    set(CURLOPT_HEADERFUNCTION, takeHeader);
    // Curl keeps this address, and HttpClient gets the request back from it, so the request must
    // not move while the transfer runs.
    for (CURLoption option : {CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_PRIVATE}) set(option, this);
    // An empty body still makes a POST. The size has to be set before the copy, or curl would stop
    // at the first NUL.
    if (_requestBody) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_requestBody->size()));
        set(CURLOPT_COPYPOSTFIELDS, _requestBody->data());
    }
    _transfer->client->Add(*this, _transfer->handle);
}

// Must not throw, as an exception cannot pass through curl's C code. A body of exactly the cap is
// still accepted.
size_t HttpRequest::TakeBody(std::string_view bytes) noexcept {
    if (std::ssize(_body) + std::ssize(bytes) > _maxBodyBytes) return Refuse(Refusal::BodyTooLarge);
    try {
        _body.append(bytes);
    } catch (const std::bad_alloc&) {
        return Refuse(Refusal::OutOfMemory);
    }
    return bytes.size();
}

size_t HttpRequest::TakeHeaderLine(std::string_view line) noexcept {
    // Not reset at a redirect, so a chain of responses shares one limit.
    _headerBytes += std::ssize(line);
    if (_headerBytes > kMaxHeaderBytes) return Refuse(Refusal::HeadersTooLarge);
    try {
        // A status line opens a new response, so the headers of the redirect before it go. The
        // first colon splits a line, and one without a colon, such as the blank last one, is
        // skipped.
        if (line.starts_with("HTTP/")) {
            _responseHeaders.Clear();
        } else if (const size_t colon = line.find(':'); colon != line.npos) {
            _responseHeaders.TryAdd(Text::ToUpper(line.substr(0, colon)),
                                    std::string(Text::Trim(line.substr(colon + 1))));
        }
    } catch (const std::bad_alloc&) {
        return Refuse(Refusal::OutOfMemory);
    }
    return line.size();
}

// Curl takes a count other than the one it gave as a failure. The reason is kept because curl's
// own error would only speak of writing.
size_t HttpRequest::Refuse(Refusal refusal) noexcept {
    _refusal = refusal;
    return 0;
}

std::string HttpRequest::Describe(Refusal refusal) const {
    switch (refusal) {
        case Refusal::BodyTooLarge: return fmt::format("The body is larger than {} bytes", _maxBodyBytes);
        case Refusal::HeadersTooLarge: return fmt::format("The headers are larger than {} bytes", kMaxHeaderBytes);
        case Refusal::OutOfMemory: return "There is no memory for the response";
        case Refusal::None: break;
    }
    return {};
}

void HttpRequest::Complete(int result) {
    long status = 0;
    // Read now, since Finish frees the handle.
    curl_easy_getinfo(_transfer->handle, CURLINFO_RESPONSE_CODE, &status);
    _status = static_cast<int>(status);
    // Curl refused a stated length, which gets the same message as a body that outgrew the cap on
    // its way.
    if (result == CURLE_FILESIZE_EXCEEDED) _refusal = Refusal::BodyTooLarge;
    Finish(result == CURLE_OK ? "" : curl_easy_strerror(static_cast<CURLcode>(result)));
}

void HttpRequest::EndIfOverdue() {
    if (_transfer && Time::RealNow() >= _deadline)
        Finish(fmt::format("The transfer took longer than {:g} seconds", _deadlineSeconds));
}

void HttpRequest::Finish(std::string error) {
    // Frees the transfer first, which also takes the request off the client's list.
    _transfer.reset();
    _isDone = true;
    // The refusal replaces curl's vaguer error, and the partial body is dropped.
    if (_refusal != Refusal::None) {
        error = Describe(_refusal);
        _body = {};
    }
    // An error from the transfer goes before the status. With none, a 404 becomes "HTTP status
    // 404" and the body stays readable, but is not decoded.
    _error = error.empty() && _status >= kFirstErrorStatus ? fmt::format("HTTP status {}", _status) : std::move(error);
    if (!_error.empty()) return;
    try {
        Decode();
    } catch (const FormatError& failure) {
        _error = failure.what();
    }
}

// Plain bytes need no work here. A FormatError thrown on the way becomes the request's error in
// Finish.
void HttpRequest::Decode() {
    if (_decoding == Decoding::Texture) {
        _texture = &Texture::Create(Bitmap::Decode({reinterpret_cast<const uint8_t*>(_body.data()), _body.size()}));
    } else if (_decoding == Decoding::SceneBundle) {
        _bundle = SceneBundle::Open(_body);
        if (!_bundle) throw FormatError("The body is no scene bundle");
    }
}

float HttpRequest::Progress() const {
    if (!_transfer) return _isDone ? 1 : 0;
    const auto received = static_cast<float>(_body.size());
    const auto length = static_cast<float>(_transfer->Count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
    // Curl gives -1 for an unknown length; then 256 KiB received gives 0.5 and 768 KiB gives 0.75,
    // never quite 1. With a known length, the larger of the two as divisor keeps the result from
    // passing 1.
    return received / (length > 0 ? std::max(length, received) : received + kTypicalBytes);
}

int64_t HttpRequest::BytesMoved() const {
    return std::ssize(_body) + (_transfer ? _transfer->Count(CURLINFO_SIZE_UPLOAD_T) : 0);
}
