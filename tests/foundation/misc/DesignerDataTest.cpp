#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/misc/PurchaseCost.h"
#include "foundation/misc/ResourceLoadedTexture.h"
#include "foundation/misc/ScriptableObjectWithId.h"
#include "foundation/misc/StringSetAttribute.h"
#include "foundation/text/Utils.h"
#include "support/EngineTest.h"

namespace {

using namespace KorviEngine;

struct ShopItem : ScriptableObjectWithId {
    static void Describe(TypeBuilder<ShopItem>& type) {
        type.Base<ScriptableObjectWithId>()
            .Field("cost", &ShopItem::cost)
            .Function("Shelves", &Shelves)
            .Function("Stock", &Stock);
    }
    static std::vector<std::string> Shelves() { return {"top", "bottom"}; }
    static int Stock() { return 3; }

    PurchaseCost cost;
};

class DesignerDataTest : public EngineTest {
protected:
    ShopItem& Load(const std::string& name, std::string_view id) {
        WriteContent("data/" + name + ".json",
                     fmt::format(R"({{"type": "ShopItem", "_id": "{}", "cost": ["SOFT_CURRENCY", 250]}})", id));
        return Content::Load<ShopItem>("data/" + name);
    }
};

TEST_F(DesignerDataTest, TheFirstAssetKeepsAnIdAndOthersGetNewOnes) {
    ShopItem& first = Load("First", "axe");
    ShopItem& copy = Load("Copy", "axe");
    ShopItem& blank = Load("Blank", "");
    EXPECT_EQ(ShopItem::GetObjectWithId("axe"), &first);
    EXPECT_EQ(ShopItem::GetObjectWithId(copy._pId()), &copy);
    EXPECT_EQ(blank._pId().size(), 36u);
    EXPECT_NE(*ValueView::Of(blank).Field("_createdAtTicks").As<int64_t>(), 0);
}

TEST_F(DesignerDataTest, TheRegisteredIdWinsOverAnEditedOne) {
    ShopItem& item = Load("Item", "axe");
    *ValueView::Of(item).Field("_id").As<std::string>() = "saw";
    item.OnBeforeSerialize();
    EXPECT_EQ(item._pId(), "axe");
    EXPECT_TRUE(_log.TakeError("[ScriptableObjectWithId]  Inconsistency: Item saw / axe"));
}

TEST_F(DesignerDataTest, ADestroyedAssetTakesOnlyItsOwnIdAway) {
    ShopItem& axe = Load("Axe", "axe");
    ShopItem& saw = Load("Saw", "saw");
    *ValueView::Of(saw).Field("_id").As<std::string>() = "axe";
    DestroyNow(&saw);
    EXPECT_TRUE(_log.Take(LogKind::Warning, "Unexpected object destroyed. axe"));
    EXPECT_EQ(ShopItem::GetObjectWithId("axe"), &axe);
    EXPECT_EQ(ShopItem::GetObjectWithId("saw"), nullptr);
}

TEST_F(DesignerDataTest, ACostDressesItsButton) {
    const PurchaseCost cost = Load("Item", "axe").cost;
    EXPECT_EQ(cost.ToString(), "SOFT:250");
    const std::vector<Ref<Image>> images{&Make<Image>(), nullptr, &Make<Image>()};
    Sprite& coin = Sprite::FromTexture(Utils::GetSolidTexture(Color::Yellow()));
    const PurchaseCost::ButtonSprites sprites{{cost._pType(), {&coin}}};
    Label& label = Make<Label>();

    PurchaseCost::SetupPurchaseButtonHelper(images, sprites, label, cost);
    EXPECT_EQ(label.GetText(), "250");
    EXPECT_EQ(images[0]->GetSprite(), &coin);
    EXPECT_FALSE(images[2]->IsEnabled());

    PurchaseCost::SetupPurchaseButtonHelper(images, sprites, label, PurchaseCost::NULL_);
    EXPECT_TRUE(_log.TakeError("Unexpected cost type: NULL"));
    EXPECT_EQ(label.GetText(), "");
    EXPECT_FALSE(images[0]->IsEnabled());
}

TEST_F(DesignerDataTest, AStringSetNeedsAFunctionThatGivesTexts) {
    EXPECT_EQ(StringSetAttribute(TypeOf<ShopItem>(), "Shelves")._pStringSet(), ShopItem::Shelves());
    EXPECT_THROW(StringSetAttribute(TypeOf<ShopItem>(), "Stock"), ArgumentError);
    EXPECT_THROW(StringSetAttribute(TypeOf<ShopItem>(), "Missing"), ArgumentError);
}

TEST_F(DesignerDataTest, ALiveTextureWinsOverItsResourcePath) {
    WriteContent("resources/Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    const ResourceLoadedTexture texture{"Dot", &Utils::GetSolidTexture(Color::Red(), 2, 3)};
    EXPECT_EQ(texture._pTexture()->GetPixel(1, 2), Color::Red());
    DestroyNow(texture._preLoadedTexture);
    EXPECT_EQ(texture._pTexture()->Name(), "Dot");
    EXPECT_EQ(ResourceLoadedTexture{"Missing"}._pTexture(), nullptr);
}

}  // namespace
