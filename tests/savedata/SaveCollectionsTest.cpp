#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "savedata/IReadOnlySignInService.h"
#include "savedata/MemoryBackend.h"
#include "savedata/PlayerPrefsUtils.h"
#include "savedata/SaveDataBackend_RemoteSaveSerializedBase.h"
#include "savedata/SaveDataDictionary.h"
#include "savedata/SaveDataGroup.h"
#include "savedata/SimpleDataSerializer.h"
#include "support/EngineTest.h"

namespace {

using namespace KorviEngine::SaveData;
using testing::ElementsAre;
using Result = SaveDataBackend_RemoteSaveSerializedBase::ELoadSaveResult;

class SaveCollectionsTest : public EngineTest {
    void Boot() override { SaveDataFacade::InitOnLoad(); }
};

TEST_F(SaveCollectionsTest, ABufferReadsBackWhatItWrote) {
    SaveDataBuffer buffer("id", nullptr);
    buffer.SetInt("coins", 5);
    buffer.SetString("name", "Ann & Bö~=%");
    buffer.SetString("none", std::nullopt);
    buffer.SetFloat("f", 0.25f);
    buffer.SetBool("b", true);
    const std::string text =
        "SaveDataBuffer:SIMPLE:coins=INT~5&name=STRING~Ann+%26+B%c3%b6~%3d%25&none=STRING~null&f=FLOAT~0.25&b=BOOL~"
        "True";
    EXPECT_EQ(buffer.Serialize(), text);

    SaveDataBuffer copy("copy", nullptr);
    ASSERT_TRUE(copy.Deserialize(text));
    EXPECT_EQ(copy.Serialize(), text);
    EXPECT_EQ(copy.GetString("name", {}), "Ann & Bö~=%");
    EXPECT_EQ(copy.GetString("none", "default"), "default");
    EXPECT_EQ(copy.GetLong("coins", 1), 1);

    bool hasSaved = true, hasLoaded = true;
    copy.Save([&](bool success) { hasSaved = success; });
    copy.Load([&](bool success) { hasLoaded = success; });
    EXPECT_FALSE(hasSaved || hasLoaded);
}

TEST_F(SaveCollectionsTest, ABufferSkipsBadPairsAndKeepsItsContentUnderABadHeader) {
    SaveDataBuffer buffer("id", nullptr);
    const std::pair<const char*, const char*> pairs[] = {{"a", "Failed to split"},
                                                         {"a=INT~", "Null or empty valueStr"},
                                                         {"a=INT", "no value string for type: INT"},
                                                         {"a=9~1", "Unexpected value type: 9"},
                                                         {"a=INT~x", "Failed to parse int"}};
    for (const auto& [pair, error] : pairs) {
        EXPECT_TRUE(buffer.Deserialize(fmt::format("SaveDataBuffer:1:x=INT~1&{}&y=2~2", pair)));
        EXPECT_TRUE(_log.TakeError(error)) << pair;
    }
    for (const char* text : {"", "SaveDataBuffer:SIMPLE", "SaveDataBuffer:JSON:", "SaveDataBuffer:simple:"})
        EXPECT_FALSE(buffer.Deserialize(text));
    EXPECT_EQ(buffer.Serialize(), "SaveDataBuffer:SIMPLE:x=INT~1&y=INT~2");
    _log.Clear();
}

TEST_F(SaveCollectionsTest, AListWaitsForTheLoadAndNeverOverwritesWhatItHasNotRead) {
    SaveDataFacade::SetString("L", "1;;x;3;");
    SaveDataList<int> list("L", NumberText::ParseInt);
    list.Add(9);
    SaveDataFacade::Save();
    EXPECT_EQ(SaveDataFacade::GetString("L"), "1;;x;3;");

    SaveDataFacade::Load();
    EXPECT_TRUE(_log.TakeError("Failed to parse item 2: x"));
    list.Insert(0, 7);
    SaveDataFacade::Save();
    EXPECT_EQ(SaveDataFacade::GetString("L"), "7;1;0;3;");
    EXPECT_THROW(list.RemoveAt(4), IndexError);
}

TEST_F(SaveCollectionsTest, AListWaitsForItsOwnGroupToLoad) {
    SaveDataFacade::RuntimeInitOnLoad();
    MemoryBackend slow;
    slow.SetString("G_L", "1;2;");
    slow.isSlow = true;
    SaveDataGroup* group = SaveDataFacade::CreateSaveDataGroup("G", BackendParams::NonDefaultBackend(&slow, true));
    SaveDataList<int> list("L", NumberText::ParseInt, nullptr, ';', "null", group);
    EXPECT_EQ(list.Count(), 0);

    slow.CatchUp();
    list.Add(3);
    SaveDataFacade::Save();
    EXPECT_EQ(slow.GetString("G_L", {}), "1;2;3;");
}

TEST_F(SaveCollectionsTest, AListDestroyedDuringASaveIsNotWritten) {
    SaveDataFacade::RuntimeInitOnLoad();
    auto list = std::make_unique<SaveDataList<int>>("L", NumberText::ParseInt);
    SaveDataFacade::_pOnSave().Subscribe([&] { list.reset(); });
    list->Add(1);
    SaveDataFacade::Save();
    EXPECT_FALSE(SaveDataFacade::HasKey("L"));
}

TEST_F(SaveCollectionsTest, ADictionaryReplacesAndRemovesAValueThatEqualsNothing) {
    SaveDataFacade::RuntimeInitOnLoad();
    SaveDataDictionary<int, float> times("T", NumberText::ParseInt, NumberText::ParseFloat);
    for (const int level : {1, 2}) times.Add(level, NAN);
    times.SetValue(1, 0.5f);
    EXPECT_TRUE(times.Remove(2));
    SaveDataFacade::Save();
    EXPECT_EQ(SaveDataFacade::GetString("T"), "1:0.5;");
}

TEST_F(SaveCollectionsTest, ADictionaryKeepsItsTwoViewsInStep) {
    SaveDataFacade::RuntimeInitOnLoad();
    SaveDataFacade::SetString("D", "3:1;7:2;3:9;8:8;");
    {
        SaveDataDictionary<int, int> losses("D", NumberText::ParseInt, NumberText::ParseInt);
        losses.SetValue(3, losses.GetValue(3) + 4);
        EXPECT_TRUE(_log.TakeError("repeated"));
        losses.RemoveAt(1);
        EXPECT_THROW(losses.Add(7, 0), ArgumentError);
        EXPECT_FALSE(losses.Remove(8));
        EXPECT_THAT(losses.Keys(), ElementsAre(3, 7));
        SaveDataFacade::Save();
    }
    SaveDataFacade::Save();
    EXPECT_EQ(SaveDataFacade::GetString("D"), "7:2;3:5;");

    using Name = std::optional<std::string>;
    SaveDataFacade::SetString("N", "ann:1;bo;");
    SaveDataDictionary<Name, int> names(
        "N", [](std::string_view text) { return Name(text); }, NumberText::ParseInt);
    EXPECT_THAT(names.Keys(), ElementsAre("ann"));
    EXPECT_TRUE(_log.TakeError("Failed to parse item 1: bo") && _log.TakeError("absent"));
    EXPECT_THROW(names.Add(std::nullopt, 2), ArgumentError);
}

TEST_F(SaveCollectionsTest, TheSaveTextReadersTakeAnyBytes) {
    Log::SetVerbosity(Log::Verbosity::Silent);
    SaveDataFacade::RuntimeInitOnLoad();
    const std::array<std::string_view, 22> pieces{"&",
                                                  "=",
                                                  "~",
                                                  ":",
                                                  ";",
                                                  "|",
                                                  "#",
                                                  "\n",
                                                  "%",
                                                  "%f",
                                                  "\xff",
                                                  "\xc2\xac",
                                                  std::string_view("\0", 1),
                                                  "null",
                                                  "INT",
                                                  "STRING",
                                                  "DOUBLE",
                                                  "BOOL",
                                                  "7",
                                                  "-99999999999999999999",
                                                  "1e999",
                                                  "k"};
    RandomGenerator random(7);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int i = random.Range(0, 30); i > 0; --i) text += pieces[random.Range(0, int(pieces.size()))];
        SaveDataBuffer("id", nullptr).Deserialize("SaveDataBuffer:SIMPLE:" + text);
        SaveDataBuffer("id", nullptr).Deserialize("SaveDataBuffer:" + text);
        SimpleDataSerializer().DeserializeRecords(text, nullptr, nullptr, [](int, int, const auto&, const auto&) {});
        SaveDataFacade::SetString("D", text);
        SaveDataDictionary<int, int>("D", NumberText::ParseInt, NumberText::ParseInt).Count();
        PlayerPrefsUtils::SetString("g_SDGKLK", text);
        SaveDataGroup("g", BackendParams::DEFAULT_GROUP).Deserialize(text);
        _log.Clear();
    }
}

