#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/framework/screen.h"

namespace lf {

// The offer of one advertisement buff.
class BuffAdsCard : public Widget {
public:
    explicit BuffAdsCard(const Props& props) : _key(props.at("key").get<int>()) {}

    LocalizationTextHelper& Text_Name = FindText("Text_Name");
    LocalizationTextHelper& Text_Description = FindText("Text_Description");
    LocalizationTextHelper& Text_Time = FindText("Text_Time");
    LocalizationTextHelper& Text_Stat = FindText("Text_Stat");
    LocalizationTextHelper& Text_Limit = FindText("Text_Limit");
    SceneObject& ActiveMark = Find("Active");
    Button& ButtonAds = Find<Button>("Button_Ads");

    int Key() const { return _key; }

private:
    int _key;
};

class BuffAdsPopupView : public BasePopupView {
public:
    // The pairs (buff key, card), in the order of the layout.
    std::vector<std::pair<int, BuffAdsCard*>> Cards() const;

private:
    const std::vector<BuffAdsCard*> _buffAdsCards = FindAll<BuffAdsCard>();
};

// Offers the buffs that an advertisement starts, and lights a red dot while one of them can be had.
class BuffAdsPopupPresenter : public Presenter<BuffAdsPopupView> {
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override;
    void Refresh();
    void RefreshCard(const BuffAdsCard& card);
    void OnBuffDeActived(int buffID);
    void SetWatchable(int buffKey, bool isWatchable);

    // Bit k - 1 is set while buff k can be watched; the red dot is lit while any is.
    std::uint32_t _redDotBitFlag = 0;
    // Nothing counts it: the dot stays dark until the cards are first refreshed.
    int _canWatchCount = 0;
};

}  // namespace lf
