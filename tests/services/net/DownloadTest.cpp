/*
 * Checks download requests and what is built on them (the queue, server time, the analytics post,
 * loading a scene bundle) with real HTTP traffic. The server answers on threads of its own: Answer
 * sets the reply and Received returns what was asked, both under one mutex. The test thread steps
 * the engine through Await and Fetch until a condition holds, and moves engine time by Skip or
 * SetStep, so expiry and timeouts follow from set numbers and not from the speed of the machine.
 * Handlers that hang wait on a shared future, which TearDown fulfils before it stops the server.
 */
#include <atomic>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "app/AppFrame.h"
#include "app/lifecycle/NetworkTime.h"
#include "app/scenes/SceneLoader.h"
#include "engine/content/Content.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "foundation/misc/FileHelper.h"
#include "services/analytics/UserTrackingFacade.h"
#include "services/analytics/inactive/AnalyticsSystem_Internal.h"
#include "services/net/DownloadCache.h"
#include "services/net/DownloadRequest.h"
#include "services/net/FormDataEncryption.h"
#include "services/net/GlobalDownloadQueue.h"
#include "services/net/InternetTime.h"
#include "services/net/NetServices.h"
#include "support/EngineTest.h"
#include "support/ServerThread.h"

namespace {

using KorviEngine::InternetTime;
using Request = std::shared_ptr<DownloadRequest>;
using Response = httplib::Response;
using testing::ElementsAre;

// The name matches the level the scene loader test asks for, and the object is what that test
// looks for at its end.
constexpr char kBundle[] = R"({"bundle": 1, "name": "Extra", "scene": {"objects": [{"name": "Bundled"}]}})";

/// Against a real server on the loopback address. The engine's clock stands still while a test waits for it.
class DownloadTest : public EngineTest {
protected:
    void Boot() override {
        // Requests get status 200 and hello unless _answer changes that. It runs under the lock,
        // so it must not call Answer or Received, which take the same mutex. A content provider it
        // sets runs later, when the lock has been released.
        const auto answer = [this](const httplib::Request& request, Response& response) {
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
            response.status = 200;
            response.body = "hello";
            if (_answer) _answer(response);
        };
        // The server takes the first pattern that matches, so the special paths have to come
        // before the .* patterns. They also bypass answer, so Received does not list them.
        _server.Get("/drip", [this](const auto&, Response& response) { Drip(response); });
        _server.Get("/endless", [](const auto&, Response& response) { Endless(response); });
        _server.Get("/echo.*", [](const httplib::Request& request, Response& response) {
            response.headers = {{"Date", Time::UtcDate().ToString(DateTime::kHttpPattern)},
                                {"Cache-Control", "max-age=60"}};
            // The echoed target lets a test tell which address a copy belongs to; the headers keep
            // that copy fresh for 60 seconds.
            response.body = request.target;
        });
        _server.Get("/stall", [this](const auto&, Response&) { _ended.wait(); }).Get(".*", answer).Post(".*", answer);
        // The address is known once the server runs, and the settings written next contain it.
        _root = _serving.Start(_server);
        WriteContent("settings/Online.json",
                     fmt::format(R"({{"timeServer": "{0}time", "analyticsEndpoint": "{0}post"}})", _root));
        RegisterAppTypes();
        RegisterNetTypes();
        // From here a frame takes no engine time; time passes when a test skips it or sets another
        // step.
        _clock->SetStep(0);
    }

    void TearDown() override {
        EngineTest::TearDown();
        // Handlers may still be blocked on _ended. They have to be released before the server is
        // stopped, since they could not return otherwise.
        _end.set_value();
        _serving.Stop();
    }

    void Answer(std::function<void(Response&)> answer) {
        const std::scoped_lock lock(_mutex);
        _answer = std::move(answer);
    }

    // Returns a copy, as server threads may add requests while the caller reads.
    std::vector<httplib::Request> Received() {
        const std::scoped_lock lock(_mutex);
        return _requests;
    }

    // Sleeps 200 microseconds of real time before each check, so that the server gets to work
    // while the engine clock stands still. A failed assertion leaves this function but not the
    // test that called it.
    void Await(const std::function<bool()>& condition) {
        ASSERT_TRUE(StepUntil([&] { return usleep(200), condition(); }, 2000));
    }

    template <class Kind = DownloadRequest>
    Request RequestFor(const std::string& path) {
        const auto request = std::make_shared<Kind>();
        request->requestUrl(_root + path);
        return request;
    }

