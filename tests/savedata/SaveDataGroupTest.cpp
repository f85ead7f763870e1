/*
 * Checks how a save-data group loads, copies, serializes and migrates its entries, using in-memory
 * backends that a test can make slow, inaccessible or unable to save. A group stores an entry
 * under its name, an underscore and the key, as in G_key, and keeps a list of keys with their
 * types under G_SDGKLK. The tests therefore read and write the backend directly, past the group,
 * to set up data and to see what arrived. Where a step has to wait, the test releases it with
 * CatchUp or by raising the accessibility event.
 */
#include "savedata/SaveDataGroup.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "savedata/MemoryBackend.h"
#include "savedata/SaveDataFacade.h"
#include "support/EngineTest.h"

namespace {

BackendParams In(MemoryBackend& backend) { return BackendParams::NonDefaultBackend(&backend, true); }

class SaveDataGroupTest : public EngineTest {
protected:
    MemoryBackend _old;
    MemoryBackend _new;
};

TEST_F(SaveDataGroupTest, ActsAsEmptyUntilItHasLoaded) {
    // No key list names this entry, yet the group finds it by its prefixed name once it has
    // loaded.
    _old.SetInt("G_key", 1);
    _old.isSlow = true;
    SaveDataGroup group("G", In(_old));
    int nextLoads = 0;
    group._OnNextLoaded.Subscribe([&] { ++nextLoads; });
    group.SetInt("key", 2);
    group.DeleteKey("key");
    group.DeleteAll();
    EXPECT_TRUE(_log.TakeError("SetInt( key ): Not loaded"));
    EXPECT_FALSE(group._pHasLoaded() || group.HasKey("key"));

    _old.CatchUp();
    EXPECT_TRUE(group._pHasLoaded());
    EXPECT_EQ(group.GetInt("key"), 1);
    group.SetBackend(BackendParams::NO_BACKEND);
    EXPECT_EQ(nextLoads, 1);
}

TEST_F(SaveDataGroupTest, ACopyLosesNothingAndInventsNothing) {
    SaveDataGroup group("G", In(_old));
    group.SetString("a|b", "line\r\nbreak|");
    // 16777215 is 2^24 - 1 and needs all 24 bits of a float's precision, and 0.1 + 0.2 is
    // 0.30000000000000004, so rounding to a few digits on the way would show.
    group.SetFloat("float", 16'777'215);
    group.SetDouble("double", 0.1 + 0.2);
    group.SetInt("int", 3);
    group.CopyTo(&_new, false);
    EXPECT_EQ(_new.GetString("a|b", {}), "line\r\nbreak|");
    EXPECT_EQ(_new.GetFloat("float", 0), 16'777'215);
    EXPECT_EQ(_new.GetDouble("double", 0), 0.1 + 0.2);

    // An entry missing from the source is reported and keeps its value 3 in the group, while the
    // float is still copied.
    _new.DeleteKey("int");
    _new.SetFloat("float", 2);
    group.CopyFrom(&_new, false);
    EXPECT_TRUE(_log.TakeError("Failed to serialize entry: 4: int"));
    EXPECT_EQ(group.GetInt("int"), 3);
    EXPECT_EQ(group.GetFloat("float"), 2);
}

TEST_F(SaveDataGroupTest, ItsTextFormIsReadBackLineByLine) {
    SaveDataGroup group("G", In(_old));
    // Lines fail one by one: broken has no separators and N has no number, and the entries around
    // them survive. On the way out true becomes True and the date gains its time.
    group.Deserialize("Score|INT|42\nbroken\nOn|BOOL|true\r\nN|INT|x\nName|STRING|\nAt|DATE_TIME|01/02/2020\n");
    EXPECT_TRUE(_log.TakeError("entry: broken") && _log.TakeError("as int: x") && _log.TakeError("entry: N|INT|x"));
    EXPECT_TRUE(
        group.Serialize().starts_with("Score|INT|42\nOn|BOOL|True\nName|STRING|\nAt|DATE_TIME|01/02/2020 00:00:00\n"));
}

TEST_F(SaveDataGroupTest, TakesAnyBytesAsItsTextOrKeyList) {
    Log::SetVerbosity(Log::Verbosity::Silent);
    // The braces make the last piece a string of one NUL; a plain "\0" literal would convert to an
    // empty string.
    const std::string pieces[] = {"|",      ":",    ";",      "\n",     "INT",  "DATE_TIME",
                                  "DOUBLE", "null", "SDGKLK", "-9e999", "\xff", {'\0'}};
    RandomGenerator random(7);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < 30; ++i) text += pieces[random.Range(0, static_cast<int>(std::size(pieces)))];
        MemoryBackend backend;
        backend.SetString("G_SDGKLK", text);
        SaveDataGroup group("G", In(backend));
        group.Deserialize(text);
        group.SetInt("key", round);
        ASSERT_EQ(group.GetInt("key"), round);
    }
    _log.Clear();
}

