/*
 * Turns balance and level changes into analytics events, and passes diamond and level changes to
 * the attribution service as well.
 */
#include "growth/growth_analytics.h"

#include "online/client_manager.h"
#include "online/reporting/analytics_events.h"

namespace lf::growth_analytics {
namespace {

void Send(Report event) { ClientManager::Instance().UgsService().SendEvent(std::move(event)); }

}  // namespace

void ReportAcquisition(EItemTypes type, const std::string& sourceID, const BigWrapper& balance) {
    if (const auto total = balance.TryToI32()) Send(EventCurrencyAcquisitionEvent(type, sourceID, *total));
}

void ReportSpending(EItemTypes type, const std::string& spendID, const BigWrapper& balance) {
    if (const auto total = balance.TryToI32()) Send(EventCurrencySpendEvent(type, spendID, *total));
}

// The attribution service gets the old balance even when the event is left out. The event's second
// number is the decrease: 500 to 300 gives 200, and 300 to 500 gives -200.
void ReportDiamondChange(const BigWrapper& older, const BigWrapper& newer) {
    ClientManager::Instance().AttributionService().SendDiamondAmountChangedEvent(older);
    const auto quantity = older.TryToI64();
    const auto spent = (older - newer).TryToI64();
    if (quantity && spent) Send(EventDiamondChanged(*quantity, *spent));
}

void ReportLevel(int level) {
    ClientManager::Instance().AttributionService().SendLevelAchievedEvent(level);
    Send(EventLevelIncreased(level));
}

}  // namespace lf::growth_analytics
