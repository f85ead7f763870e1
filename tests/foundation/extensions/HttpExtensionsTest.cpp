/*
 * Posts forms to a local echo server on its own thread and checks the encoded body that comes
 * back, stepping the engine until each request is done.
 */
#include "foundation/extensions/HttpExtensions.h"

#include <thread>

#include <httplib.h>

#include "support/EngineTest.h"

namespace {

using HttpExtensionsTest = EngineTest;

TEST_F(HttpExtensionsTest, AFormIsPostedEscapedAndInOrder) {
    httplib::Server server;
    server.set_keep_alive_max_count(1);
    server.Post("/", [](const httplib::Request& in, httplib::Response& out) { out.body = "got " + in.body; });
    // Binding before the thread starts makes the port known for the URL.
    const std::string url = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });
    const auto post = [&](const OrderedMap<std::string, std::string>& fields) {
        const auto request = Extensions::HttpPost(url, fields);
        request->Send();
        for (; !request->IsDone(); Step()) std::this_thread::yield();
        return request->Error() + request->Body();
    };
    EXPECT_EQ(post({{"z", "a&b"}, {"a b", "1"}}), "got z=a%26b&a+b=1");
    EXPECT_EQ(post({}), "got ");
    // Needed before the scope ends: the jthread joins in its destructor, and the listening call
    // returns only once the server stops.
    server.stop();
}

}  // namespace
