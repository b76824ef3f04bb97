#include "ui/framework/overlays/wait_covers.h"

#include "contracts/connection_events.h"
#include "online/client_manager.h"

namespace lf {

void NetworkWaitPresenter::OnInitialize() {
    // An outage may have begun in the scene before this one.
    SetShow(View(), ClientManager::Instance().IsPausedByOutage());
    Listen<connection_events::OnBadConnectionStarted>([this] { View().Show(); });
    Listen<connection_events::OnBadConnectionEnded>([this] { View().Hide(); });
}

void LoadingRectPresenter::OnInitialize() {
    Listen<OnShowLoadingRect>([this] { View().Show(); });
    Listen<OnHideLoadingRect>([this] { View().Hide(); });
}

}  // namespace lf
