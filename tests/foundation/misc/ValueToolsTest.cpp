#include <bit>
#include <climits>

#include "engine/content/Content.h"
#include "foundation/math/FunctionOfX.h"
#include "foundation/misc/AndroidUtils.h"
#include "foundation/misc/AnyValue.h"
#include "foundation/misc/EnumUtils.h"
#include "foundation/misc/NullableWeakRef.h"
#include "foundation/misc/SerializableWrapper.h"
#include "foundation/misc/SimpleIntegerIdGenerator.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"

namespace {

using namespace KorviEngine;
using ValueToolsTest = EngineTest;

enum class Mark : int8_t { A = 1, B = 2 };
void Describe(EnumBuilder<Mark>& type) { type.Values({"A", "B"}, 1); }

class TuningCurve : public SerializableWrapper<FunctionOfX> {};

TEST_F(ValueToolsTest, EnumerationsAreReadFromNamesAndNumbers) {
    const auto parse = [](const auto& input) {
        Mark mark{};
        return EnumUtils::ToEnum(input, mark) ? static_cast<int>(mark) : 0;
    };
    EXPECT_EQ(parse(" A, B "), 3);
    EXPECT_EQ(parse("+7"), 7);
    EXPECT_EQ(parse(-128), -128);
    for (const char* bad : {"", " ", "a", "A,", "1.5", "-"}) EXPECT_EQ(parse(bad), 0) << bad;
    EXPECT_THROW(parse(128), std::overflow_error);
    EXPECT_TRUE(EnumUtils::EnumHasValue<Mark>("A"));
    EXPECT_FALSE(EnumUtils::EnumHasValue<Mark>(1));
    EXPECT_EQ(EnumUtils::CreateValueArray({Mark::A}), std::vector{Mark::B});
    EXPECT_EQ(EnumUtils::FromStringMap(Mark::A, false).Lookup("b"), Mark::B);
}

TEST_F(ValueToolsTest, WeakReferencesLoseTheirTargets) {
    NullableWeakRef<int> number;
    number._pTarget(std::make_shared<int>(1));
    EXPECT_FALSE(number._pTarget());
    NullableWeakRef<SceneObject> object;
    object._pTarget(&SceneObject::Create("Target"));
    ASSERT_TRUE(object._pTarget());
    DestroyNow(object._pTarget());
    EXPECT_FALSE(object._pTarget());
}

TEST_F(ValueToolsTest, AWrappedValueComesFromContent) {
    Types::Register<TuningCurve>();
    WriteContent("data/Curve.json",
                 R"({"type": "TuningCurve", "_data": {"_segments": [{"_multiplier": 2, "_powerInt": 3}, null]}})");
    EXPECT_EQ(Content::Load<TuningCurve>("data/Curve")._pData().Run(2), 16);
}

TEST_F(ValueToolsTest, AVariantWorksOnlyAsItsOwnKind) {
    const auto text = AnyValue::NewSimple("3");
    const auto list = AnyValue::NewArray();
    const auto record = AnyValue::NewObject();
    list->Add(text);
    list->Insert(0, record);
    record->Add("a", text);

    AnyValue::Node found;
    EXPECT_TRUE(list->TryGetArrayElement(0, found) && found->TryGetObjectField("a", found));
    EXPECT_EQ(found, text);
    EXPECT_FALSE(list->TryGetArrayElement(2, found) || found);
    EXPECT_FALSE(list->TryGetObjectField("a", found));
    EXPECT_EQ(record->Items().size() + list->Items().size(), 3u);
    EXPECT_THROW(text->Count(), NotSupportedError);
    EXPECT_THROW(record->Add(text), NotSupportedError);
    EXPECT_THROW(record->Add("a", list), ArgumentError);
    EXPECT_THROW(list->RemoveAt(2), IndexError);
    EXPECT_THROW(list->CopyTo({&found, 1}, 0), ArgumentError);
    EXPECT_FALSE(record->Remove(AnyValue::Field("a", list)));
    EXPECT_TRUE(record->Remove("a") && list->Remove(text));
    EXPECT_EQ(record->Count() + list->Count(), 1);
}

TEST_F(ValueToolsTest, TheDeviceIdFallsBackInOrder) {
    const auto id = AndroidUtils::GetDeviceUniqueIdentifier_ReadPhoneState;
    constexpr std::string_view kOfA = "0cc175b9c0f1b6a831c399e269772661";
    constexpr std::string_view kOfAbc = "900150983cd24fb0d6963f7d28e17f72";
    auto& device = Engine::Get<FakeDevice>();
    EXPECT_EQ(id(false), "cd9e459ea708a948d5c2f5a6ca8838cf");
    device.secureId = "a";
    device.wifiAddress = "a:b:c";
    EXPECT_EQ(id(false), kOfA);
    EXPECT_EQ(id(true), kOfAbc);
    device.telephonyId = "";
    EXPECT_EQ(id(false), kOfAbc);
    EXPECT_EQ(id(true), kOfA);
    device.telephonyId = "abc";
    EXPECT_EQ(id(true), kOfAbc);
}

TEST_F(ValueToolsTest, PermissionsAreAskedOfTheDevice) {
    AndroidUtils::RequestPermissions({}, 1);
    EXPECT_FALSE(_log.Take(LogKind::Info, "requestPermissions") || AndroidUtils::IsPermissionGranted("mic"));
    AndroidUtils::RequestPermissions(std::vector<std::string>{"camera", "mic"}, 7);
    EXPECT_TRUE(_log.Take(LogKind::Info, "with 2 perms (camera, ...), and request ID 7"));
    EXPECT_TRUE(AndroidUtils::IsPermissionGranted("mic"));
}

TEST(SimpleIntegerIdGenerator, WrapsAfterTheLargestIdAndStartsOverOnReset) {
    auto ids = std::bit_cast<SimpleIntegerIdGenerator>(INT_MAX);
    EXPECT_EQ(ids._pNew(), INT_MAX);
    EXPECT_EQ(ids._pNew(), INT_MIN);
    ids.Reset();
    EXPECT_EQ(ids._pNew(), 0);
}

}  // namespace
