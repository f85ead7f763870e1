/*
 * Drives the social login and the analytics built on it, through the facades a game would call.
 * The launch tests start the engine themselves and read what was recorded from a journal file,
 * which shows the order of events within a launch and what carries over to the next. The others
 * run in one launch and swap in a mock backend or a scripted network. The last test covers
 * adapters that take no events but still keep data of their own.
 */
#include <gmock/gmock.h>

#include "app/AppFrame.h"
#include "engine/content/Content.h"
#include "foundation/math/Decimal.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/AnalyticsSystem_FacebookAnalytics.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/UserTrackingFacade.h"
#include "services/analytics/inactive/AnalyticsSystem_AppsFlyer.h"
#include "services/analytics/inactive/AnalyticsSystem_BrevoSuite.h"
#include "services/analytics/inactive/AnalyticsSystem_GameAnalytics.h"
#include "services/analytics/inactive/ShellAdapters.h"
#include "services/social/FacebookFacade.h"
#include "services/social/Fakebook.h"
#include "services/social/SocialNetwork.h"
#include "services/social/SocialTypes.h"
#include "support/EngineTest.h"

namespace {

using namespace KorviEngine::Analytics;
using testing::HasSubstr;

// Spawn names its components in JSON, so their types are registered here, before any test body
// runs.
class SocialTest : public EngineTest {
    void Boot() override {
        RegisterAppTypes();
        RegisterSocialTypes();
        RegisterAnalyticsTypes();
        StartAppFrame();
    }
};

// Leaves starting to the test, which can then launch several times over the same data folder.
class SocialLaunchTest : public SocialTest {
protected:
    bool StartsByItself() const override { return false; }

    // Removes the journal after reading it, so that the next call returns only the lines written
    // since.
    std::string TakeJournal() const {
        const std::string lines = Content::ReadFile(DataPath() / "analytics.jsonl");
        std::filesystem::remove(DataPath() / "analytics.jsonl");
        return lines;
    }
};

TEST_F(SocialLaunchTest, AppEventsWaitForTheNetworkAndTheInstallIsReportedOnce) {
    const auto play = [&] {
        Spawn(R"({"components": {"AnalyticsFacade": {"_mainEventSystems": ["./Social"]}, "AnalyticsSystem_ByteBrew": {},
            "InitialisationProxy": {"_targetScript": ".:AnalyticsFacade"}},
            "children": [{"name": "Social", "components": {"AnalyticsSystem_FacebookAnalytics": {"_manualLogAppEventsEnabled": true}}}]})");
        // Sent while analytics are still starting, so the event is queued. It has to show up in
        // the journal after the install and launch entries.
        AnalyticsFacade::SendOrQueueCustomEvent("level_start", {{"level", 2}});
        Step(5);
        EXPECT_FALSE(AnalyticsFacade::_pIsInitialized());
        // The listed main system cannot start without this facade; until it exists, five frames
        // change nothing.
        Make<FacebookFacade>();
        Step(5);
        // A Decimal keeps the trailing zero, and the journal is expected to hold "1.50" and not
        // 1.5.
        AnalyticsSystem_FacebookAnalytics::SendPurchaseEvent("crate", *Decimal::Parse("1.50"), "EUR");
    };
    Launch(play);
    EXPECT_THAT(TakeJournal(),
                testing::ContainsRegex(R"(AppInstall.*AppLaunch.*"level_start","parameters":\{"level":2\}.*"1.50")"));
    // The same steps again: the install was noted during the first launch, so only the launch is
    // recorded now.
    Launch(play);
    EXPECT_THAT(TakeJournal(), testing::AllOf(HasSubstr("AppLaunch"), testing::Not(HasSubstr("AppInstall"))));
}

TEST_F(SocialLaunchTest, AnAppEventIsRecordedBeforeAnalyticsHaveStarted) {
    // No analytics component is spawned here, yet the activation must reach the journal.
    Launch([] { FacebookFacade::ManualInitialize(); });
    EXPECT_THAT(TakeJournal(), HasSubstr(R"("call":"appEvent","name":"activate")"));
}

TEST_F(SocialTest, TheMockLogsInAndCountsAsNoBackendOnceDestroyed) {
    WriteContent(
        "Network.json",
        R"({"users": [{"id": "1", "name": "Ann", "pic": "a"}, {"id": "2", "name": "Bo", "pic": "b"}, {"id": "3", "name": "Cy"}, 4],
                                     "friends": [{"userA": "2", "userB": "1"}, {"userA": "1", "userB": "3"}]})");
    // The user name is matched without regard to case, and the bare 4 among the users must not
    // break loading.
    auto* mock = Spawn(R"({"components": {"Fakebook": {"_initDataSrc": "Network", "_username": "ANN"}}})")
                     .GetComponent<Fakebook>();
    FacebookFacade::InitFacade(mock);
    EXPECT_EQ(FacebookFacade::_pUserName(), "no user");
    int calls = 0;
    FacebookFacade::Login([&] { ++calls; });
    EXPECT_EQ(FacebookFacade::_pUserName(), "Ann");
    // Ann (id 1) is in two pairs. The one naming her as userB counts, so friendship works both
    // ways; the one with Cy, whose entry has no "pic", adds nothing.
    EXPECT_EQ(FacebookFacade::_pFriendsListCsv(), "2");

    DestroyNow(mock);
    // With the mock destroyed, the facade logs an error but still runs the callback, so a caller
    // waiting for it is not left hanging.
    FacebookFacade::RefreshFriends([&] { ++calls; });
    EXPECT_TRUE(_log.TakeError("No backend"));
    EXPECT_EQ(calls, 2);
}

