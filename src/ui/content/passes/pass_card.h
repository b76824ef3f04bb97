#pragma once

#include <array>

#include "engine/core/tween.h"
#include "ui/content/shop/shop_item_slot.h"
#include "ui/framework/screen.h"

namespace lf {

// One step of a pass: its goal between its free and its premium reward, each on a button that claims it. A claimed
// free reward wears a check mark; the premium reward is covered while its pass is not bought, and covered with a
// check once claimed.
class PassCard : public Widget {
public:
    std::array<Button*, 2> TryClearButtons{&Find<Button>("Reward_Free"), &Find<Button>("Reward_Pass")};

    void SetTitle(const LthEntry& title) { _titleText.Apply(title); }

    bool IsCheckedForFree() const { return _isCheckedForFree; }
    void SetIsCheckedForFree(bool isChecked);
    bool IsCheckedForPaid() const { return _isCheckedForPaid; }
    void SetIsCheckedForPaid(bool isChecked);
    bool IsDisabledForPaid() const { return _isDisabledForPaid; }
    void SetIsDisabledForPaid(bool isDisabled);

    // The icon of the reward's item on its grade's frame; its count label is written by the count's setter alone.
    void SetRewardItemForFree(int itemKey) { _rewardItemForFree.SetItem(itemKey); }
    void SetRewardItemForPaid(int itemKey) { _rewardItemForPaid.SetItem(itemKey); }
    int RewardCountForFree() const { return _rewardCountForFree; }
    // Writes the count on its label in plain digits.
    void SetRewardCountForFree(int count);
    int RewardCountForPaid() const { return _rewardCountForPaid; }
    void SetRewardCountForPaid(int count);

    // Stops both blinks, then blinks the icons whose rewards can be claimed.
    void SetBlink(const Motion& builder, bool includeFree, bool includePaid);

private:
    void Awake() override;
    void OnEnable() override { StopBlinks(); }
    void OnDisable() override { StopBlinks(); }

    void ShowPaidCover();
    void StopBlinks();

    LocalizationTextHelper& _titleText = FindText("Text_Title");
    SceneObject& _checkingForFree = Find("Reward_Free/Select");
    ShopRewardItemSlot& _rewardItemForFree = Find<ShopRewardItemSlot>("Reward_Free/Reward");
    ShopRewardItemSlot& _rewardItemForPaid = Find<ShopRewardItemSlot>("Reward_Pass/Reward");
    LocalizationTextHelper& _rewardForFree = FindText("Reward_Free/Reward/Text_Count");
    LocalizationTextHelper& _rewardForPaid = FindText("Reward_Pass/Reward/Text_Count");
    SceneObject& _curtainForPaid = Find("Reward_Pass/Select");
    SceneObject& _checkImageForPaid = Find("Reward_Pass/Select/Image");
    Image& _iconForFree = Find<Image>("Reward_Free/Reward/ItemIcon");
    Image& _iconForPaid = Find<Image>("Reward_Pass/Reward/ItemIcon");
    SceneObject& _glowForFree = Find("Reward_Free/Glow");
    SceneObject& _glowForPaid = Find("Reward_Pass/Glow");

    bool _isCheckedForFree = false;
    bool _isCheckedForPaid = false;
    bool _isDisabledForPaid = false;
    int _rewardCountForFree = 0;
    int _rewardCountForPaid = 0;
    Tween _blinkForFree;
    Tween _blinkForPaid;
};

}  // namespace lf
