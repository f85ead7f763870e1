/*
 * Checks the web helpers, from URL text up to per-user remote saves. The plain TESTs call static
 * functions or a bare builder, while the WebToolsTest cases run on a booted engine with save data
 * ready. Club and Locker stand in for a real sign-in service and a real store: Club holds a
 * sign-in open until Admit, and Locker files each save under the current user's id. This lets a
 * test look at the state between a request and its answer.
 */
#include <gmock/gmock.h>

#include "savedata/SaveDataBackend_RemoteSaveSerializedBase.h"
#include "savedata/SaveDataFacade.h"
#include "services/net/DownloadCache.h"
#include "services/net/DownloadRequest.h"
#include "services/net/FormDataEncryption.h"
#include "services/net/SignInService.h"
#include "services/net/UrlBuilder.h"
#include "support/EngineTest.h"

namespace {

using KorviEngine::SignInService;
using KorviEngine::UrlBuilder;
using KorviEngine::SaveData::SaveDataBackend_RemoteSaveSerializedBase;

class WebToolsTest : public EngineTest {
    void Boot() override {
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
    }
};

TEST(UrlBuilder, TakesItsPartsOnlyInOrder) {
    UrlBuilder url;
    url.AppendScheme("https").AppendAuthority("host", "ann", 8080);
    // A refused call must leave the builder as it was, since the same url goes on to build the
    // full address below.
    EXPECT_THROW(url.AppendQuery("a", "1"), InvalidOperationError);
    EXPECT_THROW(url.AppendPath(""), ArgumentError);
    // Passing false turns escaping off for that one value: a gets x+y, while b keeps its raw
    // blank.
    EXPECT_EQ(url.AppendPath("api").AppendQuery("a", "x y").AppendQuery("b", "x y", false).ToString(),
              "https://ann@host:8080/api?a=x+y&b=x y");
    EXPECT_EQ(UrlBuilder("https://host").AppendPath("/x").ToString(), "https://host/x");
    EXPECT_THROW(UrlBuilder("a/b"), ArgumentError);
}

TEST(DownloadCache, TheLastCacheRuleCountsAndHeaderNamesStayApart) {
    // A rule that grants no lifetime is expected as -1 second, even max-age=0. The last directive
    // wins: no-cache followed by max-age=60 gives 60, the other order gives -1.
    const std::pair<const char*, double> rules[] = {{"max-age=60", 60},
                                                    {"no-cache, max-age=60", 60},
                                                    {"max-age=60, no-cache", -1},
                                                    {"max-age=0", -1},
                                                    {"no-store", -1},
                                                    {"public", -1},
                                                    {"max-age=soon", -1}};
    for (const auto& [rule, seconds] : rules) {
        // A missing lifetime turns into 0 here, which no row expects, so nullopt cannot pass for
        // -1.
        const std::optional<TimeSpan> lifetime = DownloadCache::LifetimeOf({{"CACHE-CONTROL", rule}});
        EXPECT_EQ(lifetime.value_or(TimeSpan::Zero()).TotalSeconds(), seconds) << rule;
    }
    // The lookup is by exact spelling; only the upper-case name is found.
    EXPECT_EQ(DownloadCache::LifetimeOf({{"Cache-Control", "max-age=60"}}), std::nullopt);
}

HttpHeaders ReadHeaderText(std::string_view text) {
    HttpHeaders read;
    DownloadCache::MergeHeaders(DownloadCache::StripHeaderText(text), read);
    return read;
}

TEST(DownloadCache, AHeaderFileReadsBackAsWrittenAndAnOlderOneAsBefore) {
    using namespace std::string_literals;
    // Names differing only in case stay two entries, and quotes, braces or header-like text inside
    // a name or value must not end it early. The s suffix on BYTES keeps the leading NUL, where a
    // plain literal would read as empty. LOOKS ESCAPED holds real backslashes, which must not be
    // unescaped once too often.
    const HttpHeaders headers{{"DATE", "Sun, 01 Jun 2025 12:05:00 GMT"},
                              {"Date", "x"},
                              {"ETAG", R"("7")"},
                              {"", "no name"},
                              {"A\\", "ends in \\"},
                              {"{\"}", "{\"CACHE-CONTROL\":\"max-age=9\"}"},
                              {"LINES", "a\r\nb\rc\n\td"},
                              {"BYTES", "\0\x01\x7f\xff\u00e9"s},
                              {"LOOKS ESCAPED", R"(\u0041 \t \\")"},
                              {"EMPTY", ""}};
    EXPECT_EQ(ReadHeaderText(DownloadCache::FormatHeaders(headers)), headers);
    EXPECT_EQ(ReadHeaderText(DownloadCache::FormatHeaders({})), HttpHeaders{});

    // As written before names and values were escaped.
    const HttpHeaders older{{"DATE", "Sun, 01 Jun 2025 12:05:00 GMT"}, {"PATH", R"(C:\a\b)"}, {"CACHE-CONTROL", ""}};
    // Backslashes stand alone in this form, so the reader has to tell it from the escaped one:
    // unescaping would turn the \b of the path into a backspace.
    EXPECT_EQ(ReadHeaderText("{\r\n\t\"DATE\":\"Sun, 01 Jun 2025 12:05:00 GMT\",\r\n\t\"PATH\":\"C:\\a\\b\","
                             "\r\n\t\"CACHE-CONTROL\":\"\"\r\n}"),
              older);
    // A name without a value is dropped, and the entries before it are kept.
    EXPECT_EQ(ReadHeaderText(R"("A":"1","B")"), (HttpHeaders{{"A", "1"}}));
}

TEST_F(WebToolsTest, AScrambledTextHasItsLayoutAndComesBack) {
    // "Hi" from its end, plus position and addend, is 008E 006E; with fillers 00?8E0?06E, and then reversed.
    const std::string scrambled = BasicEncryption::EncryptImmediateFast("Hi", "abcdefghijklmnop");
    // The key's characters serve as hex digits 0 to F, so E is o, 6 is g, 0 is a and 8 is i:
    // E60?0E8?00 becomes oga.aoi.aa. The dots leave the fillers open, yet the match covers the
    // whole text and so also fixes its length.
    EXPECT_THAT(scrambled, testing::MatchesRegex("oga.aoi.aa"));
    for (const std::string text : {"", "a", "größer 🙂"}) {
        EXPECT_EQ(BasicEncryption::DecryptImmediateFast(BasicEncryption::encryptImmediate(text)), text);
    }
    EXPECT_TRUE(BasicEncryption::IsEncryptionKeyValid(BasicEncryption::keyDefault()));
    // The second key is long enough but has a at both ends, so digits 0 and F could not be told
    // apart when reading back.
    for (const char* key : {"short", "abcdefghijklmnoa"})
        EXPECT_THROW(BasicEncryption::EncryptImmediateFast("a", key), ArgumentError);
    // FFFF plus any positive offset no longer fits into four hex digits.
    EXPECT_THROW(BasicEncryption::encryptImmediate("\uffff"), ArgumentError);
    EXPECT_THROW(BasicEncryption::GetEncryptedHexString("a", -1), ArgumentError);
    EXPECT_THROW(BasicEncryption::DecryptImmediateFast("not scrambled"), FormatError);
}

TEST_F(WebToolsTest, TheFieldWalkWaitsForABusyScramblerAndTakesEmptyValues) {
    BasicEncryption& scrambler = BasicEncryption::Instance();
    // Occupies the shared scrambler with a text lacking its first character. Its failure arrives
    // in the log, not as an exception.
    scrambler.decrypt(BasicEncryption::encryptImmediate("cut short").substr(1), nullptr);
    const std::vector<FormDataEntry> plain{{"long", std::string(500, 'x'), true}, {"open", "1"}, {"empty", "", true}};
    const auto request = std::make_shared<DownloadRequest>();
    request->formData = plain;
    bool isDone = false;
    // This temporary is gone when the statement ends, so the walk must not depend on it while the
    // frames below run.
    FormDataEncryption(request, [&](DownloadRequest&) { isDone = true; });
    ASSERT_TRUE(StepUntil([&] { return isDone; }));
    EXPECT_TRUE(_log.TakeError("not scrambled"));
    EXPECT_NE(request->formData[0].value, plain[0].value);
    FormDataEncryption::DecryptImmediate(request->formData);
    EXPECT_EQ(request->formData, plain);
}

// A sign-in service whose user decides when the answer comes: _SignIn only parks the callback, and
// Admit runs it.
class Club : public SignInService {
public:
    std::string _pServiceName() const override { return "The Club"; }
    std::string _pServiceShortName() const override { return "TC"; }
    int _pFeatures() const override { return SIGN_OUT; }
    bool _pIsSignedIn() override { return isMember; }
    std::string _pUserId() override { return "7"; }
    std::string _pUserName() override { return "Ann"; }
    void GetUserImage(std::function<void(Texture*)> onResult) override { onResult(nullptr); }

