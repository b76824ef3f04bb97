/*
 * Decides from the table row, the clock and the shop whether a mail can be seen and read. A
 * condition is tracked up to the first reading, which drops the tracker for good.
 */
#include "content/mail/mail.h"

#include "content/shop/shop_system.h"
#include "data/tables/database_manager.h"
#include "growth/profile/latest_time.h"

namespace lf {

Mail::Mail(const MailDataField& row) : Key(row.Key) {
    if (row.CompletionType != ECompletionType::None) _completionChecker = std::make_shared<lf::CompletionChecker>();
}

const MailDataField& Mail::Peek() const { return Row<MailDataTable>(Key); }

bool Mail::WasRead() const {
    // A reading that lies ahead counts too, or setting the clock back would send the mail again.
    return ReadTime && (!IsDaily() || ReadTime->Date() >= DateTime::Now().Date());
}

bool Mail::CanShow() const {
    const MailDataField& row = Peek();
    if (!row.Activate) return false;
    // A mail tied to a shop product stays hidden until the product's remaining count is exactly 0.
    if (row.ShopID != 0 && ShopSystem::Instance().GetShopProduct(row.ShopID).RemainCount().Value() != 0) return false;
    // With a SendTime of 12:00, a daily mail is hidden at 11:59, shown from 12:00 and hidden again
    // after midnight.
    return !IsDaily() || row.SendTime() <= DateTime::Now().TimeOfDay();
}

std::shared_ptr<Mail> Mail::Clone() const {
    auto clone = std::make_shared<Mail>();
    clone->Key = Key;
    clone->ReadTime = ReadTime;
    if (_completionChecker) clone->_completionChecker = _completionChecker->Clone();
    return clone;
}

void Mail::TryStartCompletion(std::function<void()> onProgress) {
    if (!_completionChecker || _completionChecker->IsObserve()) return;
    _completionChecker->Initialize(Peek(), _completionChecker->RealValue());
    _completionChecker->AddOnValueChanged([onProgress = std::move(onProgress)](int, int, bool) { onProgress(); });
    _completionChecker->StartObserve();
}

void Mail::Read() {
    ReadTime = LatestTime();
    // Without a tracker MeetsCondition holds, so a daily mail must meet its condition only before
    // its first reading.
    if (const auto checker = std::exchange(_completionChecker, nullptr)) checker->Dispose();
}

}  // namespace lf
