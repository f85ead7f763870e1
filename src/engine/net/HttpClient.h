#pragma once

#include <memory>

/// Moves the transfers on. Requests share it, so that one may outlast the engine.
class HttpClient {
public:
    /// Made at the first request.
    static std::shared_ptr<HttpClient> Shared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Add(void* transfer);
    void Remove(void* transfer);

private:
    void Poll();

    void* _multi;
};
