#pragma once

#include "contracts/dialog_events.h"
#include "engine/canvas/image.h"
#include "ui/framework/screens/backable_button_helper.h"
#include "ui/framework/screens/presenter.h"

namespace lf {

// The modal dialog: a title, a text, perhaps a picture, and up to two buttons.
class WindowOkNoView : public BaseView, public IPreView {
public:
    LocalizationTextHelper& TitleText = FindText("Title");
    LocalizationTextHelper& DescriptionText = FindText("Description");
    SceneObject& PictureFrame = Find("PictureFrame");
    Image& Picture = Find<Image>("Picture");
    Button& OkButton = Find<Button>("Button_Ok");
    Button& NoButton = Find<Button>("Button_No");
    BackableButtonHelper& OkBackableButtonHelper = Find<BackableButtonHelper>("Button_Ok");
};

// Shows the latest request; there is no queue. The dialog hides before it runs an action, so that the action may
// open the next one.
class WindowOkNoPresenter : public Presenter<WindowOkNoView> {
public:
    using OnRequestShow = dialog_events::OnRequestShow;
    using OnRequestShowShop = dialog_events::OnRequestShowShop;

    std::string_view SupportScenes() const override { return screen_scenes::All; }

private:
    void OnInitialize() override;
    void Show(const OnRequestShow& request);
    void Answer(std::function<void()> OnRequestShow::* action);

    OnRequestShow _request;
};

}  // namespace lf
