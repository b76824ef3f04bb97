#pragma once

#include <span>

#include "content/mail/mail.h"
#include "ui/content/shop/shop_item_slot.h"
#include "ui/framework/screen.h"

namespace lf {

// One mail: its title and rewards, and either the button that reads it or the condition that it waits for.
class MailCard : public Widget {
public:
    Button& ReadButton = Find<Button>("Button_Read");

    void SetMail(IReadonlyMail& mail);

    // The condition in place of the read button.
    bool IsShowConditionText() const { return !ReadButton.Object().IsActive(); }
    void SetIsShowConditionText(bool isShow);

    // What a press of the read button does, until the next call.
    void SetOnRead(Subscription onRead) { _onRead = std::move(onRead); }

private:
    void ShowRewards(const RewardMap& rewards);

    LocalizationTextHelper& _titleText = FindText("Text_Title");
    LocalizationTextHelper& _leftTimeText = FindText("Text_LeftTime");
    LocalizationTextHelper& _conditionText = FindText("Text_Condition");
    std::vector<ShopRewardItemSlot*> _rewards = FindAll<ShopRewardItemSlot>();
    Subscription _onRead;
};

// The mailbox's cards are clones of one, kept hidden in a pool between uses.
class MailTabView : public BasePopupView {
public:
    static constexpr int InitialPoolSize = 32;
    static constexpr int PoolGrowth = 4;

    Button& ReadAllButton = Find<Button>("Button_ReadAll");

    void Initialize() override;

    // The cards now shown, in display order.
    std::span<MailCard* const> Mails() const { return _mails.Shown(); }
    // A card from the pool, shown after the others.
    MailCard& NewMail();
    // Puts every shown card back into the pool.
    void ClearMails();
    void AddPool(int count) { _mails.Reserve(_mails.Capacity() + count); }
    int PoolCapacity() const { return _mails.Capacity(); }

private:
    ElementPool<MailCard> _mails{Find<MailCard>("MailCard")};
};

// The mailbox, and the red dot that is lit while a mail can be read.
class MailTabPresenter : public Presenter<MailTabView> {
private:
    void OnInitialize() override;
    // Builds a card for every mail that shows, in the mailbox's order.
    void BuildMails();
    void Rebuild();
};

}  // namespace lf
