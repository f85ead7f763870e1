/*
 * Checks the text helpers and the data path type against exact results, mostly from tables that
 * pair an input with what must come out. The cases use plain TEST with no fixture and share no
 * state, so their order does not matter. Each table row is a rule that callers may lean on, and
 * the odd-looking rows hold the edge cases.
 */
#include "foundation/text/Utils.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "foundation/text/DataPath.h"

namespace {

using KorviEngine::DataPath;

TEST(Utils, WritesSizesInTheLargestUnit) {
    EXPECT_EQ(Utils::MemSizeToString(0, "0.0", 2), "0.0 B ");
    EXPECT_EQ(Utils::MemSizeToString(-1536), "-1.5 KB");
    EXPECT_EQ(Utils::MemSizeToString(1536, ""), "1.5 KB");
    // 2^50 bytes are 1024 times 2^40, and the number stays in TB since no larger unit follows.
    EXPECT_EQ(Utils::MemSizeToString(int64_t{1} << 50), "1024.0 TB");
}

TEST(Utils, SafeIdsReplaceEachSixteenBitUnit) {
    EXPECT_EQ(Utils::MakeSafeIDStr("My Timer#1"), "My_Timer_1");
    // The accented letter is one UTF-16 unit and the emoji a pair of two, so three underscores
    // come before the x. Counting UTF-8 bytes would give six.
    EXPECT_EQ(Utils::MakeSafeIDStr("é😀x"), "___x");
    EXPECT_EQ(Utils::MakeSafeIDStr("abcdef", 3), "abc");
    EXPECT_EQ(Utils::MakeSafeIDStr("abcdef", 0), "");
}

TEST(Utils, TurnsFieldNamesIntoLabels) {
    // A run of capitals splits before its last letter when a small one follows, as in "XML
    // Parser". Leading underscores go, but one inside a name stays.
    const std::pair<const char*, const char*> cases[] = {{"_myFieldName", "My Field Name"}, {"XMLParser", "XML Parser"},
                                                         {"healthHP", "Health HP"},         {"item2Name", "Item2 Name"},
                                                         {"my_Field", "My_Field"},          {"___", ""}};
    for (const auto& [name, label] : cases) EXPECT_EQ(Utils::FormatLikeInspectorVariable(name), label);
}

TEST(Utils, WildcardPartsMatchInOrderAndTheLastHoldsAgainstTheWholeEnd) {
    // Neighbouring parts may share letters: in "aba" both "ab" and "ba" use the one b. Without a
    // star the text need only end in the pattern, so "abXab" matches "ab".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"hello world", "hello*", true}, {"abc", "a*b*c", true}, {"acb", "a*b*c", false}, {"aba", "ab*ba", true},
        {"abXab", "ab", true},           {"abX", "ab", false},   {"ab", "ab", true},      {"ab", "ab**", false},
        {"abc", "ab**", true},           {"", "*", true},        {"xyz", "*", true}};
    for (const auto& [text, pattern, matches] : cases) {
        EXPECT_EQ(Utils::TextMatchesWildcardPattern(text, pattern), matches) << text << " against " << pattern;
    }
    // With '+' as the wildcard, the star is an ordinary character that "axb" lacks.
    EXPECT_FALSE(Utils::TextMatchesWildcardPattern("axb", "a*b", '+'));
}

TEST(Utils, TheFirstListDecidesTheCommonElement) {
    int common = 0;
    EXPECT_TRUE(Utils::TryGetCommonListElement(std::vector{3, 1, 2}, std::vector{2, 1}, common));
    // Both 1 and 2 are in both lists; 1 wins because it comes earlier in the first.
    EXPECT_EQ(common, 1);
    EXPECT_FALSE(Utils::TryGetCommonListElement(std::vector{3}, std::vector{2}, common));
    // A failed search resets the result, so the 1 found before does not linger.
    EXPECT_EQ(common, 0);
}

TEST(DataPath, PrintsWhatItParsesInOneForm) {
    // A part that reads as an int becomes an index, with or without brackets, and any other
    // becomes a name. 99999999999 does not fit in 32 bits and so stays a name.
    const std::pair<const char*, const char*> cases[] = {
        {"a . b [ 2 ] . c", "a.b[2].c"},   {"a.b.2.c", "a.b[2].c"}, {"a[x]", "a.x"}, {"+3", "[3]"}, {"..[", ""},
        {"a.99999999999", "a.99999999999"}};
    for (const auto& [text, printed] : cases) EXPECT_EQ(DataPath(text).ToString(), printed);
    // The parts are a, b, [2] and c. A length of -1 takes all from the start index on, whereas a
    // negative start throws.
    EXPECT_EQ(DataPath("a.b[2].c").Subpath(2, -1).ToString(), "[2].c");
    EXPECT_EQ(DataPath("a.b[2].c").Subpath(1, 2).ToString(), "b[2]");
    EXPECT_EQ(DataPath::Combine(DataPath("a"), "b[1]").ToString(), "a.b[1]");
    EXPECT_THROW(DataPath("a").Subpath(-1), IndexError);
}

TEST(DataPath, EditsKeepThePrintedPathInStep) {
    DataPath path("a[1]");
    // The text goes in as one part despite its dot, so a single RemoveLast takes it all away
    // again.
    path.Add("odd.name]");
    path.RemoveLast();
    // The path is source and target at once; its parts must be added once each, not read on while
    // the list grows.
    path.Add(path);
    EXPECT_EQ(path.ToString(), "a[1].a[1]");
    EXPECT_TRUE(DataPath::GetParent(DataPath("a"))._pIsEmpty());
}

}  // namespace
