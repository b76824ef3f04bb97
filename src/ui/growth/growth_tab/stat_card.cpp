/*
 * Fills in the card of one stat and turns the amount toggles into level types. ShowLevel reads the
 * stat that SetStat has stored to choose between a plain amount and a percentage, so SetStat has
 * to come first.
 */
#include "ui/growth/growth_tab/stat_card.h"

#include <fmt/format.h>

#include "app/sound/button_sounds.h"
#include "ui/framework/screen.h"

namespace lf {
namespace {

constexpr int LevelAndAmountText = 2100011;
constexpr int LevelAndPercentText = 2100012;

constexpr std::pair<EStats, const char*> StatPictures[]{
    {EStats::ATK, "stats/atk"},
    {EStats::HP, "stats/hp"},
    {EStats::DEF, "stats/def"},
    {EStats::Penetration, "stats/penetration"},
    {EStats::Hit, "stats/hit"},
    {EStats::ATKSpeed, "stats/atk_speed"},
    {EStats::MoveSpeed, "stats/move_speed"},
    {EStats::CriPer, "stats/crit_chance"},
    {EStats::CriDmg, "stats/crit_damage"},
    {EStats::SuperCriPer, "stats/super_crit_chance"},
    {EStats::SuperCriDmg, "stats/super_crit_damage"},
    {EStats::Superx2CriPer, "stats/hyper_crit_chance"},
    {EStats::Superx2CriDmg, "stats/hyper_crit_damage"},
};

// A stat without a row in the table falls through to the power picture, so a new stat raises no
// error here but needs a row to get a picture of its own.
const char* PictureOf(EStats stat) {
    for (const auto& [pictured, picture] : StatPictures) {
        if (pictured == stat) return picture;
    }
    return "stats/power";
}

}  // namespace

void StatCard::SetStat(EStats stat, int nameKey) {
    _stat = stat;
    Object().SetName("Card_" + ToText(stat));
    FindText("Text_Name").SetLocalizeID(nameKey);
    Find<Image>("StatIcon").SetPicture(PictureOf(stat));
}

void StatCard::ShowLevel(const BigWrapper& level, int maxLevel, const BigWrapper& value) {
    FindText("Text_Max_Level").SetFormat(maxLevel);
    Title.SetLocalizeID(IsPlainAmount(_stat) ? LevelAndAmountText : LevelAndPercentText, level.ToString(),
                        value.ToString());
    // The test is strict: with a maximum of 100 the button still shows at level 99 and goes at
    // 100.
    UpButton.Object().SetActive(level < maxLevel);
}

void StatCard::CreateRedDot(const std::string& name, const std::string& parentName) {
    // The namespace has to be spelled out, as this member hides the free function of the same
    // name.
    lf::CreateRedDot(UpButton, name, parentName);
}

void StatCard::Celebrate() {
    FlashEffect.Play();
    Utils::OnGrowthSound();
}

EPlayerStatLevelType GetLevelType(const Toggle& toggle) {
    const std::string& name = toggle.Object().Name();
    using enum EPlayerStatLevelType;
    for (const EPlayerStatLevelType type : {X1, X10, X100}) {
        // The name is built from the type's number, so a further amount needs both an entry in
        // this list and a toggle named to match.
        if (name == fmt::format("Button_x{}", ToInt(type))) return type;
    }
    throw std::out_of_range(fmt::format("name: {} is not that of an amount toggle", name));
}

std::optional<EPlayerStatLevelType> ChosenLevelType(BetterToggleGroup& amounts) {
    const Toggle* toggle = amounts.CurrentToggle();
    if (!toggle) return {};
    return GetLevelType(*toggle);
}

}  // namespace lf