/// Lets anyone in, and answers every query with one text.
struct ScriptedNetwork : SocialNetwork {
    // The token records which kind of login came last, so a test can tell whether the publish step
    // was reached.
    void LogIn(Permissions kind, std::span<const std::string>, OnResult onResult) override {
        _accessToken = kind == Permissions::Publish ? "publisher" : "reader";
        onResult({});
    }
    void Get(const std::string&, OnResult onResult) override { onResult({"", JsonData::Parse(answer)}); }

    // Must be set before a query. As the path is ignored, one text has to serve both the user and
    // the friends request.
    std::string answer;
};

TEST_F(SocialTest, TheNetworksAnswersAreCheckedAndTrackingFollowsConsent) {
    const auto network = std::make_shared<ScriptedNetwork>();
    _engine->Provide<SocialNetwork>(network);
    Spawn(
        R"({"components": {"FacebookFacade": {"_initType": "MANUAL", "_extendedPermissions": ["publish_x"], "_initAdvertiserTrackingEnabled": true}}})");
    FacebookFacade::ManualInitialize();
    EXPECT_TRUE(network->IsAdvertiserTrackingEnabled());
    // Consent is withdrawn through another facade, and the network's own tracking flag has to
    // follow.
    UserTrackingFacade::SetUserConsentDenied();
    EXPECT_FALSE(network->IsAdvertiserTrackingEnabled());

    // The 5 and the empty object in "data" carry no id and are skipped, which leaves "1,2".
    network->answer =
        R"({"id": "9", "name": "A B", "first_name": "A", "last_name": "B", "data": [{"id": "1"}, 5, {}, {"id": "2"}]})";
    FacebookFacade::Login(nullptr);
    // The extended permission leads to a publish login after the read one, hence this token.
    EXPECT_EQ(FacebookFacade::_pAccessToken(), "publisher");
    EXPECT_EQ(FacebookFacade::_pUserId(), "9");
    EXPECT_EQ(FacebookFacade::_pFriendsListCsv(), "1,2");

    // Now the name and the friends are absent. Both gaps are logged, and nothing from the earlier
    // login may still count as valid.
    network->answer = R"({"id": "9"})";
    FacebookFacade::Login(nullptr);
    EXPECT_TRUE(_log.TakeError("lacks \"name\"") && _log.TakeError("lacks its \"data\""));
    EXPECT_FALSE(FacebookFacade::_pIsUserInfoValid() || FacebookFacade::_pIsFriendsListValid());
    EXPECT_THROW(FacebookFacade::Share({}, nullptr), NotSupportedError);
}

TEST_F(SocialTest, TheInactiveAdaptersStayOutOfTheFacadeButKeepTheirOwnRecords) {
    std::string components;
    for (const char* name : {"Adjust", "Amplitude", "AppsFlyer", "BrevoKit", "BrevoSuite", "DeltaDNA",
                             "EngineAnalytics", "Firebase", "Flurry", "GameAnalytics", "Internal", "Singular"}) {
        // Doubled braces come out as one pair, giving "AnalyticsSystem_Adjust": {}, for the first
        // name. Each piece ends in a comma, so another component has to follow the last.
        components += fmt::format(R"("AnalyticsSystem_{}": {{}}, )", name);
    }
    SceneObject& object =
        Spawn("{\"components\": {" + components +
              R"("AnalyticsFacade": {}, "InitialisationProxy": {"_targetScript": ".:AnalyticsFacade"}}})");
    Step(5);
    // The adapters sit on the facade's own object and still must not be picked up.
    EXPECT_EQ(AnalyticsFacade::GetAnalyticsSystem<InactiveAnalyticsSystem>(), nullptr);
    for (IAnalyticsSystem* adapter : object.GetComponents<IAnalyticsSystem>())
        EXPECT_FALSE(adapter->CustomEvent("event", {}));
    EXPECT_THROW(object.GetComponent<AnalyticsSystem_Flurry>()->SetUserConsent(true), NotSupportedError);

    // The 24 letters of the second part are cut to 16, and the empty third part adds not even a
    // colon.
    EXPECT_EQ(AnalyticsSystem_GameAnalytics::GetDesignEventName({"first", "abcdefghijklmnopqrstuvwx", ""}),
              "first:abcdefghijklmnop");
    AnalyticsSystem_BrevoSuite::LevelFail(3, {});
    AnalyticsSystem_BrevoSuite::LevelFail(3, {});
    AnalyticsSystem_BrevoSuite::LevelComplete(3, {});
    // Two failures and one completion make 3; completing the level does not reset the count.
    EXPECT_EQ(AnalyticsSystem_BrevoSuite::GetAttemptNumber(3), 3);

    AnalyticsFacade::SetGlobalData("tier", 2);
    AnalyticsData data{{"tier", 1}};
    // On a clash the global value wins: tier goes from 1 to 2, with a warning.
    AnalyticsSystem_BrevoKit::AddGlobalDataToDict(data);
    EXPECT_TRUE(_log.Take(LogKind::Warning, "Dict already contains key: tier"));
    EXPECT_EQ(AnalyticsFacade::GetEventParamValue<int>(data, "tier"), 2);

    AnalyticsSystem_AppsFlyer::_pConversionData("organic");
    EXPECT_EQ(PlayerPrefsUtils::GetString("AnFcAF_CD", ""), "organic");
}

}  // namespace
