#include "foundation/misc/FileHelper.h"

#include "engine/content/Content.h"
#include "support/EngineTest.h"

namespace {

using namespace FileHelper;
using Strings = std::vector<std::string>;

class FileHelperTest : public EngineTest {
protected:
    Path At(std::string_view name) const { return DataPath() / "files" / name; }

    void Write(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) ASSERT_TRUE(WriteTextFile(At(name), name));
    }

    /// Every file, as "path=contents".
    Strings Files() const {
        Strings files;
        for (const Entry& entry : std::filesystem::recursive_directory_iterator(At(""))) {
            if (entry.is_directory()) continue;
            files.push_back(entry.path().lexically_relative(At("")).string() + "=" + Content::ReadFile(entry));
        }
        std::ranges::sort(files);
        return files;
    }
};

TEST(FileHelper, JoinsPathsAndMakesUrls) {
    EXPECT_EQ(CombinePaths({"a/", "", "b", "c", ""}), "a/b/c");
    EXPECT_EQ(CombinePaths({"a", "/b"}), "/b");
    EXPECT_EQ(AddLocalFileUrlScheme("/data/x"), "file:///data/x");
    EXPECT_EQ(AddLocalFileUrlScheme("C:/x"), "file:///C:/x");
}

TEST_F(FileHelperTest, AFailedWriteWarnsAndLeavesNothingBehind) {
    Write({"dir/file"});
    EXPECT_FALSE(WriteTextFile(At("dir"), "text"));
    EXPECT_FALSE(WriteTextFile(At("dir/file/below"), "text"));
    EXPECT_TRUE(_log.Take(LogKind::Warning, "[FileHelper] WriteTextFile: Failed to write file:/"));
    EXPECT_TRUE(_log.Take(LogKind::Warning, "EnsureDirectoryExists: Failed to create directory: "));
    EXPECT_EQ(Files(), Strings{"dir/file=dir/file"});
}

TEST_F(FileHelperTest, EditsLinesInPlace) {
    WriteTextFile(At("text"), "a\r\ndrop\rdrop\nb");
    const auto dropLines = [](Strings& lines, int index) {
        if (lines[index] != "drop") return 0;
        lines.erase(lines.begin() + index);
        return -1;
    };
    ForEachLine(At("text"), dropLines, At("text"));
    EXPECT_EQ(Files(), Strings{"text=a\nb\n"});
    EXPECT_ANY_THROW(ForEachLine(At("missing"), dropLines));
    EXPECT_TRUE(_log.TakeError("Failed to read file: "));
}

TEST_F(FileHelperTest, SafeOperationsNeverOverwriteOrDeleteTheWrongKind) {
    Write({"a", "dir/b"});
    EXPECT_FALSE(SafeCopyFile(At("a"), At("dir/b")));
    EXPECT_FALSE(SafeMoveFile(At("a"), At("dir/b")));
    EXPECT_FALSE(SafeDeleteDirectory(At("dir"), false));
    EXPECT_FALSE(SafeDeleteDirectory(At("a"), true));
    EXPECT_TRUE(SafeDeleteFile(At("missing")));
    EXPECT_TRUE(SafeMoveFile(At("a"), At("new/a")));
    EXPECT_EQ(Files(), (Strings{"dir/b=dir/b", "new/a=a"}));
}

TEST_F(FileHelperTest, AnImpossibleFolderMoveTouchesNothing) {
    Write({"to/keep", "to/inner/keep"});
    const Strings before = Files();
    EXPECT_FALSE(SafeMoveDirectory(At("missing"), At("to")));
    EXPECT_FALSE(SafeMoveDirectory(At("to/"), At("to/inner/..")));
    EXPECT_FALSE(SafeMoveDirectory(At("to/inner"), At("to")));
    EXPECT_FALSE(SafeMoveDirectory(At("to"), At("to/inner")));
    EXPECT_EQ(Files(), before);
}

TEST_F(FileHelperTest, MovingContentsReplacesFoldersButNotFiles) {
    Write({"from/a", "from/b", "from/sub/new", "to/a", "to/sub/old"});
    SafeMoveDirectoryContents(At("from"), At("to"));
    EXPECT_EQ(Files(), (Strings{"from/a=from/a", "to/a=to/a", "to/b=from/b", "to/sub/new=from/sub/new"}));
}

TEST_F(FileHelperTest, ACopyIntoItsOwnSourceEnds) {
    Write({"src/a", "src/sub/skip"});
    DirectoryCopy(At("src"), At("src/sub/copy"), true,
                  [](std::string& name) { return std::exchange(name, "b") == "a"; });
    EXPECT_EQ(Files(), (Strings{"src/a=src/a", "src/sub/copy/b=src/a", "src/sub/skip=src/sub/skip"}));
}

}  // namespace
