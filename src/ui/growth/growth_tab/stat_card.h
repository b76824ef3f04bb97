#pragma once

#include <optional>

#include "contracts/stat_types.h"
#include "ui/framework/screen.h"

namespace lf {

// What the cards of the training page and of the level-up page share: one stat, its level, and a button that raises it.
class StatCard : public Widget {
public:
    LocalizationTextHelper& Title = FindText("Text_Title");
    BetterButton& UpButton = Find<BetterButton>("Button_LeveUp");
    SceneObject& LockBox = Find("Lock");
    LocalizationTextHelper& LockText = FindText("Lock/Text_Lock");
    UiParticles& FlashEffect = Find<UiParticles>("FlashEffect");

    EStats Stat() const { return _stat; }
    // Also names the card's object after the stat, as in "Card_ATK".
    void SetStat(EStats stat, int nameKey);
    // At the maximum the button gives way to the mark beneath it.
    void ShowLevel(const BigWrapper& level, int maxLevel, const BigWrapper& value);
    void CreateRedDot(const std::string& name, const std::string& parentName = {});
    // The flash and the sound of a level gained.
    void Celebrate();

private:
    EStats _stat = EStats::None;
};

// "Button_x1", "Button_x10" and "Button_x100" by the toggle's name; any other name is an out-of-range error.
EPlayerStatLevelType GetLevelType(const Toggle& toggle);
// The choice among the three amount toggles; nothing while none is on.
std::optional<EPlayerStatLevelType> ChosenLevelType(BetterToggleGroup& amounts);

}  // namespace lf
