#include "engine/platform/KeyValueStore.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "support/FullDisk.h"
#include "support/JsonCorpus.h"
#include "support/StoreRows.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string ReadFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

class KeyValueStoreTest : public testing::Test {
protected:
    KeyValueStoreTest() {
        fs::create_directories(_folder);
        Log::SetVerbosity(Log::Verbosity::Silent);
        Log::OnMessage().Subscribe(this, [this](const LogMessage& message) {
            _errors += message.kind == LogKind::Error;
            _warnings += message.kind == LogKind::Warning;
        });
    }

    ~KeyValueStoreTest() override {
        Log::OnMessage().Unsubscribe(this);
        fs::remove_all(_folder);
    }

    const fs::path _folder = fs::temp_directory_path() / ("tolven store?%" + std::to_string(getpid()));
    const fs::path _file = _folder / "save.sqlite3";
    int _errors = 0;
    int _warnings = 0;
};

TEST_F(KeyValueStoreTest, ValuesAndDeletionsOutlastTheStore) {
    {
        KeyValueStore store(_file);
        store.SetInt("cleared", 1);
        store.Commit();
        store.DeleteAll();
        store.SetString("int", "of another kind at first");
        store.SetInt("deleted", 1);
        store.Commit();
        store.SetInt("int", -7);
        store.SetFloat("float", 0.1f);
        store.SetFloat("nan", NAN);
        store.SetString("'; DROP TABLE prefs", "a\0b"s);
        store.SetString("", "");
        store.DeleteKey("deleted");
        EXPECT_TRUE(store.Flush());
    }
    KeyValueStore store(_file);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("'; DROP TABLE prefs"), "a\0b"s);
    EXPECT_EQ(store.GetString("", "absent"), "");
    EXPECT_EQ(store.GetString("int", "of another kind"), "-7");
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_FALSE(store.HasKey("cleared"));
    EXPECT_EQ(_errors + _warnings, 0);
}

TEST_F(KeyValueStoreTest, AValueOfAnotherKindIsReadAsWhatItHoldsWhereThatIsExact) {
    struct Row {
        const char *key, *kind, *value;
    };
    const Row rows[] = {
        {"upper", "'STRING'", "'progress'"}, {"int", "'int'", "'progress'"},    {"float", "'float'", "'progress'"},
        {"null", "NULL", "'progress'"},      {"blob", "X'00ff'", "'progress'"}, {"bytes", "'string'", "X'616263'"},
        {"whole", "'float'", "3.0"},         {"part", "'int'", "3.5"},          {"digits", "'string'", "'12'"},
        {"padded", "'string'", "' 12'"},     {"half", "'string'", "'0.5'"},     {"large", "'int'", "1099511627776"},
        {"double", "'float'", "0.1"},        {"nan", "'float'", "NULL"},        {"empty", "'int'", "NULL"}};
    for (const Row& row : rows) StoreRows::Write(_file, row.key, row.kind, row.value);

    KeyValueStore store(_file);
    for (const char* key : {"upper", "int", "float", "null", "blob"}) EXPECT_EQ(store.GetString(key), "progress");
    EXPECT_EQ(store.GetString("bytes"), "abc");
    EXPECT_EQ(store.GetInt("whole"), 3);
    EXPECT_EQ(store.GetString("whole"), "3");
    EXPECT_EQ(store.GetFloat("part"), 3.5f);
    EXPECT_EQ(store.GetInt("digits"), 12);
    EXPECT_EQ(store.GetFloat("half"), 0.5f);
    EXPECT_EQ(store.GetString("large"), "1099511627776");
    EXPECT_EQ(store.GetString("double"), "0.1");
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_FALSE(store.HasKey("empty"));
    EXPECT_EQ(_errors, 0);

    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(store.GetInt("part", -1), -1);
        EXPECT_EQ(store.GetInt("padded", -1), -1);
        EXPECT_EQ(store.GetInt("large", -1), -1);
        EXPECT_EQ(store.GetFloat("upper", -1), -1);
    }
    EXPECT_EQ(_errors, 4);
    store.SetInt("part", 4);
    EXPECT_TRUE(store.Flush());

    KeyValueStore reopened(_file);
    EXPECT_EQ(reopened.GetInt("part"), 4);
    EXPECT_EQ(reopened.GetFloat("part_Unreadable"), 3.5f);
    EXPECT_EQ(reopened.GetString("padded_Unreadable"), " 12");
    EXPECT_EQ(reopened.GetString("large_Unreadable"), "1099511627776");
    EXPECT_EQ(reopened.GetString("upper_Unreadable"), "progress");
}

