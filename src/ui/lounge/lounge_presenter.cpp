/*
 * Opens a notice board through the lounge service. A press asks the service for a board, and the
 * lounge's page request, not the press itself, shows it.
 */
#include "ui/lounge/lounge_presenter.h"

#include "app/urls.h"
#include "engine/canvas/layouts.h"
#include "engine/platform/device.h"

namespace lf {

void LoungeBoard::Awake() {
    for (const char* closer : {"Button_Close", "Button_Background"}) {
        Life().Observe(Find<Button>(closer).Clicked, [this] { Object().Hide(); });
    }
    Life().Observe(Find<Button>("Button_Community").Clicked, [] { Device::Get().OpenUrl(Urls::Cafe); });
    // The board also goes when the lounge ends, not just on its own buttons.
    Life().Observe(Lounge::Get().Terminated, [this] { Object().Hide(); });
}

void LoungePresenter::OnInitialize() {
    _loungeService.Initialize();
    OnClick(View().RoungeButton, [this] { OnClickedButton(); });
    Observe(Lounge::Get().PageRequested, [this] { ShowBoard(); });
}

// The answer does not matter: offline, the lounge simply does not open.
void LoungePresenter::OnClickedButton() { Run(_loungeService.ExecuteBoard(0)); }

void LoungePresenter::ShowBoard() {
    // Loaded at the first request and kept, since closing the board merely hides it.
    if (!_board) _board = Layouts::Load("lounge/LoungeBoard");
    _board->Show();
}

void RegisterLoungeScreens(ComponentRegistry& registry) {
    registry.Add<LoungeBoard>();
    RegisterScreens<LoungePresenter>(registry);
}

}  // namespace lf