    // Needs a sign-in under way, as it calls whatever pending holds. Membership is set first so
    // that the callback already sees a signed-in user, and pending is emptied before the call so
    // that a new sign-in started from it is not wiped out.
    void Admit() {
        isMember = true;
        std::exchange(pending, nullptr)();
    }

    bool isMember = false;
    Action pending;

private:
    void _Initialize(Action onResult) override { onResult(); }
    void _SignIn(bool, Action onResult) override { pending = onResult; }
    void _SignOut() override { isMember = false; }
};

TEST_F(WebToolsTest, ASignInIsRememberedUntilASignOutIsSaved) {
    {
        Club club;
        club.SignIn(false);
        EXPECT_TRUE(_log.TakeError("[SignInService( TC)] SignIn: Unexpected sign in state:NULL"));
        club.Initialize();
        club.SignIn(false);
        EXPECT_EQ(club._pSignInState(), SignInService::ESignInState::SIGNING_IN);
        club.Admit();
        SaveDataFacade::Save();
    }
    // The first club is destroyed by now, so this one learns of the earlier sign-in from the save
    // data. Initialize therefore starts a sign-in by itself, which stays busy until Admit.
    Club next;
    next.Initialize();
    ASSERT_TRUE(next._pIsBusy());
    next.Admit();
    ASSERT_TRUE(next._pCanSignOut());
    next.SignOut();
    SaveDataFacade::Save();
    EXPECT_FALSE(SaveDataFacade::HasKey("SIGNED_IN_TC"));
}

/// Keeps each user's save in memory, and answers at once.
class Locker : public SaveDataBackend_RemoteSaveSerializedBase {
public:
    explicit Locker(IReadOnlySignInService& service)
        : SaveDataBackend_RemoteSaveSerializedBase("locker", &service, false) {}

    std::map<std::string, MaybeText> saves;

private:
    void RemoteSaveImpl(const std::string& text, DOnRemoteSaveImplResult onResult) override {
        saves[_pCurrentUserId().value()] = text;
        onResult(true);
    }
    // Indexing adds an empty entry for a user without a save, so a first load still succeeds.
    void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) override { onResult(true, saves[_pCurrentUserId().value()]); }
};

TEST_F(WebToolsTest, ARemoteSaveWaitsForTheSignInAndKeepsToItsUser) {
    Club club;
    club.Initialize();
    Locker locker(club);
    std::vector<Locker::ELoadSaveResult> results;
    const auto note = [&](Locker::ELoadSaveResult result) { results.push_back(result); };
    // Nobody is signed in yet, so this load has to wait; it is answered during Admit, before the
    // save is requested.
    locker.Load(note);
    club.SignIn(false);
    EXPECT_TRUE(results.empty());
    club.Admit();
    locker.SetInt("coins", 3);
    locker.Save(note);
    EXPECT_EQ(results, std::vector(2, Locker::ELoadSaveResult::SUCCESS_REMOTE));
    EXPECT_THAT(locker.saves, testing::ElementsAre(testing::Key("7")));
}

}  // namespace
