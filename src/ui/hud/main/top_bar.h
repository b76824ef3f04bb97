#pragma once

#include "ui/framework/screen.h"

namespace lf {

class PlayerView : public BaseView {
public:
    Label& Name = Find<Label>("Text_Name");
    LocalizationTextHelper& Level = FindText("Text_Level");
    Slider& Exp = Find<Slider>("Slider_Exp");
};

// The player's name, level and experience.
class PlayerPresenter : public Presenter<PlayerView> {
    void OnInitialize() override;
};

class GoodsView : public BaseView {
public:
    Label& Gold = Find<Label>("Gold/Text");
    Label& Diamond = Find<Label>("Diamond/Text");
};

// The player's gold and diamonds.
class GoodsPresenter : public Presenter<GoodsView> {
    void OnInitialize() override;
};

}  // namespace lf
