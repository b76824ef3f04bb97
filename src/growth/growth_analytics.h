#pragma once

#include <string>

#include "contracts/item_types.h"
#include "foundation/big_wrapper.h"

// What the growth rules tell the analytics and attribution services. An amount too large for its event is not sent.
namespace lf::growth_analytics {

void ReportAcquisition(EItemTypes type, const std::string& sourceID, const BigWrapper& balance);
void ReportSpending(EItemTypes type, const std::string& spendID, const BigWrapper& balance);
void ReportDiamondChange(const BigWrapper& older, const BigWrapper& newer);
void ReportLevel(int level);

}  // namespace lf::growth_analytics