    // Sends the request, waits for its result and steps three more frames to see that the result
    // was reported exactly once. The counter is shared because the request, with the callback it
    // was given, can outlive this call.
    Request Fetch(Request request) {
        const auto ends = std::make_shared<int>(0);
        request->_pOnResult([ends] { ++*ends; });
        request->Send();
        Await([&] { return *ends > 0; });
        Step(3);
        EXPECT_EQ(*ends, 1);
        return request;
    }

    static constexpr size_t kDripLength = 4;
    // 1048576 bytes, the number the error message is expected to name.
    static constexpr int64_t kCap = 1 << 20;

    /// Either takes the place of a body already set.
    static void Endless(Response& response) {
        response.body.clear();
        // Chunked encoding needs no length up front. The write fails once the client has hung up,
        // and that ends the transfer.
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string chunk(64 * 1024, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    }

    /// Sends the status line and the headers, and then nothing.
    void Stall(Response& response) {
        response.body.clear();
        // Blocks until TearDown, then returns false to break off the transfer.
        response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink&) {
            _ended.wait();
            return false;
        });
    }

    std::string _root;
    /// How many bytes of "/drip" may have been sent.
    std::atomic<size_t> _dripped = 0;

private:
    /// A body of no stated length.
    void Drip(Response& response) {
        response.set_chunked_content_provider("text/plain", [this](size_t sent, httplib::DataSink& sink) {
            // Here sent is the number of bytes written so far. With _dripped at 2, two calls write
            // a byte each, and later ones wait a millisecond and return true to be called again.
            // Once TearDown has fulfilled _ended they return false, which ends the transfer.
            if (sent < _dripped) return sink.write("x", 1);
            if (sent == kDripLength) sink.done();
            return _ended.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout;
        });
    }

    httplib::Server _server;
    ServerThread _serving;
    std::mutex _mutex;
    std::vector<httplib::Request> _requests;
    std::function<void(Response&)> _answer;
    std::promise<void> _end;
    // Made from _end, so it has to be declared after it. It is shared because several handlers can
    // wait on it.
    std::shared_future<void> _ended = _end.get_future();
};

TEST_F(DownloadTest, ACopyServesUntilItExpires) {
    const std::string date = Time::UtcDate().ToString(DateTime::kHttpPattern);
    Answer([date](Response& response) {
        // The copy is kept and served for its 60 seconds although no-cache stands beside max-age.
        response.headers = {{"Date", date}, {"Cache-Control", "no-cache, max-age=60"}};
    });
    const Request first = Fetch(RequestFor("data/list.json?v=2"));
    EXPECT_EQ(first->_pResponseString(), "hello");
    // The separators / . ? and = of the address have become underscores; the = after the 2 is not
    // from the address.
    EXPECT_THAT(first->fileName, testing::HasSubstr("_data_list_json_v_2="));
    EXPECT_THAT(Content::ReadFile(first->localFilePath + "_headerInfo.txt"),
                testing::HasSubstr("\r\n\t\"DATE\":\"" + date + '"'));

    // 59 of the 60 seconds are over, so the copy still serves and the server sees no second
    // request. The 2 seconds skipped further down make it 61, and the next fetch goes to the
    // server.
    _clock->Skip(59);
    const Request second = Fetch(RequestFor("data/list.json?v=2"));
    EXPECT_EQ(second->_pDownloadLocation(), DownloadLocation::LOCAL_PERSISTANT);
    EXPECT_EQ(second->_pResponseString(), "hello");
    EXPECT_EQ(Received().size(), 1u);

    _clock->Skip(2);
    // Clears the finished download so that the same request object can be sent again.
    second->ClearDownload();
    EXPECT_EQ(Fetch(second)->_pDownloadLocation(), DownloadLocation::REMOTE);
    EXPECT_EQ(Received().size(), 2u);
}

TEST_F(DownloadTest, APackagedCopyServesUnlessItIsStale) {
    const Request request = RequestFor("news");
    WriteContent(request->fileName, "packaged");
    EXPECT_EQ(Fetch(request)->_pResponseString(), "packaged");
    // Without a header file the packaged copy was served. These headers give it neither a date nor
    // a maximum age, so it now counts as stale and the server is asked.
    WriteContent(request->fileName + "_headerInfo.txt", DownloadCache::FormatHeaders({{"CACHE-CONTROL", "public"}}));
    EXPECT_EQ(Fetch(RequestFor("news"))->_pResponseString(), "hello");
    EXPECT_EQ(Fetch(RequestFor<DownloadRequest_LocalOnly>("other"))->_pCurrentStatus(), DownloadStatus::FAILED);
}

