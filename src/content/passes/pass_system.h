#pragma once

#include "content/completion/base_completable_system.h"
#include "data/tables/pass_table.h"
#include "foundation/big_wrapper.h"

namespace lf {

struct ShopDataField;

// The premium side of a pass step. The save holds the flags as a number.
enum class EPremiumInfo { None = 0, Bought = 1, Got = 2 };

constexpr bool HasFlag(EPremiumInfo info, EPremiumInfo flag) {
    return (static_cast<int>(info) & static_cast<int>(flag)) != 0;
}

// The passes: ladders of goals in numbered groups. Each step has a free reward, and a second one for the player who
// has bought its group's premium pass.
class PassSystem : public BaseCompletableSystem<PassSystem> {
public:
    static constexpr int GroupCount = 5;
    // What a screen can show of one group.
    static constexpr int MaxStepCount = 30;

    struct OnPassProgressed {
        int Key = 0;
        int CurrentValue = 0;
        int GoalValue = 0;
    };

    static PassDataTable::StartAndEndKey KeysOf(EPassType type, int group);
    // The product that buys the group's premium pass.
    static const ShopDataField& ProductOf(EPassType type, int group);

    const ReactiveMap<int, EPremiumInfo>& PremiumInfos() const { return _premiumInfos; }
    // (item key, count) of each reward, just before it is granted.
    const Signal<int, BigWrapper>& OnRequestAddItem() const { return _onRequestAddItem; }

    bool CanClearFree(int key) const { return CanReceive(key); }
    bool CanClearPremium(int key) const;
    bool CanClearMission(int key) const { return CanClearFree(key) || CanClearPremium(key); }
    bool CanClearAny(EPassType type, int group) const;
    // Pays whichever of the step's two rewards are due.
    bool TryClearMission(int key) override;

    // Asks the shop for the group's product, and unlocks the group if that very product is sold.
    void PurchasePremium(EPassType type, int group);
    void BuyPremium(EPassType type, int group);

private:
    void Awake() override;
    void OnCheckerCreated(CompletionChecker& checker, int key) override;

    void Restore();
    void StartObserving();
    void AddFlag(int key, EPremiumInfo flag);
    void Pay(std::pair<int, int> reward, const char* source);

    ReactiveMap<int, EPremiumInfo> _premiumInfos;
    Signal<int, BigWrapper> _onRequestAddItem;
    Subscription _onLoaded;
    Subscription _onLoadCompleted;
};

}  // namespace lf
