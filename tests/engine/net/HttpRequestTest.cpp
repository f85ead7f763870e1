#include "engine/net/HttpRequest.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "support/EngineTest.h"
#include "support/ServerThread.h"

namespace {

using httplib::DataSink;
using Response = httplib::Response;
using testing::HasSubstr;

constexpr size_t kChunk = 64 * 1024;

/// A certificate of its own for 127.0.0.1, and its key, made for these tests alone.
constexpr char kCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIURoorocuWQXwd8uADbrEtH64oTJowCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTA3MzEwMloYDzIxMjYxMjA1
MDczMTAyWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASKustQFIZqAnSNOS3SlVl5mTVUaNvFbPY9l8ndQz7sBgaqvdbgNbNY
esHQU2yfHnOQi1lgLY6sAJY3bDn4zq7Oo2QwYjAdBgNVHQ4EFgQUvOGWlXz0cSyT
EAiiAudx0Ht93iswHwYDVR0jBBgwFoAUvOGWlXz0cSyTEAiiAudx0Ht93iswDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IQCCdTyQvH1549fMe24SR8W/GgpxPQL9bLXQzRKkchTXrAIgOZEwx6RMv1ktFoFA
HHh1y1fhjSGaBitoJK/ZXPEnWac=
-----END CERTIFICATE-----
)";
constexpr char kKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgWBPAFlMZVRmnHqqk
5JBJnsB4aeplh8brKdh5qIw/1FKhRANCAASKustQFIZqAnSNOS3SlVl5mTVUaNvF
bPY9l8ndQz7sBgaqvdbgNbNYesHQU2yfHnOQi1lgLY6sAJY3bDn4zq7O
-----END PRIVATE KEY-----
)";

/// Against a real server on the loopback address, on a clock that stands still unless a test moves it.
class HttpRequestTest : public EngineTest {
protected:
    void Boot() override {
        _server.Get("/endless", [this](const auto&, Response& response) { Endless(response); });
        _server.Get("/huge", [this](const auto&, Response& response) { Huge(response); });
        _server.Get("/headers", [](const auto&, Response& response) {
            for (int i = 0; i < 3000; ++i) response.set_header(fmt::format("X-Filler-{}", i), std::string(100, 'x'));
        });
        _server.Get("/silent", [this](const auto&, Response&) { _ended.wait(); });
        _server.Get("/loop", [this](const auto&, Response& response) {
            ++_loops;
            response.set_redirect("/loop");
        });
        _server.Get(".*", [this](const auto&, Response& response) {
            ++_others;
            response.body = "hello";
        });
        _root = _serving.Start(_server);
        _clock->SetStep(0);
    }

    void TearDown() override {
        EngineTest::TearDown();
        _end.set_value();
        _serving.Stop();
    }

    void Run(HttpRequest& request) {
        request.Send();
        ASSERT_TRUE(StepUntil([&] { return usleep(200), request.IsDone(); }, 200));
    }

