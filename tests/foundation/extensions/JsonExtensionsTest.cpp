/*
 * Checks parsing, look-ups, typed reads, edits, merging and writing of JSON trees. Most tests
 * parse a short text with LoadJson, run one helper on the tree and compare either the node found
 * or the text written back. Look-ups differ in how they fail: some give null or a default, some
 * log, some throw, and the tests pin down which. Writing goes through one shared writer, claimed
 * by BeginJson and released by EndJson.
 */
#include "foundation/extensions/JsonExtensions.h"

#include "foundation/extensions/JsonValueExtensions.h"
#include "foundation/extensions/JsonWriterExtensions.h"
#include "foundation/math/Easing.h"
#include "foundation/text/DataPath.h"
#include "support/EngineTest.h"

namespace {

using namespace Extensions;
using KorviEngine::DataPath;

enum Hand { Left, Right };
// Names are listed in the order of the enum's values, so Right, which is 1, is written as "Right".
void Describe(EnumBuilder<Hand>& type) { type.Values({"Left", "Right"}); }

TEST(JsonExtensions, MalformedOrEndlesslyNestedTextIsLoggedAndNull) {
    // The second text is balanced and well formed, so only its depth can make it fail. A fresh
    // recorder for each text keeps one error from standing in for the other.
    for (const std::string& text : {std::string("{"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        LogRecorder log;
        EXPECT_EQ(LoadJson(text), nullptr);
        EXPECT_TRUE(log.TakeError("[JsonExtensions] LoadJson: Exception:\n"));
    }
}

TEST(JsonExtensions, LookUpsConvertNothing) {
    const JsonNode data =
        LoadJson(R"({"int": 1, "real": 1.0, "long": 3000000000, "none": null, "a": {"b": {"c": "x"}}})");
    EXPECT_EQ(TryGetInt(data, "int", -1), 1);
    // The number 3000000000 is above the int maximum of 2147483647, and 1.0 is refused although it
    // has no fraction. The default comes back for these as it does for a null or absent member.
    for (const char* key : {"real", "long", "none", "missing"}) EXPECT_EQ(TryGetInt(data, key, -1), -1) << key;
    EXPECT_EQ(TryGetDouble(data, "int", -1), -1);
    EXPECT_EQ(JsonAtPath(data, "a.b/c")->ToString(), "x");
    // Stepping into a number throws, unlike the quiet default of the typed look-ups.
    EXPECT_THROW(JsonAtPath(data, "int.b"), InvalidOperationError);
}

TEST(JsonExtensions, FollowsMemberPaths) {
    LogRecorder log;
    const JsonNode data = LoadJson(R"({"list": [{"name": "x"}]})");
    EXPECT_EQ(TryGet(data, DataPath("list[0].name"), JsonType::String)->ToString(), "x");
    // An index past the end is an ordinary miss and logs nothing; indexing an object as if it were
    // an array is reported.
    EXPECT_EQ(TryGet(data, DataPath("list[1].name")), nullptr);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(TryGet(data, DataPath("list[0][0]")), nullptr);
    EXPECT_TRUE(log.TakeError("TryGet: Current data is not array: Object"));
}

TEST(JsonExtensions, TypedReadsKeepToTheirRanges) {
    // T is deduced from the reader passed in, and all four conversions are switched on. A refused
    // read becomes nullopt, so it can't be mistaken for a value of 0.
    const auto read = []<class T>(bool (*reader)(const JsonNode&, T&, JsonConversions), const char* json) {
        T value;
        return reader(LoadJson(json), value, {true, true, true, true}) ? std::optional(value) : std::nullopt;
    };
    EXPECT_EQ(read(TryGetIntValue, "-1.9"), -1);
    EXPECT_EQ(read(TryGetIntValue, "true"), 1);
    EXPECT_FALSE(read(TryGetIntValue, "3000000000"));
    // Truncation would bring this down to the int maximum, yet it is refused: the range applies to
    // the number before its fraction is dropped.
    EXPECT_FALSE(read(TryGetIntValue, "2147483647.5"));
    // This is 2^63, one above INT64_MAX, and also what INT64_MAX becomes as a double. The result
    // is held at the maximum.
    EXPECT_EQ(read(TryGetLongValue, "9223372036854775808.0"), INT64_MAX);
    // A negative integer wraps round, whereas the same number written as a real is refused.
    EXPECT_EQ(read(TryGetULongValue, "-1"), UINT64_MAX);
    EXPECT_FALSE(read(TryGetULongValue, "-1.0"));
    EXPECT_FALSE(read(TryGetFloatValue, "1e39"));
    EXPECT_EQ(read(TryGetDoubleValue, R"("2.5")"), 2.5);
    EXPECT_EQ(read(TryGetBoolValue, R"(" TRUE ")"), true);
    EXPECT_EQ(read(TryGetBoolValue, R"("2")"), true);
    EXPECT_FALSE(read(TryGetBoolValue, R"("yes")"));
    int value = 7;
    // Without conversions the string "5" is no int, and the failed read still overwrites the 7
    // with 0.
    EXPECT_FALSE(TryGetIntChildValue(LoadJson(R"({"a": "5"})"), "a", value));
    EXPECT_EQ(value, 0);
}

TEST(JsonExtensions, FindsAndRemovesTheVeryElement) {
    const JsonNode array = LoadJson(R"([1, {"id": true}, {"id": 1.7}, {"id": "1"}, {"id": 1.7}])");
    // The bare 1 is no object, and true does not count as a number; 1.7 is cut to 1 and matches
    // first. The string "1" is found only by a string.
    EXPECT_EQ(FindObjectArrayElement(array, "id", 1), array->Elements()[2]);
    EXPECT_EQ(FindObjectArrayElement(array, "id", "1"), array->Elements()[3]);
    // Elements 2 and 4 have equal content, so the order left behind shows that removal goes by
    // identity.
    TryRemove(array, array->Elements()[4]);
    EXPECT_EQ(SafeToJson(array), R"([1,{"id":true},{"id":1.7},{"id":"1"}])");
}

TEST(JsonExtensions, MergesIntoANewTreeInMemberOrder) {
    const JsonNode a = LoadJson(R"({"y": 1, "x": {"a": 1}})");
    // Both trees hold x as an object, so its members are joined; y is a number in one and is
    // replaced whole. Members keep the order of the first tree.
    const JsonNode merged = MergeJsonObjects(a, LoadJson(R"({"x": {"b": 2}, "y": {"c": 3}})"));
    EXPECT_EQ(SafeToJson(merged), R"({"y":{"c":3},"x":{"a":1,"b":2}})");
    EXPECT_EQ(SafeToJson(a), R"({"y":1,"x":{"a":1}})");
    EXPECT_EQ(SafeToJson(MergeJsonObjects(nullptr, LoadJson("1"))), "{}");
}

TEST(JsonExtensions, TheSharedWriterBuildsOneTextAtATime) {
    LogRecorder log;
    std::vector<std::string> reports;
    const auto report = [&reports](std::string_view message) { reports.emplace_back(message); };
    EXPECT_EQ(SafeToJson(LoadJson("[[null]]"), report), "");

    JsonWriter& writer = *BeginJson();
    // The writer is in use between BeginJson and EndJson, so this call gives an empty text and
    // leaves the one being built untouched.
    EXPECT_EQ(SafeToJson(LoadJson("1"), report), "");
    // The writer stands inside an object, where a value without a name is not allowed.
    EXPECT_THROW(writer.Write(1), InvalidOperationError);
    WriteValue(writer, "text", "a\"b");
    WriteValue(writer, "fade", Easing::FadeType::InOut);
    WriteValue(writer, "hand", Right);
    WriteValue(writer, "price", *Decimal::Parse("1.50"));
    WriteList(writer, "flags", std::vector{true, false});
    EXPECT_EQ(EndJson(), R"({"text":"a\"b","fade":"InOut","hand":"Right","price":1.50,"flags":[true,false]})");
    EXPECT_EQ(EndJson(), std::nullopt);

    EXPECT_EQ(reports, (std::vector<std::string>{"Null array element", "Failed to write json", "Cannot write json"}));
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"BeginJson: need to EndJson() first!", "EndJson: need to BeginJson() first!"}));
}

TEST(JsonExtensions, PrintsForPeople) {
    const JsonNode data = LoadJson(R"({"a": [null], "b": {}})");
    EXPECT_EQ(PrettyPrint(data), "{\n    \"a\": [\n        null\n    ],\n    \"b\": {}\n}");
    EXPECT_EQ(ToDebug(LoadJson("[1]"), "List"), "List:\n         Array\n           Int\n");
}

}  // namespace
