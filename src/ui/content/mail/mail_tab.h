#pragma once

#include "content/mail/mail.h"
#include "ui/content/shop/shop_item_slot.h"
#include "ui/framework/screen.h"

namespace lf {

// One mail: its title and rewards, and either the button that reads it or the condition that it waits for.
class MailCard : public Widget {
public:
    Button& ReadButton = Find<Button>("Button_Read");

    void SetMail(IReadonlyMail& mail);
    int MailKey() const { return _mailKey; }

private:
    void ShowRewards(const RewardMap& rewards);

    LocalizationTextHelper& _titleText = FindText("Text_Title");
    LocalizationTextHelper& _leftTimeText = FindText("Text_LeftTime");
    LocalizationTextHelper& _conditionText = FindText("Text_Condition");
    std::vector<ShopRewardItemSlot*> _rewards = FindAll<ShopRewardItemSlot>();
    int _mailKey = 0;
};

class MailTabView : public BasePopupView {
public:
    Button& ReadAllButton = Find<Button>("Button_ReadAll");
    ElementPool<MailCard> Mails{Find<MailCard>("MailCard")};
};

// The mailbox, and the red dot that is lit while a mail can be read.
class MailTabPresenter : public Presenter<MailTabView> {
private:
    void OnInitialize() override;
    void Refresh();
};

}  // namespace lf
