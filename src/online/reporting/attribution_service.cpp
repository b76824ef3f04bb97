/*
 * Turns what the player achieves into reports of the Attribution kind and hands them to the
 * ReportQueue. Every parameter is converted to text first, so the queue's other value types go
 * unused here. Initialize has to come before the other calls: until it has started the collection,
 * the queue announces a report to its listeners but does not keep it for upload.
 */
#include "online/reporting/attribution_service.h"

#include "online/platform/push_service.h"
#include "online/reporting/report_queue.h"
#include "service_settings.h"

namespace lf {
namespace {

constexpr char AppIdentifier[] = "com.ZulqaGames.Brackwend";

void Send(Report report) { ReportQueue::Get().Add(EReportKind::Attribution, std::move(report)); }

std::string Text(bool value) { return value ? "True" : "False"; }

// Cuts the fraction off without rounding: "12.75" becomes "12". Without a point, find gives npos,
// which erase would reject by throwing, so the minimum turns it into the text's length and nothing
// is erased. A small negative such as "-0.4" would leave "-0", which is reported as "0".
std::string WholeText(const BigWrapper& value) {
    std::string text = value.ToString();
    text.erase(std::min(text.find('.'), text.size()));
    return text == "-0" ? "0" : text;
}

}  // namespace

void AttributionService::Initialize() {
    // A build without a developer key has no account at the service to report to.
    if (std::string_view(build::AttributionDeveloperKey).empty()) return;
    // Must precede the start report, which the queue would otherwise not keep.
    ReportQueue::Get().StartCollecting(EReportKind::Attribution);
    Send({"start", {{"app", AppIdentifier}}});
}

void AttributionService::SetUid(std::string uid) { Send({"customer", {{"uid", std::move(uid)}}}); }

// The handler captures nothing and reaches the queue through Send, so it does not depend on this
// object. Calling this again replaces the held subscription.
void AttributionService::SubscribeDeleteEvent() {
    _pushTokens = PushService::Get().TokenReceived.Subscribe(
        [](const std::string& token) { Send({"uninstall_token", {{"token", token}}}); });
}

void AttributionService::SendLoginEvent() { Send({"af_login", {{"af_version", ""}}}); }

void AttributionService::SendCompleteRegistrationEvent(ELoginType type, bool isNotificationAgree,
                                                       bool isNightNotificationAgree) {
    // A login type without a described name is reported as "None", not as its number.
    Send({"af_complete_registration",
          {{"af_registration_method", boost::describe::enum_to_string(type, "None")},
           {"af_notification_agree", Text(isNotificationAgree)},
           {"af_notification_night_agree", Text(isNightNotificationAgree)}}});
}

void AttributionService::SendPurchaseEvent(double revenue, std::string contentId, std::string orderId) {
    // fmt::to_string writes the shortest text that reads back as the same double: 4.99 gives
    // "4.99", where std::to_string would give "4.990000".
    Send({"af_purchase",
          {{"af_revenue", fmt::to_string(revenue)},
           {"af_content_id", std::move(contentId)},
           {"af_order_id", std::move(orderId)}}});
}

void AttributionService::SendLevelAchievedEvent(int level) {
    Send({"af_level_achieved", {{"af_level", std::to_string(level)}}});
}

void AttributionService::SendGameLoadCompletionEvent(bool isSuccess, std::string exceptionToString) {
    Send({"af_game_load_completion",
          {{"af_success", Text(isSuccess)}, {"af_description", std::move(exceptionToString)}}});
}

void AttributionService::SendDiamondAmountChangedEvent(const BigWrapper& quantity) {
    Send({"af_diamond_amount_changed", {{"af_quantity", WholeText(quantity)}}});
}

void AttributionService::SendStageAchievedEvent(int bestStage, int level, const BigWrapper& atk) {
    // Only the attack value is a BigWrapper and loses its fraction; the stage and the level are
    // whole already.
    Send({"af_stage_achieved",
          {{"af_best_stage", std::to_string(bestStage)},
           {"af_level", std::to_string(level)},
           {"af_atk", WholeText(atk)}}});
}

void AttributionService::SendTutorialCompletionEvent(int tutorialId) {
    Send({"af_tutorial_completion", {{"af_tutorial_id", std::to_string(tutorialId)}}});
}

}  // namespace lf
