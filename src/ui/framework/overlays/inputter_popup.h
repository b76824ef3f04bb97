#pragma once

#include "contracts/inputter_events.h"
#include "engine/canvas/text_field.h"
#include "ui/framework/screens/presenter.h"

namespace lf {

// The window in which the player types a line of text.
class InputterPopupView : public BaseView {
public:
    LocalizationTextHelper& Title = FindText("Title");
    LocalizationTextHelper& Desc = FindText("Desc");
    TextField& InputField = Find<TextField>("InputField");
    LocalizationTextHelper& Placeholder = FindText("InputField/Placeholder");
    Button& YesButton = Find<Button>("YesButton");
    Button& NoButton = Find<Button>("NoButton");
};

// Shows the latest request. With a condition, Yes stays off until an edit meets it.
class InputterPopupPresenter : public Presenter<InputterPopupView> {
public:
    using OnRequestShow = inputter_events::OnRequestShow;

    std::string_view SupportScenes() const override { return "CI, Prototype, Dungeon*"; }

private:
    void OnInitialize() override;
    void Show(const OnRequestShow& request);

    OnRequestShow _request;
};

}  // namespace lf
