#include "savedata/SaveDataFacade.h"

#include <sys/resource.h>

#include <cmath>
#include <csignal>

#include "engine/platform/KeyValueStore.h"
#include "savedata/MemoryBackend.h"
#include "savedata/PlayerPrefsValue.h"
#include "savedata/SaveDataGroup.h"
#include "savedata/SaveDataValue.h"
#include "savedata/SaveSlotFacade.h"
#include "support/EngineTest.h"

namespace {

namespace Facade = SaveDataFacade;
namespace Slots = SaveSlotFacade;

class SaveDataFacadeTest : public EngineTest {
protected:
    KeyValueStore& Store() { return _engine->Store(); }

    std::optional<bool> _result;
    const DOnLoadSaveResult _onResult = [this](bool success) { _result = success; };
};

TEST_F(SaveDataFacadeTest, ValuesAreStoredInTheirFixedForms) {
    Facade::SetBool("bool", true);
    Facade::SetLong("long", -5'000'000'000);
    Facade::SetULong("ulong", UINT64_MAX);
    Facade::SetDouble("double", 0.1 + 0.2);
    Facade::SetDouble("large", 1e15);
    Facade::SetDateTime("date", DateTime::From(2026, 12, 21, 19, 4, 6).AddSeconds(0.5));
    Facade::SetString("D", "x", Facade::CreateSaveDataGroup("TEC"));

    EXPECT_EQ(Store().GetInt("bool"), 1);
    for (const int spoilt : {2147483647, -1}) {
        Store().SetInt("bool", spoilt);
        EXPECT_FALSE(Facade::GetBool("bool", false)) << spoilt;
        EXPECT_TRUE(Facade::GetBool("bool", true)) << spoilt;
    }
    Facade::SetBool("bool", true);
    EXPECT_EQ(Store().GetString("long"), "-5000000000");
    EXPECT_EQ(Store().GetString("large"), "1E+15");
    EXPECT_EQ(Store().GetString("date"), "12/21/2026 19:04:06");
    EXPECT_EQ(Store().GetString("TEC_D"), "x");
    EXPECT_EQ(Store().GetString("SDGKLK"),
              "bool:BOOL;SDGKLK:STRING;long:LONG;ulong:ULONG;double:DOUBLE;large:DOUBLE;date:DATE_TIME");
    EXPECT_EQ(Facade::GetULong("ulong"), UINT64_MAX);
    EXPECT_EQ(Facade::GetDouble("double"), 0.3);
    EXPECT_EQ(Facade::GetLong("date", 7), 7);
    EXPECT_EQ(Facade::CountKeys(), 7);

    Facade::DeleteAll();
    EXPECT_EQ(Facade::CountKeys(), 0);
    for (const char* key : {"bool", "SDGKLK", "TEC_D", "TEC_SDGKLK"}) EXPECT_FALSE(Store().HasKey(key)) << key;
}

TEST_F(SaveDataFacadeTest, DecimalsKeepTheirScale) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.50", "1.50"},
        {" (¤1,234.5) ", "-1234.5"},
        {"12e-4", "0.0012"},
        {"1.5E2", "150"},
        {"1e-40", "0.0000000000000000000000000000"},
        {"79228162514264337593543950335.4", "79228162514264337593543950335"},
        {"79228162514264337593543950336", "0"},
        {"1.2.3", "0"},
        {"", "0"},
    };
    for (const auto& [stored, rewritten] : cases) {
        Store().SetString("key", stored);
        PlayerPrefsUtils::SetDecimal("key", PlayerPrefsUtils::GetDecimal("key", {}));
        EXPECT_EQ(Store().GetString("key"), rewritten) << stored;
    }
}

TEST_F(SaveDataFacadeTest, AStoredKeyListIsRepairedAndStrayKeysAreAdopted) {
    Store().SetString("G_SDGKLK", "A:INT;Lost:STRING;K:FLOAT2;a:b:INT");
    for (const char* key : {"G_A", "G_K", "G_Stray"}) Store().SetInt(key, 4);
    SaveDataGroup& group = *Facade::CreateSaveDataGroup("G");
    EXPECT_TRUE(_log.TakeError("deserialized value type: FLOAT2"));
    EXPECT_TRUE(_log.TakeError("Failed to split key-value: a:b:INT, sep=:"));
    EXPECT_EQ(group.CountKeys(), 1);

    EXPECT_EQ(group.GetInt("Stray"), 4);
    group.SetString("A", "text");
    EXPECT_TRUE(_log.TakeError("[SaveDataGroup(G)] EnsureKeyData: Value type mismatch for key: A(INT != STRING)"));
    EXPECT_EQ(Store().GetString("G_SDGKLK"), "SDGKLK:STRING;Stray:UNKNOWN;A:STRING");
}

