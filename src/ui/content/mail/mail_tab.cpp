#include "ui/content/mail/mail_tab.h"

#include "content/completion/goal_title.h"
#include "content/mail/mail_system.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "engine/core/waits.h"

namespace lf {
namespace {

constexpr char MailDot[] = "MAIL";
constexpr double DotCheckSeconds = 1;
constexpr int LeftTimeText = 10013;
constexpr int ClaimText = 2030005;
constexpr int ClaimedText = 2030007;

void RenewDot() { SetRedDot(MailDot, MailSystem::Instance().CanReadAny()); }

}  // namespace

void MailCard::SetMail(IReadonlyMail& mail) {
    const MailDataField& row = mail.Peek();
    _mailKey = mail.Key;
    _titleText.SetLocalizeID(row.Name);
    ShowRewards(row.RewardItems);

    lf::SetShow(_leftTimeText, mail.IsDaily());
    if (mail.IsDaily()) {
        const DateTime now = DateTime::Now();
        const auto minutes = static_cast<int>((now.Date().AddDays(1) + row.SendTime() - now) / std::chrono::minutes(1));
        _leftTimeText.SetLocalizeID(LeftTimeText, minutes / 60, minutes % 60);
    }

    lf::SetShow(_conditionText, !mail.MeetsCondition());
    if (!mail.MeetsCondition()) _conditionText.Apply(GoalTitle(row.SuccessDec, row.Completion()));
    lf::SetShow(ReadButton, mail.MeetsCondition());
    ReadButton.SetInteractable(mail.CanRead());
    FindText("Button_Read/Text").SetLocalizeID(mail.WasRead() ? ClaimedText : ClaimText);
    RectOf(*this).SetProperty("highlighted", mail.CanRead());
}

void MailCard::ShowRewards(const RewardMap& rewards) {
    auto reward = rewards.begin();
    for (ShopRewardItemSlot* slot : _rewards) {
        slot->Hide();
        if (reward == rewards.end()) continue;
        const auto& [item, count] = *reward++;
        if (count > 0 && FindRow<ItemDataTable>(item)) slot->Configure(item, count);
    }
}

void MailTabPresenter::OnInitialize() {
    Observe(View().Mails.OnCreated, [this](MailCard* card, int) {
        OnClick(card->ReadButton, [this, card] {
            if (MailSystem::Instance().TryRead(card->MailKey())) Refresh();
        });
    });
    OnClick(View().ReadAllButton, [this] {
        MailSystem::Instance().TryReadAll();
        Refresh();
    });
    OnShown([this] { Refresh(); });
    Listen<MailSystem::OnMailsReceive>([this] { Refresh(); });

    // A mail becomes readable by the time of day, a purchase or a goal.
    Run(Every(DotCheckSeconds, RenewDot));
    RenewDot();
}

void MailTabPresenter::Refresh() {
    RenewDot();
    if (!IsViewInSight()) return;

    std::vector<IReadonlyMail*> mails = MailSystem::Instance().Mails();
    std::erase_if(mails, [](IReadonlyMail* mail) { return !mail->CanShow(); });
    View().Mails.Resize(static_cast<int>(mails.size()));
    for (int i = 0; i < View().Mails.Count(); ++i) View().Mails[i].SetMail(*mails[i]);
    View().ReadAllButton.SetInteractable(MailSystem::Instance().CanReadAny());
}

}  // namespace lf
