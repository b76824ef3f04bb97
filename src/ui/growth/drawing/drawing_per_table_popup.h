#pragma once

#include "contracts/drawing_types.h"
#include "ui/framework/screen.h"

namespace lf {

class DrawingPerTablePopupView : public BasePopupView {
public:
    LocalizationTextHelper& MainLabel = FindText("Text_Main");
    Button& PrevButton = Find<Button>("Button_Prev");
    Button& NextButton = Find<Button>("Button_Next");
    Button& DetailButton = Find<Button>("Button_Detail");

    // The odds of a grade; its parent is the grade's row.
    Label& GradeText(EGrade grade) const { return Find<Label>(ToText(grade) + "/Text_Percent"); }
};

// Shows the odds of each grade, one drawing level at a time.
class DrawingPerTablePopupPresenter : public Presenter<DrawingPerTablePopupView> {
public:
    // Ignored for essences, which have no levels.
    struct OnRequestShow {
        EDrawingItemTypes DrawingType{};
        int Level = 1;
    };

private:
    void OnInitialize() override;
    void Show(const OnRequestShow& request);
    bool TryChangeLevel(int level);

    void OpenDetail() const;

    int _currentLevel = 1;
    EDrawingItemTypes _currentType = EDrawingItemTypes::None;
};

}  // namespace lf
