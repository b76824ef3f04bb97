#include "ui/growth/rewards/single_reward_result.h"

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"

namespace lf {

void SingleRewardResultPresenter::OnInitialize() {
    Listen<OnRequestOpenSingleRewardResult>([this](const OnRequestOpenSingleRewardResult& request) {
        View().Show();
        if (FindRow<ItemDataTable>(request.ItemKey)) View().Slot.Configure(request.ItemKey, request.ItemCount);
    });
}

}  // namespace lf
