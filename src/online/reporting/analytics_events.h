#pragma once

#include <cstdint>
#include <string>

#include "contracts/dungeon_types.h"
#include "contracts/item_types.h"
#include "online/reporting/report_queue.h"

// The events of the analytics schema, for UgsService::SendEvent.
namespace lf {

Report EventTutorialCompleted(int tutorialId);
Report EventPurchased(double revenue, std::string contentId, std::string orderId);
Report EventFps(float deltaTime, float playTime);
Report EventLevelIncreased(int userLevel);
Report EventGameLoaded(bool isSuccess);
// `quantity` is the count before the change, and `amount` is that minus the count after it.
Report EventDiamondChanged(std::int64_t quantity, std::int64_t amount);
Report EventBestStageChanged(int stageId);
// `total` is what the player holds afterwards.
Report EventCurrencyAcquisitionEvent(EItemTypes currencyType, std::string sourceId, int total);
Report EventCurrencySpendEvent(EItemTypes currencyType, std::string spendId, int total);
Report EventDungeonStartEvent(int dungeonKey, EDungeonType dungeonType);
Report EventDungeonEndEvent(int dungeonKey, bool isCleared, EDungeonType dungeonType);
Report EventStageStartEvent(int stage, int stageId);
Report EventContentEntryEvent(std::string contentName);

}  // namespace lf
