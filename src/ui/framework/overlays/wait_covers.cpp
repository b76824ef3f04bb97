#include "ui/framework/overlays/wait_covers.h"

#include "contracts/connection_events.h"

namespace lf {

void NetworkWaitPresenter::OnInitialize() {
    View().Hide();
    Listen<connection_events::OnBadConnectionStarted>([this] { View().Show(); });
    Listen<connection_events::OnBadConnectionEnded>([this] { View().Hide(); });
}

void LoadingRectPresenter::OnInitialize() {
    Listen<OnShowLoadingRect>([this] { View().Show(); });
    Listen<OnHideLoadingRect>([this] { View().Hide(); });
}

}  // namespace lf
