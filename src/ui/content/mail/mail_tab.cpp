/*
 * Shows the mailbox on pooled cards and rebuilds the list from the mail system instead of patching
 * single cards. Showing the tab builds the list and hiding it empties it; a received mail or a
 * claim goes through Rebuild. The red dot runs apart from that, renewed once a second and on a
 * rebuild even when the tab is out of sight.
 */
#include "ui/content/mail/mail_tab.h"

#include "content/completion/goal_title.h"
#include "content/mail/mail_system.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "engine/core/waits.h"
#include "foundation/sequences.h"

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
    _titleText.SetLocalizeID(row.Name);
    ShowRewards(row.RewardItems);

    lf::SetShow(_leftTimeText, mail.IsDaily());
    if (mail.IsDaily()) {
        const DateTime now = DateTime::Now();
        // The time left runs to tomorrow's send time: at 22:30 with a send time of 5:00 that is
        // 390 minutes, shown as 6 and 30. The cast drops a started minute.
        const auto minutes = static_cast<int>((now.Date().AddDays(1) + row.SendTime() - now) / std::chrono::minutes(1));
        _leftTimeText.SetLocalizeID(LeftTimeText, minutes / 60, minutes % 60);
    }

    SetIsShowConditionText(!mail.MeetsCondition());
    if (!mail.MeetsCondition()) _conditionText.Apply(GoalTitle(row.SuccessDec, row.Completion()));
    ReadButton.SetInteractable(mail.CanRead());
    FindText("Button_Read/Text").SetLocalizeID(mail.WasRead() ? ClaimedText : ClaimText);
    RectOf(*this).SetProperty("highlighted", mail.CanRead());
}

void MailCard::SetIsShowConditionText(bool isShow) {
    lf::SetShow(_conditionText, isShow);
    lf::SetShow(ReadButton, !isShow);
}

void MailCard::ShowRewards(const RewardMap& rewards) {
    // Cards are reused, so a slot may still show an earlier mail's item and is hidden first.
    // Either side of a pair may be missing: surplus slots stay hidden, and rewards beyond the last
    // slot are skipped.
    for (const auto& [slot, reward] : EnumerableUtils::IterateWith(_rewards, rewards)) {
        if (!slot) continue;
        (*slot)->Hide();
        if (!reward) continue;
        const auto& [item, count] = *reward;
        if (count > 0 && FindRow<ItemDataTable>(item)) {
            (*slot)->Configure(item, count, ShopRewardItemSlot::ECountForm::Digits);
        }
    }
}

void MailTabView::Initialize() {
    BasePopupView::Initialize();
    AddPool(InitialPoolSize);
}

MailCard& MailTabView::NewMail() {
    // A 33rd mail finds the 32 cards in use and grows the pool to 36.
    if (_mails.Count() == _mails.Capacity()) AddPool(PoolGrowth);
    MailCard& card = _mails.Take();
    SceneObject& object = card.Object();
    if (object.Parent()) object.SetSiblingIndex(object.Parent()->ChildCount() - 1);
    return card;
}

void MailTabView::ClearMails() {
    // This has to come before Clear, after which the cards are no longer among the shown ones.
    for (MailCard* card : _mails.Shown()) card->SetOnRead({});
    _mails.Clear();
}

void MailTabPresenter::OnInitialize() {
    OnClick(View().ReadAllButton, [this] {
        MailSystem::Instance().TryReadAll();
        Rebuild();
    });
    // BuildMails adds cards without clearing, so it relies on the list having been emptied when
    // the tab was hidden.
    OnShown([this] { BuildMails(); });
    OnHidden([this] { View().ClearMails(); });
    Listen<MailSystem::OnMailsReceive>([this] { Rebuild(); });

    // A mail becomes readable by the time of day, a purchase or a goal.
    Run(Every(DotCheckSeconds, RenewDot));
    RenewDot();
}

void MailTabPresenter::BuildMails() {
    for (IReadonlyMail* mail : MailSystem::Instance().Mails()) {
        if (!mail->CanShow()) continue;
        MailCard& card = View().NewMail();
        card.SetMail(*mail);
        card.SetOnRead(card.ReadButton.Clicked.Subscribe([this, key = mail->Key] {
            if (MailSystem::Instance().TryRead(key)) Rebuild();
        }));
    }
    View().ReadAllButton.SetInteractable(MailSystem::Instance().CanReadAny());
}

void MailTabPresenter::Rebuild() {
    RenewDot();
    if (!IsViewInSight()) return;
    View().ClearMails();
    BuildMails();
}

}  // namespace lf