TEST_F(DownloadTest, ACopysHeadersReadBackAsTheServerSentThemWhateverTheyHold) {
    // Sent in name order, so the note comes first and would win any name it smuggled in.
    const HttpHeaders sent{{"A-NOTE", R"(x","CACHE-CONTROL":"no-store","DATE":"never)"},
                           {"B-PATH", "C:\\cache\\"},
                           {"CACHE-CONTROL", "max-age=60"},
                           {"DATE", Time::UtcDate().ToString(DateTime::kHttpPattern)},
                           {"ETAG", R"("7")"},
                           {"X-JSON", "{\"a\":\t[\"\\\"}\"]}"}};
    Answer([&](Response& response) {
        for (const auto& [name, value] : sent) response.set_header(name, value);
    });
    const Request first = Fetch(RequestFor("quoted"));

    // Half of the 60 seconds, so the copy must serve if its age was read back correctly.
    _clock->Skip(30);
    const Request copy = Fetch(RequestFor("quoted"));
    EXPECT_EQ(copy->_pDownloadLocation(), DownloadLocation::LOCAL_PERSISTANT);
    EXPECT_EQ(Received().size(), 1u);
    // A value of 60 shows that the no-store inside the note was kept as text and not taken for a
    // header.
    EXPECT_EQ(copy->_pCacheTimeout().TotalSeconds(), 60);
    EXPECT_EQ(copy->_pDownloadDate(), first->_pDownloadDate());

    HttpHeaders read;
    const std::string file = Content::ReadFile(first->localFilePath + "_headerInfo.txt");
    // Reads the file once more through the parser alone, to compare each header with what was
    // sent, quotes, tabs and backslashes included.
    DownloadCache::MergeHeaders(DownloadCache::StripHeaderText(file), read);
    for (const auto& [name, value] : sent) EXPECT_THAT(read.Find(name), testing::Pointee(value)) << name;
}

TEST_F(DownloadTest, WhatIsRefusedIsRetriedAndNeverCached) {
    const std::vector<uint8_t> png = Bitmap::Blank(8, 8).EncodePng();
    const auto picture = [&](Response& response) { response.body.assign(png.begin(), png.end()); };
    // Four answers that count as failures: an error status, a partial answer although its body is
    // whole, an 8x8 picture, which doFail8x8Textures refuses, and a redirect to a file address.
    const std::function<void(Response&)> answers[] = {
        [](Response& response) { response.status = 500; },
        [&](Response& response) { picture(response), response.status = 206; },
        picture,
        [](Response& response) { response.set_redirect("file:///etc/passwd"); },
    };
    for (size_t tries = 0; const auto& answer : answers) {
        Answer(answer);
        const Request request = RequestFor("picture");
        request->doFail8x8Textures = true;
        request->SetAssetType(EDownloadAssetType::TEXTURE);
        EXPECT_EQ(Fetch(request)->_pCurrentStatus(), DownloadStatus::FAILED);
        // Each request is tried four times, the first attempt and three retries, so the total goes
        // 4, 8, 12, 16.
        EXPECT_EQ(Received().size(), tries += 4);
        EXPECT_FALSE(request->hasLocalFile());
        EXPECT_EQ(request->_pResponseTexture(), nullptr);
    }
    // The counter lives in the lambda and lasts across requests: two attempts get 503 and the
    // third gets 200, which is within the four.
    Answer([failures = 2](Response& response) mutable { response.status = failures-- > 0 ? 503 : 200; });
    EXPECT_EQ(Fetch(RequestFor("picture"))->_pCurrentStatus(), DownloadStatus::SUCCEEDED);
}

TEST_F(DownloadTest, AStallAnUnusableBackEndAndAnUnwritableFolderEachEndTheRequest) {
    const Request unwritable = RequestFor("a");
    // /dev/null is a device and not a folder, so no directory can be created below it.
    unwritable->dataPath("/dev/null/cache");
    EXPECT_EQ(Fetch(unwritable)->_pCurrentStatus(), DownloadStatus::ERROR);
    EXPECT_TRUE(_log.TakeError("Failed to Create directory"));

    const Request unsupported = RequestFor("b");
    unsupported->_downloadLibrary = EDownloadLibrary::PLUGIN_WEB;
    EXPECT_EQ(Fetch(unsupported)->_pCurrentStatus(), DownloadStatus::FAILED);
    EXPECT_TRUE(_log.TakeError("is not supported"));

    // The timeout is measured in engine time, so frames must now take some. The fetches above ran
    // with a step of 0 and added nothing to the clock checked below.
    _clock->SetStep(0.1);
    EXPECT_EQ(Fetch(RequestFor<DownloadRequest_RemoteOnly>("stall"))->_pErrorString(), "Download request timed out");
    EXPECT_NEAR(Time::RealNow(), 10.7, 0.5);
}

