#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"

class Image;
class Label;
class Sprite;

namespace KorviEngine {

/// What something costs. It only describes and shows the cost: it checks and grants nothing.
class PurchaseCost {
public:
    enum class EType { NULL_, SOFT_CURRENCY, HARD_CURRENCY, REAL_CURRENCY, REWARD_VIDEO_AD };
    /// For each kind of cost, one sprite for each image of the button.
    using ButtonSprites = std::map<EType, std::vector<Ref<Sprite>>>;

    static const PurchaseCost NULL_;

    static void Describe(TypeBuilder<PurchaseCost>& type);

    /// An image that gets no sprite is disabled.
    static void SetupPurchaseButtonHelper(std::span<const Ref<Image>> buttonImages, const ButtonSprites& buttonSprites,
                                          Label& costText, const PurchaseCost& cost, std::string_view rvAdText = {});

    EType _pType() const { return _type; }
    void _pType(EType value) { _type = value; }
    int _pHardSoftCurrencyAmount() const { return _hardSoftCurrencyAmount; }
    void _pHardSoftCurrencyAmount(int value) { _hardSoftCurrencyAmount = value; }
    const std::string& _pRealCurrencyPurchaseId() const { return _realCurrencyPurchaseId; }
    void _pRealCurrencyPurchaseId(std::string value) { _realCurrencyPurchaseId = std::move(value); }
    const std::string& _pRewardAdPlacementId() const { return _rewardAdPlacementId; }
    void _pRewardAdPlacementId(std::string value) { _rewardAdPlacementId = std::move(value); }

    std::string ToString() const;

private:
    std::string ButtonText(std::string_view rvAdText) const;

    EType _type = EType::NULL_;
    int _hardSoftCurrencyAmount = 0;
    std::string _realCurrencyPurchaseId;
    std::string _rewardAdPlacementId;
};

void Describe(EnumBuilder<PurchaseCost::EType>& type);

}  // namespace KorviEngine
