/*
 * Checks the key=value text format, in which records are split by #, pairs by ; and list items by
 * ¬. One test writes and reads records through callbacks, the other goes through objects that
 * describe their properties as pairs of getter and setter.
 */
#include "savedata/SimpleDataSerializer.h"

#include "support/EngineTest.h"

namespace {

using Value = SimpleDataSerializer::Value;

struct Score : SimpleDataSerializer::ISerializable {
    std::vector<SimpleDataSerializer::SerializableProperty> GetKeySerializableProperties() override {
        // The order here is part of the format: values are assigned by position, so moving an
        // entry changes what stored text means.
        return {{"points", [this] { return std::to_string(points); },
                 [this](const Value& text) { points = std::stoi(*text); }},
                {"name", [this] { return name; }, [this](const Value& text) { name = text; }}};
    }

    int points = 0;
    Value name;
};

TEST(SimpleDataSerializerTest, RecordsKeepTheirGapsAndAbsentValues) {
    const auto write = [](const SimpleDataSerializer& serializer) {
        return serializer.SerializeRecords(
            3, [](int record) { return record == 1 ? 0 : 2; }, [](int, int pair) { return pair == 0 ? "a" : "b"; },
            [](int record, int pair) { return record == pair ? Value() : "1"; });
    };
    // Record 0 has no value for a, which is left out or written as null; record 1 has no pairs and
    // remains as the gap between the two #.
    EXPECT_EQ(write(SimpleDataSerializer()), "b=1##a=1;b=1");
    EXPECT_EQ(write(SimpleDataSerializer("null")), "a=null;b=1##a=1;b=1");

    LogRecorder log;
    std::string seen;
    SimpleDataSerializer("null").DeserializeRecords(
        "a=null;;k=v=w;=v##k=", [&](int count) { seen += fmt::format("{} records", count); },
        [&](int, int count) { seen += fmt::format(", {} pairs", count); },
        [&](int, int pair, const std::string& key, const Value& value) {
            seen += fmt::format(" {}:{}={}", pair, key, value.value_or("?"));
        });
    // Pair 1 is empty and skipped, pair 2 has two = and is reported, and both still count among
    // the 4.
    EXPECT_EQ(seen, "3 records, 4 pairs 0:a=? 3:=v, 0 pairs, 1 pairs 0:k=");
    EXPECT_TRUE(log.TakeError("Failed to split key-value: k=v=w, sep=="));
}

TEST(SimpleDataSerializerTest, PropertiesAreReadByPosition) {
    Score first, second;
    first.name = "Ann";
    second.points = 2;
    SimpleDataSerializer::ISerializable* const list[] = {&first, &second};
    const std::string text = SimpleDataSerializer::SerializeList(list);
    EXPECT_EQ(text, "points=0;name=Ann¬points=2");
    EXPECT_EQ(SimpleDataSerializer::DeserializeList<Score>(text).at(1).points, 2);

    LogRecorder log;
    // The value of x lands in points, where stoi throws on many and the error is logged; y lands
    // in name, and surplus has no property left to fill.
    EXPECT_EQ(SimpleDataSerializer::Deserialize<Score>("x=many;y=Bob;surplus=1").name, "Bob");
    EXPECT_TRUE(log.TakeError("key = \"points\", serialized value = \"many\""));
}

}  // namespace