TEST_F(SaveDataGroupTest, OnlyTheKeyCheckRefusesTheKeyListsSeparatorsWhichSplitTheListOnTheNextLoad) {
    EXPECT_THROW(SaveDataGroup::ValidateKey("a:b"), ArgumentError);
    EXPECT_THROW(SaveDataGroup::ValidateKey("a;b"), ArgumentError);
    EXPECT_NO_THROW(SaveDataGroup::ValidateKey("a|b"));
    {
        SaveDataGroup group("G", In(_old));
        // SetInt does not run the key check, so the list gets a:b:INT, three parts where two are
        // expected. The next load drops that entry, though its value is still in the backend.
        group.SetInt("a:b", 1);
        EXPECT_EQ(group.GetInt("a:b"), 1);
    }
    SaveDataGroup reloaded("G", In(_old));
    EXPECT_TRUE(_log.TakeError("Failed to split key-value: a:b:INT"));
    EXPECT_EQ(reloaded.CountKeys(), 0);
    EXPECT_EQ(_old.GetInt("G_a:b", 0), 1);
}

TEST_F(SaveDataGroupTest, AMigrationWaitsForAccessAndDeletesOnlyWhatItCopied) {
    SaveDataGroup group("G", In(_old));
    group.SetInt("known", 1);
    // Written past the group, so no type is known for it; the migration cannot copy it and leaves
    // it in the old backend.
    _old.SetInt("G_stray", 2);
    ASSERT_TRUE(group.HasKey("stray"));

    _old.isAccessible = false;
    group.SetBackend(In(_new));
    EXPECT_TRUE(group._pIsMigrating() && !group._pHasLoaded());
    _old.isAccessible = true;
    // The event has to follow the flag, since the waiting migration takes up its work when it is
    // raised.
    _old._pOnAccessibleStateChanged().Raise();

    EXPECT_TRUE(group._pHasLoaded());
    EXPECT_TRUE(_log.TakeError("Unexpected value type: UNKNOWN") && _log.TakeError("2: stray"));
    EXPECT_EQ(_new.GetInt("G_known", 0), 1);
    EXPECT_EQ(_new.GetString("G_SDGKLK", {}), "known:INT;SDGKLK:STRING");
    EXPECT_FALSE(_old.HasKey("G_known"));
    EXPECT_TRUE(_old.HasKey("G_stray"));
}

TEST_F(SaveDataGroupTest, TheOldDataStaysWhenTheNewBackendFailsOrHasItsOwn) {
    MemoryBackend occupied;
    SaveDataGroup("G", In(occupied)).SetInt("key", 2);
    SaveDataGroup("G", In(_old)).SetInt("key", 1);
    const BackendParams history[] = {In(_old)};
    // The new backend already has data of its own, so its 2 stays and the 1 from the history is
    // not taken.
    EXPECT_EQ(SaveDataGroup("G", In(occupied), history).GetInt("key"), 2);

    _new.saveSucceeds = false;
    EXPECT_FALSE(SaveDataGroup("G", In(_new), history)._pHasLoaded());
    EXPECT_TRUE(_log.TakeError("SetBackend.OnMigrateResult: False"));
    EXPECT_EQ(_old.GetInt("G_key", 0), 1);
}

TEST_F(SaveDataGroupTest, TheQueueOfBackendsEndsOnTheLastOneAskedFor) {
    const BackendParams history[] = {In(_new), In(_old)};
    EXPECT_EQ(SaveDataGroup("G", In(_new), history)._pBackend(), &_new);

    _old.isSlow = true;
    // This first load is still pending, so the two changes of backend queue up behind it until
    // CatchUp.
    SaveDataGroup group("G", In(_old));
    group.SetBackend(In(_old));
    group.SetBackend(In(_new));
    _old.CatchUp();
    EXPECT_EQ(group._pBackend(), &_new);
    EXPECT_TRUE(group._pHasLoaded());
}

TEST_F(SaveDataGroupTest, GroupsFollowTheDefaultBackendWithTheirData) {
    SaveDataFacade::SetInt("key", 1);
    SaveDataFacade::CreateSaveDataGroup("G")->SetInt("key", 2);
    ISaveDataBackend* store = SaveDataFacade::_pDefaultBackend();
    SaveDataFacade::SetDefaultBackend(&_new);
    EXPECT_EQ(_new.GetInt("key", 0), 1);
    EXPECT_EQ(_new.GetInt("G_key", 0), 2);
    EXPECT_FALSE(store->HasKey("key") || store->HasKey("G_key"));
}

}  // namespace
