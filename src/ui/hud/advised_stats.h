#pragma once

#include "app/localization/localization_text_helper.h"
#include "engine/core/color.h"

namespace lf {

// The penetration and hit that a stage or a dungeon level asks for.
struct AdvisedStats {
    int Penetration = 0;
    int Hit = 0;

    bool IsHeroShort() const;
};

// The line that states them. It turns red for a hero who falls short of either.
class AdvisedStatsLabel {
public:
    explicit AdvisedStatsLabel(LocalizationTextHelper& label);

    void Show(const AdvisedStats& stats);
    // Pure red, or the label's own colour.
    void SetWarningColor(bool isWarning);

private:
    LocalizationTextHelper& _label;
    // The label's own colour, from when the card was made.
    Color _originalRecommendStatsTextColor;
};

}  // namespace lf