class Account : public IReadOnlySignInService {
public:
    std::string _pServiceName() const override { return "Test"; }
    bool _pIsSignedIn() override { return !_user.empty(); }
    std::string _pUserId() override { return _user; }
    Event<>& _pOnSignInStateChanged() override { return _onChanged; }

    void SignIn(std::string user) {
        _user = std::move(user);
        _onChanged.Raise();
    }

private:
    std::string _user = "ann";
    Event<> _onChanged;
};

/// A remote store whose transfers end when the test says so.
class Cloud : public SaveDataBackend_RemoteSaveSerializedBase {
public:
    explicit Cloud(Account& account, bool caches = true)
        : SaveDataBackend_RemoteSaveSerializedBase("cloud", &account, caches) {}

    void Finish(bool success = true) { std::exchange(_transfer, nullptr)(success); }
    bool IsBusy() const { return _transfer != nullptr; }
    DOnResult Note() {
        return [this](Result result) { results.push_back(result); };
    }
    void SaveCoins(int coins) {
        SetInt("coins", coins);
        Save(Note());
    }

    std::map<std::string, MaybeText> accounts;
    std::vector<Result> results;

private:
    void RemoteSaveImpl(const std::string& text, DOnRemoteSaveImplResult onResult) override {
        EXPECT_FALSE(IsBusy());
        _transfer = [=, this, user = *_pCurrentUserId()](bool success) {
            if (success) accounts[user] = text;
            onResult(success);
        };
    }
    void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) override {
        EXPECT_FALSE(IsBusy());
        _transfer = [=, this, user = *_pCurrentUserId()](bool success) { onResult(success, accounts[user]); };
    }

    std::function<void(bool)> _transfer;
};

