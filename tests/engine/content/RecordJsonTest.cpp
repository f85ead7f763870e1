/*
 * Checks that records survive a trip through JSON with nothing lost, including fields that the
 * program doesn't know. Trek and its Camps each carry a KeptFields state, in which reading leaves
 * the unknown fields and from which writing puts them back. The later tests run a shared corpus of
 * odd JSON texts and strings through the same reader and writer.
 */
#include "engine/content/RecordJson.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/content/KeptFields.h"
#include "engine/core/Errors.h"
#include "support/JsonCorpus.h"

namespace {

struct Camp {
    static void Describe(TypeBuilder<Camp>& type) {
        // State ties the kept fields to the record without making _keptFields a key of the written
        // text.
        type.Field("_name", &Camp::name).Field("_beds", &Camp::beds).State("_keptFields", &Camp::kept);
    }

    std::string name;
    int beds = 0;
    KeptFields kept;
};

struct Trek {
    static void Describe(TypeBuilder<Trek>& type) {
        type.Field("_days", &Trek::days).Field("_camps", &Trek::camps).State("_keptFields", &Trek::kept);
    }

    int days = 1;
    std::vector<Camp> camps;
    KeptFields kept;
};

TEST(RecordJson, TextThatHoldsNoneOfARecordsFieldsIsRefused) {
    // The third text starts with a UTF-8 byte order mark, which must be passed over to reach the
    // same complaint. The last shows that names are matched by case.
    for (const char* text : {"{}", R"({"asd":"sdf"})", "\xEF\xBB\xBF{}", R"({"_Days":2})"}) {
        EXPECT_THAT([&] { RecordJson::Read<Trek>(text); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("none of its fields")))
            << text;
    }
    // Only the outermost object must hold a known field; an empty camp inside the list is
    // accepted.
    EXPECT_EQ(RecordJson::Read<Trek>(R"({"_camps":[{}]})").camps.size(), 1u);
}

TEST(RecordJson, FieldsItDoesNotKnowGoBackWhereTheyWereAndStayWithTheirObjects) {
    auto trek = RecordJson::Read<Trek>(
        R"({"_first":0,"_days":3,"_mood":"grim","_camps":[{"_name":"ford","_tents":[1]},{"_name":"ridge",)"
        R"("_beds":2,"_view":{"far":true}}],"_last":null})");
    // The first camp had no _beds, so its default is added after the fields that were read.
    EXPECT_EQ(RecordJson::Write(trek),
              R"({"_first":0,"_days":3,"_mood":"grim","_camps":[{"_name":"ford","_tents":[1],"_beds":0},)"
              R"({"_name":"ridge","_beds":2,"_view":{"far":true}}],"_last":null})");

    // Ridge moves from index 1 to 0 and must take _view along, which fails if unknown fields are
    // kept by position in the list.
    trek.camps.erase(trek.camps.begin());
    trek.camps.push_back({.name = "pass"});
    trek.days = 4;
    EXPECT_EQ(RecordJson::Write(trek),
              R"({"_first":0,"_days":4,"_mood":"grim","_camps":[{"_name":"ridge","_beds":2,"_view":{"far":true}},)"
              R"({"_name":"pass","_beds":0}],"_last":null})");
}

TEST(RecordJson, EachTextOfTheCorpusIsReadOrRefusedAsJsonReadersMust) {
    using JsonCorpus::Verdict;
    for (const JsonCorpus::Text& text : JsonCorpus::Texts()) {
        SCOPED_TRACE(text.name);
        bool isParsed = false;
        try {
            ParseJson(text.json);
            isParsed = true;
        } catch (const FormatError&) {
        }
        // Either marks texts on which readers may differ, so just the lack of any other exception
        // is checked.
        if (text.verdict != Verdict::Either) {
            EXPECT_EQ(isParsed, text.verdict == Verdict::Parses);
        }
        // Valid JSON may still not fit a Trek. Refusal is fine, but an exception of another type
        // escapes and fails the test.
        try {
            RecordJson::Read<Trek>(text.json);
        } catch (const FormatError&) {
        }
    }
}

TEST(RecordJson, EveryTroubleStringGoesThroughARecordUnchangedOrMendedToUtf8) {
    for (const JsonCorpus::Trouble& trouble : JsonCorpus::TroubleStrings()) {
        SCOPED_TRACE(trouble.name);
        Trek trek;
        trek.camps.push_back({.name = trouble.text});
        const std::string text = RecordJson::Write(trek);
        const std::string read = RecordJson::Read<Trek>(text).camps.at(0).name;
        if (trouble.isValidUtf8) {
            EXPECT_EQ(read, trouble.text);
        } else {
            // These bytes are U+FFFD, the replacement character, in UTF-8.
            EXPECT_THAT(read, testing::HasSubstr("\xEF\xBF\xBD"));
        }
    }
}

}  // namespace
