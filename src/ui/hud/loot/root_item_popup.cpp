#include "ui/hud/loot/root_item_popup.h"

namespace lf {

void RootItemPopupPresenter::OnInitialize() {
    Listen<OnAddedRootItem>([this](const OnAddedRootItem& loot) {
        View().Tally.Add(loot.DrawingItems);
        View().EmptyHint.SetActive(View().Tally.IsEmpty());
    });
    OnClick(View().RefreshButton, [this] {
        View().Tally.Clear();
        View().EmptyHint.Show();
    });
}

}  // namespace lf