TEST_F(DownloadTest, ABodyBeyondItsCapOrATransferPastItsDeadlineFailsEachAttempt) {
    const Request endless = RequestFor<DownloadRequest_RemoteOnly>("endless");
    endless->_maxDownloadBytes = kCap;
    EXPECT_EQ(Fetch(endless)->_pErrorString(), "The body is larger than 1048576 bytes");
    EXPECT_EQ(endless->_pCurrentStatus(), DownloadStatus::FAILED);

    const Request silent = RequestFor<DownloadRequest_RemoteOnly>("stall");
    // Turns the stall timeout off, which leaves the deadline as the one limit that can end this
    // request.
    silent->_requestTimeout = -1;
    silent->_requestDeadline = 5;
    _clock->SetStep(1);
    EXPECT_EQ(Fetch(silent)->_pErrorString(), "The transfer took longer than 5 seconds");
    // Four attempts of 5 seconds each; the tolerance allows for the whole seconds in which the
    // clock moves.
    EXPECT_NEAR(Time::RealNow(), 4 * 5, 4);
}

TEST_F(DownloadTest, ASlowBodyOfUnknownLengthIsNoStall) {
    const Request request = RequestFor<DownloadRequest_RemoteOnly>("drip");
    request->Send();
    while (_dripped < kDripLength) {
        // Each gap stays half a second short of the timeout, but the four together exceed it. The
        // request survives because the timeout counts from the last progress and not from the
        // start.
        _clock->Skip(DownloadRequest::DEFAULT_TIMEOUT - 0.5);
        Step();
        const float progress = request->_pDecimalProgress();
        ++_dripped;
        // Progress has to grow with each byte even though the server states no length.
        Await([&] { return request->_pDecimalProgress() > progress; });
    }
    Await([&] { return request->_pCurrentStatus() == DownloadStatus::SUCCEEDED; });
    EXPECT_EQ(request->_pResponseString(), "xxxx");
    // No retry was needed for the body to arrive.
    EXPECT_EQ(request->numAttempts, 0);
}

TEST_F(DownloadTest, APostCarriesItsBodyAndHeadersAndItsCopyStaysInTheDataFolder) {
    // The address climbs out of its folder both in the path and in the query, yet the parent of
    // the saved file must be the data folder itself.
    const Request request = RequestFor<DownloadRequest_RemoteWCaching>("../../up?to=/../out");
    request->_postData = R"({"a":1})";
    request->formHeaders.Set("X-Player", "Ann");
    Fetch(request);
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0].body, R"({"a":1})");
    // The test does not set this type; the request adds it for the post data.
    EXPECT_EQ(Received()[0].get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(Received()[0].get_header_value("X-Player"), "Ann");
    EXPECT_TRUE(request->hasLocalFile());
    // equivalent compares the folders on disk, so a different spelling of the same path does not
    // matter.
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(request->localFilePath).parent_path(), DataPath()));
}

TEST_F(DownloadTest, DistinctAddressesKeepDistinctCopiesInTheDataFolder) {
    // With separators turned into underscores, echo/a.b, echo/a/b and echo/a_b would share one
    // name, so the file name has to carry something more to keep them apart.
    const std::string paths[] = {"echo/a", "echo/a.b", "echo/a/b", "echo/a_b", "echo/a?b", "echo/a&b", "echo/a=b"};
    for (const std::string& path : paths) {
        const Request request = Fetch(RequestFor(path));
        EXPECT_TRUE(
            std::filesystem::equivalent(std::filesystem::path(request->localFilePath).parent_path(), DataPath()));
    }
    // Built from a std::string, since a plain literal would end at the NUL. The request is refused
    // with an error, but its file name must still be usable.
    const Request withNul = Fetch(RequestFor(std::string("echo/a") + '\0' + "b"));
    EXPECT_EQ(withNul->_pErrorString(), "The address holds a NUL");
    EXPECT_EQ(withNul->fileName.find('\0'), std::string::npos);
    // What follows the NUL still counts: addresses ending in b and c get different names.
    EXPECT_NE(withNul->fileName, RequestFor(std::string("echo/a") + '\0' + "c")->fileName);
    // The copies are read back after all seven were written, so one that had overwritten another
    // would show the wrong address as its body.
    for (const std::string& path : paths) {
        const Request copy = Fetch(RequestFor<DownloadRequest_LocalOnly>(path));
        EXPECT_EQ(copy->_pResponseString(), '/' + path);
        EXPECT_TRUE(copy->hasLocalHeaderFile()) << path;
    }
}

