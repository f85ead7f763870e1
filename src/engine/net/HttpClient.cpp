/*
 * Moves all running transfers through one curl multi handle, once a frame. Shared puts the client
 * into the engine and subscribes Poll; requests then come through Add and go through Remove. Poll
 * lets curl work, completes what has ended and last ends what is overdue.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>

#include <curl/curl.h>

#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"

std::shared_ptr<HttpClient> HttpClient::Shared() {
    if (const auto* existing = Engine::Find<std::shared_ptr<HttpClient>>()) return *existing;
    const auto& client = Engine::Current().Add<std::shared_ptr<HttpClient>>(std::make_shared<HttpClient>());
    Engine::Current().On(FramePhase::Input).Subscribe(client.get(), &HttpClient::Poll);
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

// Each Transfer shares ownership of the client, so no handle is left in the multi handle by now.
HttpClient::~HttpClient() {
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpClient::Add(HttpRequest& request, void* transfer) {
    _running.push_back(&request);
    curl_multi_add_handle(_multi, transfer);
}

void HttpClient::Remove(HttpRequest& request, void* transfer) {
    std::erase(_running, &request);
    curl_multi_remove_handle(_multi, transfer);
}

/// A request that ends leaves the list, so the deadlines are checked over a copy of it.
void HttpClient::Poll() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        HttpRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // Completing removes the handle, after which curl's message is no longer valid, so it must
        // not be read again.
        request->Complete(message->data.result);
    }
    for (HttpRequest* request : std::vector(_running)) request->EndIfOverdue();
}
