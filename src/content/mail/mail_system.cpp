/*
 * Keeps one saved mail per table row, pays out the readable ones and announces unread one-time
 * mails on the hour. Loading brings the saved map into line with the table, starts the condition
 * trackers and then the hourly notice. Single and bulk reading both end in Read, which relies on
 * its callers to have checked CanRead.
 */
#include "content/mail/mail_system.h"

#include "contracts/inventory_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "engine/core/waits.h"
#include "foundation/enumerable_utils.h"

namespace lf {
namespace {

constexpr char RewardSource[] = "mailReward";
constexpr int RewardTitle = 1100012;
constexpr TimeSpan Hour = std::chrono::hours(1);

}  // namespace

std::vector<IReadonlyMail*> MailSystem::Mails() const {
    std::vector<IReadonlyMail*> mails;
    for (const auto& [key, mail] : _mails) mails.push_back(mail.get());
    return mails;
}

bool MailSystem::TryRead(int key) {
    // GetMail dereferences the entry unchecked, so the key must belong to a mail in the map.
    if (!GetMail(key).CanRead()) return false;
    Read({key});
    return true;
}

void MailSystem::TryReadAll() {
    if (const std::vector<int> keys = ReadableKeys(); !keys.empty()) Read(keys);
}

void MailSystem::Awake() {
    _onLoaded = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
}

void MailSystem::Restore() {
    _onLoaded.Dispose();
    Life().Add(SaveUtils::OverwriteAndObserveRef(_mails, save_keys::ReceivedMails));

    // An empty entry is dropped too, and its row, if it has one, gets a new mail below.
    std::vector<std::pair<int, std::shared_ptr<Mail>>> outdated;
    // The entries are collected first and removed afterwards, so the map is not changed while it
    // is being walked.
    for (const auto& [key, mail] : _mails) {
        if (!mail || !FindRow<MailDataTable>(key)) outdated.emplace_back(key, mail);
    }
    EnumerableUtils::Remove(_mails, outdated);
    for (const auto& [key, row] : Table<MailDataTable>().Fields) {
        if (!_mails.Contains(key)) _mails.Set(key, std::make_shared<Mail>(row));
        _mails.At(key)->TryStartCompletion([this, key] {
            TriggerEvent(OnProgressMail{key});
            SaveUtils::CallSaveFlag(_mails);
        });
    }
    Life().Run(NotifyEveryHour());
}

Task<> MailSystem::NotifyEveryHour() {
    // Waits for the next full hour: at 10:20 the remainder is 20 minutes, which leaves 40. Exactly
    // on the hour it waits a whole one.
    co_await DelayReal(TotalSeconds(Hour - DateTime::Now().TimeOfDay() % Hour));
    NotifySentMails();
    co_await Every(TotalSeconds(Hour), [this] { NotifySentMails(); }, EClock::Real);
}

void MailSystem::NotifySentMails() const {
    OnMailsReceive unread;
    for (const auto& [key, mail] : _mails) {
        if (!mail->IsDaily() && !mail->WasRead()) unread.MailKeys.push_back(key);
    }
    if (!unread.MailKeys.empty()) TriggerEvent(unread);
}

std::vector<int> MailSystem::ReadableKeys() const {
    std::vector<int> keys;
    for (const auto& [key, mail] : _mails) {
        if (mail->CanRead()) keys.push_back(key);
    }
    return keys;
}

void MailSystem::Read(const std::vector<int>& keys) {
    ItemCounts rewards;
    for (int key : keys) {
        Mail& mail = *_mails.At(key);
        for (const auto& [item, count] : mail.Peek().RewardItems) rewards.emplace_back(item, count);
        // Each mail is marked as read before the rewards are requested, so a listener that tries
        // the same key again is refused. Entries for the same item are not merged: two mails with
        // 100 each give two entries of 100.
        mail.Read();
        TriggerEvent(OnReadMail{key});
    }
    SaveUtils::CallSaveFlag(_mails);
    TriggerEvent(inventory_events::OnRequestAddItem{rewards, RewardSource});
    TriggerEvent(reward_events::OnRequestShow{LthEntry::New(RewardTitle), rewards});
}

}  // namespace lf
