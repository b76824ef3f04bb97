#pragma once

#include <string>

#include "contracts/auth_save.h"
#include "engine/core/subscription.h"
#include "foundation/big_wrapper.h"

namespace lf {

// Tells the attribution service, which ties installs and purchases to their marketing sources, what players achieve.
// Unlike analytics events, these are sent for guests too.
class AttributionService {
public:
    void Initialize();
    void SetUid(std::string uid);
    // Passes every push token on, by which the service notices an uninstall.
    void SubscribeDeleteEvent();

    void SendLoginEvent();
    void SendCompleteRegistrationEvent(ELoginType type, bool isNotificationAgree, bool isNightNotificationAgree);
    void SendPurchaseEvent(double revenue, std::string contentId, std::string orderId);
    void SendLevelAchievedEvent(int level);
    void SendGameLoadCompletionEvent(bool isSuccess, std::string exceptionToString = {});
    void SendDiamondAmountChangedEvent(const BigWrapper& quantity);
    void SendStageAchievedEvent(int bestStage, int level, const BigWrapper& atk);
    void SendTutorialCompletionEvent(int tutorialId);

private:
    Subscription _pushTokens;
};

}  // namespace lf
