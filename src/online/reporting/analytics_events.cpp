/*
 * Builds the analytics reports as plain values: a name plus named parameters. Nothing is sent or
 * stored here, so the caller has to hand each result on. Numbers and flags keep their own type in
 * Report::Value, while enums become text through NameOf. The currency, dungeon, stage-start and
 * content-entry events also pass through WithPlayerId, so what they hold depends on whether
 * someone is signed in when they are built.
 */
#include "online/reporting/analytics_events.h"

#include "contracts/stage_types.h"
#include "online/library/backend_client.h"

namespace lf {
namespace {

template <class Enum>
std::string NameOf(Enum value) {
    // enum_to_string gives the null fallback for a value without a described name. Such a value is
    // reported as its number, so an undescribed 57 becomes "57" and is not lost.
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(std::to_underlying(value));
}

// The ID goes in behind the event's own parameters, and is read now, not when the report is
// uploaded. Without a sign-in the report comes back unchanged, with no playerID at all.
Report WithPlayerId(Report report) {
    const BackendClient& backend = BackendClient::Get();
    if (backend.IsSignedIn()) report.Parameters.emplace_back("playerID", backend.PlayerId());
    return report;
}

}  // namespace

Report EventTutorialCompleted(int tutorialId) { return {"tutorialCompleted", {{"tutorialID", tutorialId}}}; }

Report EventPurchased(double revenue, std::string contentId, std::string orderId) {
    return {"purchased", {{"revenue", revenue}, {"contentID", std::move(contentId)}, {"orderID", std::move(orderId)}}};
}

Report EventFps(float deltaTime, float playTime) { return {"fps", {{"deltaTime", deltaTime}, {"playTime", playTime}}}; }

Report EventLevelIncreased(int userLevel) { return {"levelIncreased", {{"userLevel", userLevel}}}; }

Report EventGameLoaded(bool isSuccess) { return {"gameLoaded", {{"isSuccess", isSuccess}}}; }

// A loss is positive and a gain negative: going from 100 to 70 gives quantity 100 and amount 30,
// going from 100 to 130 gives amount -30.
Report EventDiamondChanged(std::int64_t quantity, std::int64_t amount) {
    return {"diamondChanged", {{"quantity", quantity}, {"amount", amount}}};
}

Report EventBestStageChanged(int stageId) {
    return {"bestStageChanged", {{"stageID", stageId}, {"chapter", ChapterOf(stageId)}, {"stage", StageNoOf(stageId)}}};
}

// The total goes out as currencyAmount, which is therefore the balance after the change and not
// the size of the change.
Report EventCurrencyAcquisitionEvent(EItemTypes currencyType, std::string sourceId, int total) {
    return WithPlayerId(
        {"currencyAcquisitionEvent",
         {{"currencyType", NameOf(currencyType)}, {"sourceID", std::move(sourceId)}, {"currencyAmount", total}}});
}

Report EventCurrencySpendEvent(EItemTypes currencyType, std::string spendId, int total) {
    return WithPlayerId(
        {"currencySpendEvent",
         {{"currencyType", NameOf(currencyType)}, {"spendID", std::move(spendId)}, {"currencyAmount", total}}});
}

Report EventDungeonStartEvent(int dungeonKey, EDungeonType dungeonType) {
    return WithPlayerId({"dungeonStartEvent", {{"dungeonKey", dungeonKey}, {"dungeonType", NameOf(dungeonType)}}});
}

// The result is sent as the text "True" or "False", unlike the bool that EventGameLoaded sends. A
// const char* selects the string alternative of Report::Value, not bool.
Report EventDungeonEndEvent(int dungeonKey, bool isCleared, EDungeonType dungeonType) {
    return WithPlayerId({"dungeonEndEvent",
                         {{"dungeonKey", dungeonKey},
                          {"dungeonResult", isCleared ? "True" : "False"},
                          {"dungeonType", NameOf(dungeonType)}}});
}

Report EventStageStartEvent(int stage, int stageId) {
    return WithPlayerId({"stageStartEvent", {{"stage", stage}, {"stageID", stageId}}});
}

Report EventContentEntryEvent(std::string contentName) {
    return WithPlayerId({"contentEntryEvent", {{"contentName", std::move(contentName)}}});
}

}  // namespace lf
