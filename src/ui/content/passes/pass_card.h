#pragma once

#include "engine/core/tween.h"
#include "ui/content/shop/shop_item_slot.h"
#include "ui/framework/screen.h"

namespace lf {

// One of a pass step's two rewards. It blinks while it can be claimed.
class PassReward : public Widget {
public:
    enum class EState { Locked, Waiting, Claimable, Claimed };

    Button& TryClearButton = Require<Button>(*this);

    void Set(std::pair<int, int> reward, EState state);

private:
    void OnDisable() override { _blink.Cancel(); }

    ShopRewardItemSlot& _slot = Find<ShopRewardItemSlot>("Reward");
    Image& _icon = Find<Image>("ItemIcon");
    SceneObject& _check = Find("Select");
    SceneObject& _curtain = Find("Curtain");
    SceneObject& _glow = Find("Glow");
    Tween _blink;
};

// One step of a pass: its goal between its free and its premium reward.
class PassCard : public Widget {
public:
    PassReward& Free = Find<PassReward>("Reward_Free");
    PassReward& Paid = Find<PassReward>("Reward_Pass");

    void SetStep(int key);

private:
    LocalizationTextHelper& _titleText = FindText("Text_Title");
};

}  // namespace lf
