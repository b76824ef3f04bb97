/*
 * Compares the hero's penetration and hit with advised values, and shows those values on a label
 * tinted by the result.
 */
#include "ui/hud/advised_stats.h"

#include "engine/canvas/label.h"
#include "growth/stats/stat_system.h"
#include "ui/hud/hud_texts.h"

namespace lf {
namespace {

constexpr Color WarningColor{1, 0, 0, 1};

}  // namespace

bool AdvisedStats::IsHeroShort() const {
    const StatSystem& stats = StatSystem::Instance();
    // Meeting a value exactly is enough. Against an advised 100 and 50, a hero with 100 and 49 is
    // short.
    return stats.PenetrationPoint().Value() < Penetration || stats.HitPoint().Value() < Hit;
}

// The tint is read here, so the label must still have its normal colour at this point.
AdvisedStatsLabel::AdvisedStatsLabel(LocalizationTextHelper& label)
    : _label(label), _originalRecommendStatsTextColor(label.TMPText().Tint()) {}

void AdvisedStatsLabel::Show(const AdvisedStats& stats) {
    _label.SetLocalizeID(hud_texts::AdvisedStats, BigWrapper(stats.Penetration).ToUnitString(),
                         BigWrapper(stats.Hit).ToUnitString());
    // The comparison is made once per Show; later stat changes need another call.
    SetWarningColor(stats.IsHeroShort());
}

void AdvisedStatsLabel::SetWarningColor(bool isWarning) {
    _label.TMPText().SetTint(isWarning ? WarningColor : _originalRecommendStatsTextColor);
}

}  // namespace lf
