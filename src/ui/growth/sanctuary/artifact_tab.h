#pragma once

#include "engine/core/ordered_map.h"
#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screen.h"

namespace lf {

class ArtifactItem;

// One artifact: its stat now and at the next level, and what its spare copies are good for.
class ArtifactCard : public Widget {
public:
    CostButton& LevelUpButton = Find<CostButton>("Button_LevelUp");
    CostButton& RecycleButton = Find<CostButton>("Button_Recycle");

    void ShowArtifact(const ArtifactItem& artifact, float levelUpChance);
    void PlayResult(bool isSuccess);

private:
    Image& _gradeFrame = Find<Image>("GradeFrame");
    Image& _icon = Find<Image>("ItemIcon");
    LocalizationTextHelper& _textTitle = FindText("Text_Title");
    LocalizationTextHelper& _textNowLevel = FindText("Text_NowLevel");
    LocalizationTextHelper& _textNextLevel = FindText("Text_NextLevel");
    LocalizationTextHelper& _textMax = FindText("Text_Max");
    LocalizationTextHelper& _textNotHave = FindText("Text_NotHave");
    LocalizationTextHelper& _textPer = FindText("Text_Per");
    UiParticles& _successPlayer = Find<UiParticles>("SuccessEffect");
    UiParticles& _failedPlayer = Find<UiParticles>("FailedEffect");
};

class SanctuaryArtifactTapView : public BaseView {
public:
    ElementPool<ArtifactCard> ArtifactCards{Find<ArtifactCard>("Card")};
};

// The artifact page: a copy buys one attempt at the next level, and copies beyond the last level are sold.
class SanctuaryArtifactTapPresenter : public Presenter<SanctuaryArtifactTapView> {
    void OnInitialize() override;
    void SetupCard(int key, ArtifactCard& card);
    void RefreshCard(int key) const;

    // A card for each artifact, in the order of the artifacts.
    OrderedMap<int, ArtifactCard*> _cardByKey;
};

}  // namespace lf