TEST_F(DownloadTest, TheQueueRunsOneAtATimeAndCanBePausedAndCancelled) {
    GlobalDownloadQueue& queue = *GlobalDownloadQueue::_pInstance();
    std::vector<int> ended;
    queue._pOnDownloadEnded.Subscribe([&](int id) { ended.push_back(id); });
    // The pause belongs to the caller passed here, and the same one has to lift it.
    queue.PauseDownloads(true, this);
    const int stalled = queue.Download(RequestFor("stall"));
    const int last = queue.Download(RequestFor("last"));
    const int grouped = queue.DownloadNext(RequestFor("never"), std::string("group"));
    // DownloadNow runs despite the pause, so this one ends first while the other three wait.
    const int urgent = queue.DownloadNow(RequestFor("urgent"));
    Await([&] { return !ended.empty(); });

    // The cancelled request is reported as ended although it was never sent.
    queue.CancelDownloads(std::string("group"));
    queue.PauseDownloads(false, this);
    Step(30);
    // The one request counted is urgent. The stalled one now holds the queue, so last is not sent;
    // /stall has its own handler and is not counted.
    EXPECT_EQ(Received().size(), 1u);
    queue.CancelDownload(stalled);
    Await([&] { return queue.IsAllDownloadsEnded(); });
    EXPECT_THAT(ended, ElementsAre(urgent, grouped, stalled, last));

    const Request orphan = RequestFor<DownloadRequest_RemoteOnly>("orphan");
    // This queue is a temporary, destroyed at the end of the statement, and the request it sent
    // must still complete.
    KorviEngine::WebRequestQueue("brief").SendRequestNow(orphan);
    Await([&] { return orphan->_pCurrentStatus() == DownloadStatus::SUCCEEDED; });
}

TEST_F(DownloadTest, TheServersDateCorrectsTheClockUnlessNoServerCouldSendIt) {
    ProvideNetServices(*_engine);
    const auto dated = [this](const std::string& date) {
        Answer([date](Response& response) { response.set_header("Date", date); });
    };
    dated("soon");
    // Until a server date has been accepted, the device's own clock is the answer.
    EXPECT_EQ(NetworkTime::NowLocal(), Time::LocalDate());
    Await([&] { return _log.Take(LogKind::Warning, "GetInternetTime: Error: No readable date header"); });
    // Dates before this one are refused. The last entry of the list lies 31 * 366 = 11346 days
    // after it, so the accepted range has an upper end too.
    const DateTime earliest = InternetTime::EarliestServerDate();
    for (const DateTime impossible : {DateTime::Min(), DateTime::UnixEpoch(), DateTime::Max(),
                                      earliest - TimeSpan::FromSeconds(1), earliest.AddDays(31 * 366)}) {
        dated(impossible.ToString(DateTime::kHttpPattern));
        // A failed try is followed by a wait; 61 seconds are enough to make the next one due.
        _clock->Skip(61);
        Await([&] { return _log.Take(LogKind::Warning, "GetInternetTime: Error: No server can send the date"); });
        EXPECT_FALSE(InternetTime::_pHasInternetTime()) << impossible.ToString();
    }

    const DateTime served = earliest.AddDays(2).AddSeconds(12 * 3600 + 5 * 60);
    dated(served.ToString(DateTime::kHttpPattern));
    _clock->Skip(61);
    Await(InternetTime::_pHasInternetTime);
    _clock->Skip(10);
    // An accepted date runs on with the engine clock, so 10 seconds later it reads 10 seconds
    // more.
    EXPECT_EQ(NetworkTime::NowLocal(), served.AddSeconds(10));

    // Coming back from a pause asks the server again. It still sends the same date, so the time
    // returns to served without the 10 seconds.
    _engine->SetPaused(true);
    _engine->SetPaused(false);
    Await([&] { return NetworkTime::NowLocal() == served; });
}