TEST_F(SaveDataFacadeTest, ASaveReportsOnceEveryGroupHasAnswered) {
    MemoryBackend slow;
    Facade::CreateSaveDataGroup("slow", BackendParams::NonDefaultBackend(&slow, true));
    slow.isSlow = true;
    Facade::Save(_onResult);
    EXPECT_FALSE(_result.has_value());
    slow.CatchUp();
    EXPECT_EQ(_result, true);

    Facade::CreateSaveDataGroup("none", BackendParams::NO_BACKEND);
    Facade::Save(_onResult);
    EXPECT_EQ(_result, false);

    bool hadLoadedInEvent = false;
    Facade::_pOnLoaded().Subscribe([&] { hadLoadedInEvent = Facade::_pHasLoaded(); });
    Facade::Load(_onResult);
    EXPECT_EQ(_result, true);
    EXPECT_TRUE(hadLoadedInEvent);
}

TEST_F(SaveDataFacadeTest, ASaveOnAFullDiskReportsFailure) {
    Facade::SetInt("key", 1);
    std::signal(SIGXFSZ, SIG_IGN);
    Log::SetVerbosity(Log::Verbosity::Silent);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{1, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Facade::Save(_onResult);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(_result, false);
    EXPECT_TRUE(_log.TakeError("Cannot save"));
}

TEST_F(SaveDataFacadeTest, ASaveInsideTheSaveEventDoesNotRaiseItAgain) {
    SaveDataValue<int> saves{"saves", Facade::GetInt, Facade::SetInt, 0, "STATS", true};
    Facade::_pOnSave().Subscribe([&] { saves._pValue(saves._pValue() + 1); });
    Facade::Save();
    Facade::Save();
    EXPECT_EQ(Store().GetInt("STATS_saves"), 2);
}

TEST_F(SaveDataFacadeTest, TheLockRefusesEveryoneButItsHolder) {
    const int holder = 0, other = 0;
    Facade::SetInt("key", 1);
    ASSERT_TRUE(Facade::RequestExclusiveAccess(&holder));
    EXPECT_FALSE(Facade::RequestExclusiveAccess(&other));
    EXPECT_FALSE(Facade::ReleaseExclusiveAccess(&other));

    Facade::SetInt("key", 2);
    Facade::DeleteAll(&other, nullptr);
    Facade::Save(_onResult);
    EXPECT_EQ(_result, false);
    EXPECT_EQ(Facade::GetInt("key"), 1);
    EXPECT_TRUE(_log.TakeError("[SaveDataFacade] SetInt: Save data is locked!"));
    EXPECT_TRUE(_log.TakeError("DeleteAll: Save data is locked to another accessor"));
    EXPECT_TRUE(_log.TakeError("Save: Save data is locked!"));

    Facade::DeleteAll(&holder, nullptr);
    EXPECT_FALSE(Facade::HasKey("key"));
    EXPECT_TRUE(Facade::ReleaseExclusiveAccess(&holder));
}

TEST_F(SaveDataFacadeTest, ADeletedGroupStaysUsableForThoseWhoHoldIt) {
    SaveDataValue<int> value{"key", Facade::GetInt, Facade::SetInt, 0, "G"};
    value._pValue(1);
    Facade::DeleteSaveDataGroup("G");
    EXPECT_EQ(Facade::FindSaveDataGroup("G"), nullptr);
    EXPECT_FALSE(Store().HasKey("G_key"));
    value._pValue(2);
    EXPECT_EQ(Facade::CreateSaveDataGroup("G")->GetInt("key"), 2);
}

TEST_F(SaveDataFacadeTest, AGroupFoundAgainIsMadeOnceAndTakesItsDataToNewParameters) {
    MemoryBackend memory;
    int creations = 0;
    const Facade::DOnCreateGroup onCreate = [&](SaveDataGroup*) { ++creations; };
    SaveDataGroup* group = Facade::FindOrCreateSaveDataGroup("G", onCreate);
    group->SetInt("key", 1);
    EXPECT_EQ(Facade::FindOrCreateSaveDataGroup("G", onCreate), group);
    EXPECT_EQ(Facade::FindOrCreateSaveDataGroup("G", BackendParams::NonDefaultBackend(&memory, true), {}, onCreate),
              group);
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(group->_pBackend(), &memory);
    EXPECT_EQ(memory.GetInt("G_key", 0), 1);
    EXPECT_FALSE(Store().HasKey("G_key"));
}

TEST_F(SaveDataFacadeTest, APreferenceValueReadsOnceAndWritesOnlyChanges) {
    PlayerPrefsValue<float> value{"key", PlayerPrefsUtils::GetFloat, PlayerPrefsUtils::SetFloat, [] { return 5.0f; }};
    value._pValue(value._pValue());
    EXPECT_FALSE(Store().HasKey("key"));

    value._pValue(NAN);
    Store().SetFloat("key", 1);
    value._pValue(NAN);
    EXPECT_TRUE(std::isnan(value._pValue()));
    EXPECT_EQ(Store().GetFloat("key"), 1);

    value.Delete();
    EXPECT_EQ(value._pValue(), 5);
}

TEST_F(SaveDataFacadeTest, OnlyTheCurrentSlotIsReadAndWritten) {
    Slots::SaveCurrentSlot(_onResult);
    EXPECT_EQ(_result, false);
    int loads = 0, saves = 0;
    Slots::_OnCurrentSlotLoaded.Subscribe([&] { ++loads; });
    Slots::_OnSaveCurrentSlot.Subscribe([&] { ++saves; });

    Slots::SetCurrentSlot(2);
    Slots::SetInt("k", 1);
    Slots::SetCurrentSlot(5);
    EXPECT_EQ(Slots::GetInt("k", 9), 9);
    EXPECT_EQ(Slots::FindSlotData(2)->GetInt("k", 9), 9);
    Slots::SetCurrentSlot(2);
    Slots::SaveCurrentSlot();

    EXPECT_EQ(Slots::GetInt("k", 9), 1);
    EXPECT_EQ(Store().GetInt("slot2_k"), 1);
    EXPECT_EQ(Store().GetInt("SDF_CSI"), 2);
    EXPECT_EQ(Store().GetString("SDF_SIL"), "2|5");
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(saves, 1);
}

TEST_F(SaveDataFacadeTest, TheCurrentSlotKeepsEveryKindOfValueAndNoSlotKeepsNone) {
    const DateTime moment = DateTime::From(2026, 12, 21, 19, 4, 6);
    const auto write = [&] {
        Slots::SetBool("bool", true);
        Slots::SetInt("int", -3);
        Slots::SetLong("long", -5'000'000'000);
        Slots::SetULong("ulong", UINT64_MAX);
        Slots::SetFloat("float", 0.5f);
        Slots::SetDouble("double", 0.1 + 0.2);
        Slots::SetString("string", "x|y");
        Slots::SetDateTime("date", moment);
    };
    write();
    EXPECT_FALSE(Slots::GetBool("bool") || Slots::HasKey("int"));
    EXPECT_EQ(Slots::GetString("string", "none"), "none");
    EXPECT_EQ(Slots::GetDateTime("date", {}), DateTime());

    Slots::SetCurrentSlot(1);
    write();
    EXPECT_TRUE(Slots::GetBool("bool"));
    EXPECT_EQ(Slots::GetInt("int"), -3);
    EXPECT_EQ(Slots::GetLong("long"), -5'000'000'000);
    EXPECT_EQ(Slots::GetULong("ulong"), UINT64_MAX);
    EXPECT_EQ(Slots::GetFloat("float"), 0.5f);
    EXPECT_EQ(Slots::GetDouble("double"), 0.3);
    EXPECT_EQ(Slots::GetString("string"), "x|y");
    EXPECT_EQ(Slots::GetDateTime("date"), moment);
    EXPECT_EQ(Store().GetString("slot1_date"), "12/21/2026 19:04:06");

    Slots::DeleteKey("int");
    EXPECT_FALSE(Slots::HasKey("int") || Store().HasKey("slot1_int"));
    Slots::DeleteAll();
    EXPECT_FALSE(Slots::HasKey("string") || Store().HasKey("slot1_string"));
}

TEST_F(SaveDataFacadeTest, DeletingASlotReachesTheStoreUnlessItIsRefused) {
    Store().SetString("SDF_SIL", "1||-3|x");
    Store().SetString("slot1_SDGKLK", "k:INT");
    Store().SetInt("slot1_k", 1);
    Slots::SetCurrentSlot(2);
    EXPECT_TRUE(_log.TakeError("Unexpected idx: -3") && _log.TakeError("Unexpected idxStr: "));
    Slots::SetInt("k", 2);
    Slots::SetCurrentSlot(3);

    Facade::RequestExclusiveAccess(this);
    Slots::DeleteSlotData(1);
    EXPECT_TRUE(_log.TakeError("[SaveDataFacade] Save data is locked!"));
    EXPECT_TRUE(Slots::HasSlotData(1));
    Facade::ReleaseExclusiveAccess(this);

    Slots::DeleteSlotData(1);
    Slots::DeleteSlotData(2);
    for (const char* key : {"slot1_k", "slot1_SDGKLK", "slot2_k"}) EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_EQ(Store().GetString("SDF_SIL"), "3");
}

}  // namespace
