/*
 * Pins down the exact results of the text, number, date and ordered map helpers, mostly at their
 * edges. Most tests are tables of input and expected text, so a new case is usually one more
 * entry. Formatting and parsing are covered separately: formatting must produce one exact
 * spelling, while parsing accepts several and refuses whatever it can't read whole.
 */
#include "engine/core/Text.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/OrderedMap.h"

namespace {

using Strings = std::vector<std::string>;

TEST(Text, SplitsAndReplaces) {
    EXPECT_EQ(Text::Split("a,,b,", ','), (Strings{"a", "", "b", ""}));
    EXPECT_EQ(Text::SplitAny("a.b[[c", ".[", Text::Empties::Skip), (Strings{"a", "b", "c"}));
    // A carriage return with a line feed is one break, and a break at the very end adds no empty
    // line.
    EXPECT_EQ(Text::SplitLines("a\r\nb\rc\n\nd\n"), (Strings{"a", "b", "c", "", "d"}));
    // The first two letters become one and the third is copied. The result isn't searched again,
    // or it would shrink to "a".
    EXPECT_EQ(Text::Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Text::Trim(" \t\n"), "");
}

TEST(Text, ConvertsToUtf16AndRepairsMalformedInput) {
    EXPECT_EQ(Text::ToUtf16("é😀"), u"é😀");
    EXPECT_EQ(Text::FromUtf16(u"é😀"), "é😀");
    // The literal is split because "\xffb" would be read as one longer hex escape. The stray 0xff
    // and the cut-off 0xc3 each become one replacement character.
    EXPECT_EQ(Text::ToUtf16("a\xff"
                            "b\xc3"),
              u"a\ufffdb\ufffd");
    // The emoji takes two UTF-16 units, so cutting after two units in all leaves half a pair.
    EXPECT_EQ(Text::FromUtf16(std::u16string(u"a😀").substr(0, 2)), "a\ufffd");
}

TEST(NumberText, GeneralFormKeepsFifteenOrSevenDigits) {
    // A double shows at most 15 digits, which hides the error in 0.1 + 0.2. 1e14 has 15 digits and
    // is written out; 1e15 has 16 and turns to an exponent.
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.3"}, {1e14, "100000000000000"}, {1e15, "1E+15"}, {0.0001, "0.0001"}, {0.00001, "1E-05"},
        {-0.0, "0"},        {-INFINITY, "-Infinity"},  {NAN, "NaN"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText::Format(value), text);
    EXPECT_EQ(NumberText::Format(12345678.f), "1.234568E+07");
    // Seven digits can't restore every float, so the exact form is the one to use for a round
    // trip.
    EXPECT_EQ(NumberText::ParseFloat(NumberText::FormatExact(1.f / 3)), 1.f / 3);
}

TEST(NumberText, PatternsRoundHalvesAwayFromZero) {
    // As a double 2.675 lies slightly below its decimal value, so rounding must work on the
    // decimal digits to give 2.68. A negative number that rounds to zero loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {{0.25, "0.0", "0.3"},
                                                                  {2.675, "F2", "2.68"},
                                                                  {9.99, "0.0", "10.0"},
                                                                  {-0.04, "0.0", "0.0"},
                                                                  {-2.5, "0", "-3"},
                                                                  {0.5, "F0", "1"},
                                                                  {0.004, "0", "0"},
                                                                  {1.5, "0.##", "1.5"},
                                                                  {2, "0.##", "2"},
                                                                  {7, "00", "07"},
                                                                  {0, "0.00", "0.00"},
                                                                  {1234567.8, "N0", "1,234,568"},
                                                                  {123456, "#,##0 m", "123,456 m"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(NumberText::Format(value, pattern), text);
}

TEST(NumberText, ParsesWholeTextsOnly) {
    EXPECT_EQ(NumberText::ParseInt(" +42 "), 42);
    // 2147483648 is one more than an int can hold.
    for (const char* bad : {"", "+", "+-1", "1.0", "2147483648", "1 2"}) EXPECT_FALSE(NumberText::ParseInt(bad)) << bad;
    EXPECT_FALSE(NumberText::ParseULong("-1"));
    EXPECT_EQ(NumberText::ParseDouble("-1,234.5E+1"), -12345);
    // Too small a number becomes 0, while one too large, such as 1e999 below, is refused.
    EXPECT_EQ(NumberText::ParseDouble("1e-999"), 0);
    for (const char* bad : {"", ".", "inf", "--1", "1e", "1e999", "0x10"})
        EXPECT_FALSE(NumberText::ParseDouble(bad)) << bad;
    // Parentheses and a trailing minus both mean negative, but parentheses around a minus sign are
    // refused.
    EXPECT_EQ(NumberText::ParseAmount("(¤1,000.5)"), -1000.5);
    EXPECT_EQ(NumberText::ParseAmount("3-"), -3);
    EXPECT_FALSE(NumberText::ParseAmount("(-3)"));
}

TEST(DateTime, WritesAndReadsItsPatterns) {
    const DateTime moment = DateTime::From(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(moment.ToString(), "02/29/2024 13:05:09");
    EXPECT_EQ(moment.ToString(DateTime::kHttpPattern), "Thu, 29 Feb 2024 13:05:09 GMT");
    for (const char* text :
         {"02/29/2024 13:05:09", "2/29/2024 1:05:09 PM", "2024-02-29T13:05:09Z", "Thu, 29 Feb 2024 13:05:09 GMT"}) {
        EXPECT_EQ(DateTime::Parse(text), moment) << text;
    }
    // A date without a time means midnight.
    EXPECT_EQ(DateTime::Parse("02/29/2024"), moment.Date());
    // In turn: empty, no leap year, no thirteenth month, no hour 24, and a weekday that doesn't
    // match, as that day was a Thursday.
    for (const char* bad : {"", "02/29/2023", "13/01/2024", "02/29/2024 24:00:00", "Fri, 29 Feb 2024 13:05:09 GMT"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, StaysInsideTheCalendar) {
    EXPECT_EQ(DateTime::From(1970, 1, 1), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::Min().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::Max().ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
    EXPECT_THROW(DateTime::Max() + TimeSpan::Max(), ArgumentError);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), ArgumentError);
    // 90061.5 seconds are one day (86400), one hour (3600), one minute (60) and 1.5 seconds.
    EXPECT_EQ(TimeSpan::FromSeconds(-90061.5).ToString(), "-1.01:01:01.5000000");
}

TEST(OrderedMap, KeepsTheOrderOfFirstInsertion) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map.Set("z", 4);
    map.Remove("a");
    // A removed key loses its place and comes back last, whereas setting the existing "z" kept it
    // first.
    map["a"] = 5;
    EXPECT_EQ(map.Keys(), (Strings{"z", "m", "a"}));
    EXPECT_EQ(map.At("z"), 4);
    EXPECT_THROW(map.At("b"), IndexError);
}

}  // namespace