TEST_F(KeyValueStoreTest, EachUnreadableValueIsKeptOnce) {
    KeyValueStore store(_file);
    for (const char* text : {"first", "second", "first"}) {
        store.SetString("record", text);
        store.KeepAside("record");
    }
    EXPECT_EQ(store.GetString("record_Unreadable"), "first");
    EXPECT_EQ(store.GetString("record_Unreadable2"), "second");
    EXPECT_FALSE(store.HasKey("record_Unreadable3"));
}

TEST_F(KeyValueStoreTest, APipeInPlaceOfTheFileIsMovedAsideAtOnce) {
    ASSERT_EQ(mkfifo(_file.c_str(), 0600), 0);
    const pid_t opener = fork();
    if (opener == 0) {
        bool isRefused = false;
        Log::OnMessage().Subscribe([&](const LogMessage& message) {
            isRefused |=
                message.text.find("file is not a database. It is kept as save.sqlite3.damaged-1") != std::string::npos;
        });
        KeyValueStore store(_file);
        store.SetInt("level", 1);
        _exit(store.Flush() && isRefused && _warnings == 1 ? 0 : 1);
    }
    int status = -1;
    for (int wait = 0; wait < 500 && waitpid(opener, &status, WNOHANG) == 0; ++wait) usleep(10'000);
    kill(opener, SIGKILL);
    waitpid(opener, nullptr, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::is_fifo(_folder / "save.sqlite3.damaged-1"));
    EXPECT_EQ(KeyValueStore(_file).GetInt("level"), 1);
}

TEST_F(KeyValueStoreTest, APipeOrFolderBesideTheFileIsMovedAsideAndTheSaveKept) {
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        for (const bool isPipe : {true, false}) {
            fs::remove_all(_folder);
            fs::create_directories(_folder);
            KeyValueStore(_file).SetInt("level", 7);
            const fs::path beside = fs::path(_file) += companion;
            ASSERT_TRUE(isPipe ? mkfifo(beside.c_str(), 0600) == 0 : fs::create_directory(beside));
            const pid_t opener = fork();
            if (opener == 0) {
                KeyValueStore store(_file);
                store.SetInt("level", store.GetInt("level") + 1);
                _exit(store.Flush() && _errors == 0 && _warnings == 1 ? 0 : 1);
            }
            int status = -1;
            for (int wait = 0; wait < 500 && waitpid(opener, &status, WNOHANG) == 0; ++wait) usleep(10'000);
            kill(opener, SIGKILL);
            waitpid(opener, nullptr, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << companion << " pipe " << isPipe;
            EXPECT_TRUE(fs::exists(fs::path(beside) += ".damaged-1")) << companion << " pipe " << isPipe;
            EXPECT_EQ(KeyValueStore(_file).GetInt("level"), 8) << companion << " pipe " << isPipe;
        }
    }
}

// Where the folder is read-only, the pipe cannot go aside.
TEST_F(KeyValueStoreTest, APipeBesideTheFileIsRefusedAtOnceAndOnlyTheMainFileRead) {
    KeyValueStore(_file).SetInt("level", 7);
    ASSERT_EQ(mkfifo((fs::path(_file) += "-journal").c_str(), 0600), 0);
    const pid_t opener = fork();
    if (opener == 0) {
        for (const auto access : {StoreFile::Access::ReadWrite, StoreFile::Access::ReadWithoutIndex}) {
            try {
                StoreFile refused(_file, access);
                _exit(1);
            } catch (const StoreError& error) {
                if (error.IsDamage()) _exit(2);
            }
        }
        int level = 0;
        StoreFile(_file, StoreFile::Access::ReadMainFileOnly).ReadAll([&](const std::string& key, StoreValue value) {
            if (key == "level") level = std::get<int>(value);
        });
        _exit(level == 7 ? 0 : 3);
    }
    int status = -1;
    for (int wait = 0; wait < 500 && waitpid(opener, &status, WNOHANG) == 0; ++wait) usleep(10'000);
    kill(opener, SIGKILL);
    waitpid(opener, nullptr, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "still waiting on the pipe";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(KeyValueStoreTest, TroubleStringsAreKeysAndValuesLikeAnyOther) {
    const auto& troubles = JsonCorpus::TroubleStrings();
    {
        KeyValueStore store(_file);
        for (const JsonCorpus::Trouble& trouble : troubles) store.SetString(trouble.text, trouble.text);
        EXPECT_TRUE(store.Flush());
    }
    KeyValueStore store(_file);
    for (const JsonCorpus::Trouble& trouble : troubles)
        EXPECT_EQ(store.GetString(trouble.text), trouble.text) << trouble.name;
    EXPECT_EQ(_errors + _warnings, 0);
}

TEST_F(KeyValueStoreTest, WorksWithoutAFile) {
    KeyValueStore store;
    store.SetInt("key", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("key"), 1);
}

TEST_F(KeyValueStoreTest, AKillInMidWriteLosesNoCommitAndTearsNone) {
    constexpr int kKeys = 40;
    const auto textOf = [](int frame) { return std::string(2000, 'x') + std::to_string(frame); };

    for (int round = 0; round < 8; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            KeyValueStore store(_file);
            for (int frame = store.GetInt("frame") + 1;; ++frame) {
                store.SetInt("frame", frame);
                for (int key = 0; key < kKeys; ++key) store.SetString(std::to_string(key), textOf(frame));
                if (!store.Commit() || write(reports[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        close(reports[1]);
        int committed = 0;
        for (int i = 0; i <= round * 7; ++i) ASSERT_GT(read(reports[0], &committed, sizeof committed), 0);
        usleep(round * 70);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(reports[0]);

        KeyValueStore store(_file);
        const int frame = store.GetInt("frame");
        EXPECT_GE(frame, committed);
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.GetString(std::to_string(key)), textOf(frame));
    }
    EXPECT_EQ(_errors + _warnings, 0);
}

TEST_F(KeyValueStoreTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    KeyValueStore(_file).SetString("key", std::string(30000, 'x'));
    const std::string sound = ReadFile(_file);
    const std::string damaged[] = {"x", "not a database, but somebody's notes", sound.substr(0, sound.size() / 2),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')};

    for (const std::string& bytes : damaged) {
        std::ofstream(_file, std::ios::binary) << bytes;
        KeyValueStore store(_file);
        EXPECT_FALSE(store.HasKey("key"));
        store.SetInt("key", 1);
        EXPECT_TRUE(store.Flush());
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadFile(_file.string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
    EXPECT_EQ(_warnings, 4);
}

TEST_F(KeyValueStoreTest, AFullDiskIsReportedOnceAndSavingResumes) {
    KeyValueStore store(_file);
    store.SetInt("level", 1);
    store.Flush();
    {
        const FullDisk full;
        store.SetInt("level", 2);
        for (int frame = 0; frame < 500; ++frame) EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(store.GetInt("level"), 2);
    EXPECT_EQ(KeyValueStore(_file).GetInt("level"), 1);

    for (int frame = 0; frame < 500; ++frame) store.Commit();
    EXPECT_EQ(KeyValueStore(_file).GetInt("level"), 2);
}

TEST_F(KeyValueStoreTest, ProgressIsReadWhenTheDiskIsFullFromTheStart) {
    KeyValueStore(_file).SetInt("level", 3);
    const FullDisk full;
    EXPECT_EQ(KeyValueStore(_file).GetInt("level"), 3);
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderIsReadButNotWritten) {
    KeyValueStore(_file).SetInt("level", 3);
    fs::permissions(_folder, fs::perms(0555));
    const bool droppedRoot = geteuid() == 0 && seteuid(65534) == 0;
    {
        KeyValueStore store(_file);
        EXPECT_EQ(store.GetInt("level"), 3);
        store.SetInt("level", 4);
        EXPECT_FALSE(store.Flush());
    }
    ASSERT_TRUE(!droppedRoot || seteuid(0) == 0);
    fs::permissions(_folder, fs::perms::owner_all);
    EXPECT_EQ(_errors, 1);
    EXPECT_EQ(KeyValueStore(_file).GetInt("level"), 3);
}

TEST_F(KeyValueStoreTest, ADataFolderServesOneCopyOfTheGameAtATime) {
    const fs::path path = _folder / "new" / "folder";
    {
        const DataFolder first(path);
        EXPECT_THROW(DataFolder{path}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST_F(KeyValueStoreTest, TheDefaultDataFolderFollowsXdg) {
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DataFolder::Default(), "/data/tolven");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DataFolder::Default(), "/home/someone/.local/share/tolven");
}

}  // namespace