    std::string _root;
    std::atomic<int> _loops = 0;
    std::atomic<int> _others = 0;

private:
    void Endless(Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t, DataSink& sink) {
            const std::string chunk(kChunk, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    }

    /// States two gigabytes, and sends a little of them now and then.
    void Huge(Response& response) {
        response.set_content_provider(size_t{2} << 30, "text/plain", [this](size_t, size_t, DataSink& sink) {
            return sink.write("x", 1) && _ended.wait_for(std::chrono::milliseconds(10)) == std::future_status::timeout;
        });
    }

    httplib::Server _server;
    ServerThread _serving;
    std::promise<void> _end;
    std::shared_future<void> _ended = _end.get_future();
};

TEST_F(HttpRequestTest, ABodyBeyondItsCapEndsTheTransferAsAFailure) {
    constexpr int64_t kCap = 1 << 20;
    const std::string overCap = "The body is larger than 1048576 bytes";
    const std::filesystem::path file = DataPath() / "big.txt";
    std::ofstream(file) << std::string(kCap + 1, 'x');
    for (const std::string& url : {_root + "endless", _root + "huge", "file://" + file.string()}) {
        SCOPED_TRACE(url);
        HttpRequest request(url);
        request.SetMaxBodyBytes(kCap);
        Run(request);
        EXPECT_EQ(request.Error(), overCap);
        EXPECT_EQ(request.Body(), "");
    }
    HttpRequest headers(_root + "headers");
    Run(headers);
    EXPECT_EQ(headers.Error(), "The headers are larger than 262144 bytes");
    EXPECT_LT(headers.ResponseHeaders().size(), 2500u);

    HttpRequest fits(_root + "small");
    fits.SetMaxBodyBytes(5);
    Run(fits);
    EXPECT_EQ(fits.Error(), "");
    EXPECT_EQ(fits.Body(), "hello");
}

TEST_F(HttpRequestTest, ATransferEndsAtItsDeadlineWhetherOrNotBytesFlow) {
    for (const char* path : {"silent", "endless"}) {
        HttpRequest request(_root + path);
        request.SetMaxBodyBytes(int64_t{1} << 40);
        request.SetDeadline(5);
        request.Send();
        Step(3);
        EXPECT_FALSE(request.IsDone()) << path;
        _clock->Skip(5);
        Step();
        EXPECT_EQ(request.Error(), "The transfer took longer than 5 seconds") << path;
    }
}

TEST_F(HttpRequestTest, RedirectsAreBoundedAndNeverLeaveHttps) {
    HttpRequest loop(_root + "loop");
    Run(loop);
    EXPECT_THAT(loop.Error(), HasSubstr("redirect"));
    EXPECT_EQ(_loops, 6);

    std::ofstream(DataPath() / "certificate.pem") << kCertificate;
    std::ofstream(DataPath() / "key.pem") << kKey;
    httplib::SSLServer secure((DataPath() / "certificate.pem").c_str(), (DataPath() / "key.pem").c_str());
    // The client keeps its connections open, which would hold up the server's end.
    secure.set_keep_alive_max_count(1);
    secure.Get("/hello", [](const auto&, Response& response) { response.body = "secure"; });
    secure.Get("/up", [](const auto&, Response& response) { response.set_redirect("/hello"); });
    secure.Get("/down", [this](const auto&, Response& response) { response.set_redirect(_root + "small"); });
    const std::string root = fmt::format("https://127.0.0.1:{}/", secure.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { secure.listen_after_bind(); });
    for (const auto& [path, body] : {std::pair{"up", "secure"}, std::pair{"down", ""}}) {
        HttpRequest request(root + path);
        request.SetTrustedAuthorities(kCertificate);
        Run(request);
        EXPECT_EQ(request.Body(), body);
        EXPECT_EQ(request.Error().empty(), *body != '\0') << request.Error();
    }
    secure.stop();
    EXPECT_EQ(_others, 0);
}

TEST_F(HttpRequestTest, AnAddressWithANulIsRefusedUnsent) {
    for (const std::string& url : {_root + "a" + '\0' + "b", "file://" + DataPath().string() + '\0' + "x"}) {
        HttpRequest request(url);
        Run(request);
        EXPECT_EQ(request.Error(), "The address holds a NUL");
    }
    EXPECT_EQ(_others, 0);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
/// The sanitizers reserve more address space than the limit leaves.
TEST_F(HttpRequestTest, MemoryRunningOutMidTransferEndsItAsAFailure) {
    HttpRequest warmUp(_root + "small");
    Run(warmUp);
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const rlimit tight{static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + (96 << 20)), limit.rlim_max};
    setrlimit(RLIMIT_AS, &tight);
    HttpRequest request(_root + "endless");
    request.SetMaxBodyBytes(int64_t{1} << 40);
    request.Send();
    const bool isDone = StepUntil([&] { return usleep(200), request.IsDone(); }, 200);
    setrlimit(RLIMIT_AS, &limit);
    ASSERT_TRUE(isDone);
    EXPECT_EQ(request.Error(), "There is no memory for the response");
    EXPECT_EQ(request.Body(), "");
}
#endif

}  // namespace
