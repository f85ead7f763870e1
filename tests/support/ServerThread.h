#pragma once

#include <cstdlib>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

/// Serves a cpp-httplib server on the loopback address from a thread of its own, until `Stop` or the end of its life.
class ServerThread {
public:
    ServerThread() = default;
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;
    ~ServerThread() { Stop(); }

    /// Starts `server` on a free port and answers the address that reaches it, "http://127.0.0.1:PORT/". Requests to
    /// the loopback address bypass any proxy of the environment.
    std::string Start(httplib::Server& server) {
        const int port = server.bind_to_any_port("127.0.0.1");
        _server = &server;
        _thread = std::thread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        setenv("no_proxy", "*", 1);
        return fmt::format("http://127.0.0.1:{}/", port);
    }

    /// Handlers that wait for the test must be released first, or the join waits for them.
    void Stop() {
        if (!_server) return;
        _server->stop();
        _thread.join();
        _server = nullptr;
    }

private:
    httplib::Server* _server = nullptr;
    std::thread _thread;
};
