#pragma once

#include <memory>
#include <vector>

class HttpRequest;

/// Moves the transfers on. Requests share it, so that one may outlast the engine.
class HttpClient {
public:
    /// Made at the first request.
    static std::shared_ptr<HttpClient> Shared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The request stays until it is removed, and is removed before it is destroyed.
    void Add(HttpRequest& request, void* transfer);
    void Remove(HttpRequest& request, void* transfer);

private:
    void Poll();

    void* _multi;
    std::vector<HttpRequest*> _running;
};
