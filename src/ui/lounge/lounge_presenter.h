#pragma once

#include "online/lounge/lounge_service.h"
#include "ui/framework/screen.h"

namespace lf {

class LoungeView : public BaseView {
public:
    Button& RoungeButton = Find<Button>("LoungeButton");
};

// The game's own notice board, which is every page of a lounge that has no portal behind it.
class LoungeBoard : public Widget {
    void Awake() override;
};

// Keeps the community lounge running while its scene does, and opens its first board when the button is pressed.
class LoungePresenter : public Presenter<LoungeView> {
    void OnInitialize() override;
    void OnRelease() override { _loungeService.Dispose(); }
    void OnClickedButton();
    void ShowBoard();

    LoungeService _loungeService;
    Ref<SceneObject> _board;
};

void RegisterLoungeScreens(ComponentRegistry& registry);

}  // namespace lf
