#include "foundation/misc/PurchaseCost.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace KorviEngine {
namespace {

constexpr std::string_view LOG_TAG = "[PurchaseCost] ";

}  // namespace

const PurchaseCost PurchaseCost::NULL_;

void Describe(EnumBuilder<PurchaseCost::EType>& type) {
    type.Values({"NULL", "SOFT_CURRENCY", "HARD_CURRENCY", "REAL_CURRENCY", "REWARD_VIDEO_AD"});
}

void PurchaseCost::Describe(TypeBuilder<PurchaseCost>& type) {
    type.Field("_type", &PurchaseCost::_type)
        .Field("_hardSoftCurrencyAmount", &PurchaseCost::_hardSoftCurrencyAmount)
        .Field("_realCurrencyPurchaseId", &PurchaseCost::_realCurrencyPurchaseId)
        .Field("_rewardAdPlacementId", &PurchaseCost::_rewardAdPlacementId);
}

void PurchaseCost::SetupPurchaseButtonHelper(std::span<const Ref<Image>> buttonImages,
                                             const ButtonSprites& buttonSprites, Label& costText,
                                             const PurchaseCost& cost, std::string_view rvAdText) {
    const auto entry = buttonSprites.find(cost._type);
    const size_t spriteCount = entry == buttonSprites.end() ? 0 : entry->second.size();
    for (size_t i = 0; i < buttonImages.size(); ++i) {
        if (!buttonImages[i]) continue;
        Sprite* sprite = i < spriteCount ? entry->second[i].Get() : nullptr;
        buttonImages[i]->SetSprite(sprite);
        buttonImages[i]->SetEnabled(sprite != nullptr);
    }
    costText.SetText(cost.ButtonText(rvAdText));
}

std::string PurchaseCost::ToString() const {
    switch (_type) {
        case EType::NULL_: return "NULL";
        case EType::SOFT_CURRENCY: return fmt::format("SOFT:{}", _hardSoftCurrencyAmount);
        case EType::HARD_CURRENCY: return fmt::format("HARD:{}", _hardSoftCurrencyAmount);
        case EType::REAL_CURRENCY: return "REAL:" + _realCurrencyPurchaseId;
        case EType::REWARD_VIDEO_AD: return "RVAD:" + _rewardAdPlacementId;
    }
    throw InvalidOperationError(fmt::format("Unhandled type: {}", static_cast<int>(_type)));
}

std::string PurchaseCost::ButtonText(std::string_view rvAdText) const {
    switch (_type) {
        case EType::SOFT_CURRENCY:
        case EType::HARD_CURRENCY: return std::to_string(_hardSoftCurrencyAmount);
        case EType::REAL_CURRENCY: return "$2.99";
        case EType::REWARD_VIDEO_AD: return std::string(rvAdText);
        case EType::NULL_: break;
    }
    Log::Error("{}SetupPurchaseButtonHelper: Unexpected cost type: {}", LOG_TAG, EnumName(_type));
    return "";
}

}  // namespace KorviEngine
