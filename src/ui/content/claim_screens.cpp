/*
 * Puts the widget types and the presenters of the claim windows into the component registry. A new
 * widget goes into the first list and a new window's presenter into the second.
 */
#include "ui/content/claim_screens.h"

#include "ui/content/attendance/attendance_books.h"
#include "ui/content/guide_quests/guide_quest_popup.h"
#include "ui/content/mail/mail_tab.h"
#include "ui/content/milestones/ranking_popup.h"
#include "ui/content/passes/pass_tab.h"

namespace lf {

void RegisterClaimScreens(ComponentRegistry& registry) {
    registry.Add<MailCard, AttendanceElement, AttendancePage, PassCard, GuideQuestBonus, GuideQuestDay,
                 RankingStageRewardCard>();
    RegisterScreens<MailTabPresenter, AttendanceBookTabPresenter, AttendanceBookReturnedPopupPresenter,
                    PassPopupPresenter, PassTabPresenter, DungeonPassTabPresenter, GuideQuestWindowPresenter,
                    GqNewbie1TabPresenter, GqNewbie2TabPresenter, RankingPopupPresenter>(registry);
}

}  // namespace lf