TEST_F(SaveCollectionsTest, WaitingSavesCollapseAndGoBeforeAWaitingLoad) {
    Account account;
    Cloud cloud(account);
    cloud.SaveCoins(1);
    cloud.Load(cloud.Note());
    cloud.SaveCoins(2);
    cloud.SaveCoins(3);
    cloud.Finish(false);
    EXPECT_THAT(cloud.results, ElementsAre());
    cloud.Finish();
    EXPECT_EQ(cloud.results, std::vector(3, Result::SUCCESS_REMOTE));
    cloud.Load(cloud.Note());
    cloud.Finish();
    EXPECT_EQ(cloud.results.size(), 5u);
    EXPECT_EQ(cloud.GetInt("coins", 0), 3);
    EXPECT_FALSE(cloud.IsBusy());
}

TEST_F(SaveCollectionsTest, TheLocalCopyOutlastsARunAndASignOutButNotAnotherUser) {
    Account account;
    Cloud(account).SaveCoins(4);
    Cloud cloud(account);
    const auto loadOffline = [&] {
        cloud.Load(cloud.Note());
        cloud.Finish(false);
        return cloud.GetInt("coins", 0);
    };
    EXPECT_EQ(loadOffline(), 4);
    account.SignIn("");
    cloud.SaveCoins(99);
    account.SignIn("ann");
    EXPECT_EQ(loadOffline(), 4);
    account.SignIn("bo");
    EXPECT_EQ(loadOffline(), 0);
    EXPECT_THAT(cloud.results,
                ElementsAre(Result::SUCCESS_LOCAL, Result::FAIL, Result::SUCCESS_LOCAL, Result::SUCCESS_LOCAL));
}

TEST_F(SaveCollectionsTest, OneUsersDataNeverReachesAnother) {
    Account account;
    Cloud cloud(account, false);
    cloud.accounts["ann"] = "SaveDataBuffer:SIMPLE:coins=INT~7";
    cloud.accounts["bo"] = "garbage";
    cloud.Load(cloud.Note());
    cloud.SaveCoins(8);
    account.SignIn("bo");
    while (cloud.IsBusy()) cloud.Finish();
    EXPECT_EQ(cloud.accounts["bo"], "garbage");
    EXPECT_FALSE(cloud.HasKey("coins"));
    EXPECT_THAT(cloud.results, ElementsAre(Result::FAIL, Result::FAIL));
    EXPECT_TRUE(_log.TakeError("data header"));
}

TEST_F(SaveCollectionsTest, ASignInStartsAWaitingLoadButNoSaveFromBeforeIt) {
    Account account;
    std::unique_ptr<Cloud> dropped;
    account._pOnSignInStateChanged().Subscribe([&] { dropped.reset(); });
    account.SignIn("");
    dropped = std::make_unique<Cloud>(account);
    Cloud cloud(account, false);
    cloud.accounts["ann"] = "SaveDataBuffer:SIMPLE:coins=INT~7";
    cloud.SaveCoins(1);
    cloud.Load(cloud.Note());
    EXPECT_FALSE(cloud.IsBusy());

    account.SignIn("ann");
    while (cloud.IsBusy()) cloud.Finish();
    EXPECT_EQ(cloud.GetInt("coins", 0), 7);
    EXPECT_THAT(cloud.results, ElementsAre(Result::FAIL, Result::SUCCESS_REMOTE));
}

}  // namespace
