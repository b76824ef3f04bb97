/*
 * Claims rewards throughout the menus and pictures the windows around the claims. A raised best
 * stage comes first, then attendance, passes, guide quests, mail and milestones, all in one
 * session. Claim handles the reward window that follows a button, and Close waits until a window
 * is gone, so that the next tap does not land on it.
 */
#include "battle/stage/stage_reward_system.h"
#include "growth/profile/player_info_system.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {
namespace {

// The button has to lead to the reward window, which Back then dismisses, leaving the window
// underneath ready for the next step.
void Claim(Tour& tour, std::string_view button) {
    tour.Tap(button);
    tour.WaitFor("UniversalRewardResultTabView", Driver::Patience);
    tour.Back();
}

void OpenFromMenu(Tour& tour, std::string_view button) {
    tour.Tap("Button_Menu");
    tour.Tap(button);
}

void Close(Tour& tour, const std::string& view) {
    tour.Tap(view + "/Button_Close");
    tour.WaitUntilGone(view, Driver::Patience);
}

void TourAttendance(Tour& tour) {
    PlayerInfoSystem::Instance().SetLoginTerm(std::chrono::days(10));
    OpenFromMenu(tour, "Button_Attendance");
    Claim(tour, "Page_Repeat/Button_Receive");
    // Changed only after the claim, so the claim itself runs on the login count that the new game
    // started with.
    PlayerInfoSystem::SetDailyLoginCount(3);
    tour.Visit("AttendanceBookTabView");
    tour.Tap("AttendanceBookTabView/Toggle_New");
    tour.Visit("AttendanceBookTabView", "new");
    tour.Tap("Button_Returned");
    tour.Visit("AttendanceBookReturnedPopupView");
    Close(tour, "AttendanceBookReturnedPopupView");
    Close(tour, "AttendanceBookTabView");
}

void TourPasses(Tour& tour) {
    tour.Tap("Button_Pass");
    tour.Visit("PassPopupView");
    tour.Tap("Tap_Pass_Stage1");
    Claim(tour, "PassCard[0]/Reward_Free");
    tour.Tap("Button_BuyPremium");
    // Buying raises a question first. Its OK button is what leads to the reward window, so that
    // button is the one claimed.
    Claim(tour, "WindowOkNoView/Button_Ok");
    tour.Visit("PassTabView");
    Claim(tour, "Button_ClearAll");
    tour.Visit("PassTabView", "claimed");
    tour.Tap("PassPopupView/Toggle_Dungeon");
    tour.Tap("Tap_Pass_DungeonEnchant5");
    tour.Visit("DungeonPassTabView");
    Close(tour, "PassPopupView");
}

void TourGuideQuests(Tour& tour) {
    tour.Tap("Button_Guide");
    tour.Visit("GuideQuestWindowView");
    Claim(tour, "GqNewbie1TabView/Button_ReceiveAll");
    tour.Visit("GqNewbie1TabView");
    tour.Tap("Toggle_Special");
    tour.Tap("GqNewbie2TabView/Toggle_Day7");
    tour.Visit("GqNewbie2TabView");
    Close(tour, "GuideQuestWindowView");
}

}  // namespace

void TourClaims(Tour& tour) {
    tour.Run("start");
    StageRewardSystem::Instance().SetBestStage(115);
    // Waiting for the banner to appear comes first, since waiting only for its absence could
    // succeed before it has shown at all.
    tour.WaitFor("UnlockScreenView");
    tour.WaitUntilGone("UnlockScreenView");
    TourAttendance(tour);
    TourPasses(tour);
    TourGuideQuests(tour);

    OpenFromMenu(tour, "Button_Mail");
    Claim(tour, "MailCard[0]/Button_Read");
    tour.Visit("MailTabView");
    Close(tour, "MailTabView");

    OpenFromMenu(tour, "Button_Milestones");
    Claim(tour, "Milestone[0]/Button_Receive");
    tour.Visit("RankingPopupView");
}

}  // namespace lf::playtest