TEST_F(DownloadTest, ATimeServerWhoseAnswerNeverEndsIsAnErrorAndTriedAgain) {
    Answer(Endless);
    ASSERT_TRUE(InternetTime::_pEnsureInstance());
    Await([&] { return _log.Take(LogKind::Warning, "GetInternetTime: Error: The body is larger than 1048576 bytes"); });
    Answer([this](Response& response) { Stall(response); });
    _clock->Skip(61);
    // The request has to be under way before time is skipped, so that the 15 seconds count against
    // its deadline.
    Await([&] { return Received().size() == 2; });
    _clock->Skip(15);
    Await([&] {
        return _log.Take(LogKind::Warning, "GetInternetTime: Error: The transfer took longer than 15 seconds");
    });
    // The failure does not lead to another request at once; the next try waits for its time.
    EXPECT_EQ(Received().size(), 2u);
    EXPECT_FALSE(InternetTime::_pHasInternetTime());
}

TEST_F(DownloadTest, ASilentTimeServerHoldsUpTheStartOnlySoLong) {
    // Replaces the address from Boot before the component exists, so that it asks a path that does
    // not answer.
    WriteContent("settings/Online.json", fmt::format(R"({{"timeServer": "{}stall"}})", _root));
    auto& time =
        *Spawn(R"({"components": {"InternetTime": {"_initType": "INIT_FACADE"}}})").GetComponent<InternetTime>();
    time.OnStartInitialising();
    // The limit is 4 seconds: after 3 the start is still waiting, after 6 it is finished without a
    // server date.
    for (const auto state : {InitialisationState::INITIALISING, InitialisationState::FINISHED}) {
        _clock->Skip(3);
        Step();
        EXPECT_EQ(time.OnUpdateInitialising(), state);
    }
    EXPECT_TRUE(_log.Take(LogKind::Warning, "Initialization timed out after 4 seconds"));
    EXPECT_EQ(InternetTime::_pFallbackNow(), Time::LocalDate());
}

TEST_F(DownloadTest, TheInternalPostUnscramblesToItsFields) {
    auto& adapter = Make<KorviEngine::Analytics::AnalyticsSystem_Internal>();
    UserTrackingFacade::_pUserIDType(UserTrackingFacade::EUserIDType::APP_SPECIFIC);
    // The ampersand and the spaces have a meaning in form data; the last check shows that they
    // come through as part of the value.
    EXPECT_TRUE(adapter.CustomEvent("level_start", {{"name", "Yard & co"}, {"try", 2}}));
    Await([&] { return !Received().empty(); });
    std::vector<FormDataEntry> form{{"x", Received()[0].get_param_value("x")}};
    // The post carries a single field, x, and decrypting it replaces that entry with the nine
    // fields of the form.
    FormDataEncryption::DecryptImmediate(form, std::nullopt, "x");
    ASSERT_EQ(form.size(), 9u);
    EXPECT_EQ(form[0], FormDataEntry("command", "saveAnalytics", true));
    EXPECT_EQ(form[2], FormDataEntry("platform", "ANDROID", true));
    EXPECT_EQ(form[6], FormDataEntry("userID", "", true));
    EXPECT_EQ(form[8], FormDataEntry("params", R"({"name":"Yard & co","try":2})", true));
}

TEST_F(DownloadTest, TheSceneLoaderLoadsASceneFromABundle) {
    ProvideNetServices(*_engine);
    // The first round stores text that is no bundle and expects failure, the second a bundle under
    // the same file name, so the failed load must not stand in the way of a later one.
    for (const auto& [bytes, loads] : {std::pair{"no bundle", false}, std::pair{kBundle, true}}) {
        FileHelper::WriteTextFile(DataPath() / "Android/Extra.assetbundle", bytes);
        auto& loader = Make<SceneLoader>();
        loader.levelName = "Extra";
        loader.assetbundle = true;
        std::optional<bool> result;
        // True means that the attempt has begun; whether the level was loaded comes later through
        // the callback.
        EXPECT_TRUE(loader.AttemptLoadLevel([&](bool success) { result = success; }));
        // The callback writes to a local of this round, so the loop must not go on before it has
        // run.
        Await([&] { return result.has_value(); });
        EXPECT_EQ(result, loads);
    }
    EXPECT_TRUE(Scenes::FindObject("Bundled"));
}

}  // namespace
