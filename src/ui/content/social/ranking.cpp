/*
 * Fills the leaderboard popup and the player's own row. Each showing may start a reload, which
 * first writes the own row from local data and then asks the backend for the top list and, for an
 * account login, the player's rank. The two requests are separate tasks, so one can fail while the
 * other fills its part. An invalid session in either one quits the application with a message.
 */
#include "ui/content/social/ranking.h"

#include "battle/stage/stage_reward_system.h"
#include "contracts/application_utils.h"
#include "contracts/stage_types.h"
#include "growth/profile/player_info_system.h"
#include "growth/stats/stat_system.h"
#include "online/client_manager.h"

namespace lf {
namespace {

constexpr double ReloadSeconds = 60;
constexpr int StageText = 2090040;
constexpr char Unknown[] = "-";

UgsService& Backend() { return ClientManager::Instance().UgsService(); }

void QuitIfTakenOver(const NetError& error) {
    if (error == NetError::Ugs::InvalidSession()) ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
}

}  // namespace

// A level of -1 stands for an unknown one and is drawn as a dash.
void RankingCard::ShowEntry(const UgsService::RankerInfo& entry) {
    SetRank(entry.Rank);
    ShowPlayer(entry.PlayerName, entry.Level == -1 ? Unknown : ToText(entry.Level), entry.BestStage);
}

void RankingCard::ShowPlayer(const std::string& nickName, const std::string& level, int bestStage) {
    _level.SetFormat(level);
    _nickName.SetText(nickName);
    _stage.SetLocalizeID(StageText, ChapterOf(bestStage), StageNoOf(bestStage));
    Object().Show();
}

void RankingCard::SetRank(std::optional<int> rank) {
    _rank.SetFormat(rank ? ToText(*rank) : Unknown);
    // Without a rank the label shows a dash and the property becomes 0, which clears the value of
    // an earlier rank.
    RectOf(*this).SetProperty("rank", rank.value_or(0));
}

void RankingPresenter::OnInitialize() {
    _hasAccount = IsAccountLogin(Backend().LoginType);
    OnShown([this] { Reload(); });
}

void RankingPresenter::Reload() {
    if (!Time::HasReached(_nextReload)) return;
    // Set before the requests start, so a failed load also waits out the minute. After a load at
    // 100, opening at 130 keeps the present rows and opening at 160 loads again.
    _nextReload = Time::Now() + ReloadSeconds;
    ShowLocalPlayer();
    Run(LoadTopList());
    if (_hasAccount) Run(LoadMyRank());
}

void RankingPresenter::ShowLocalPlayer() {
    View().MyRankingCard.SetRank(std::nullopt);
    View().MyRankingCard.ShowPlayer(PlayerInfoSystem::Instance().NickName().Value(),
                                    ToText(StatSystem::Instance().Level().Value()),
                                    StageRewardSystem::Instance().BestStage().Value());
}

Task<> RankingPresenter::LoadTopList() {
    auto& cards = View().RankingCards;
    cards.Clear();
    View().EmptyHint.Hide();
    View().Loading.Show();
    const auto rankers = co_await Backend().GetRankers();
    View().Loading.Hide();
    if (rankers.IsError()) {
        QuitIfTakenOver(rankers.E());
    } else {
        for (const auto& [index, entry] : rankers.Value()) {
            // Entries with an index of 50 or more are skipped.
            if (index < RankingView::RowCount) cards.Take().ShowEntry(entry);
        }
    }
    // The hint appears both for an empty list and after an error, since the cards were cleared
    // before the request.
    View().EmptyHint.SetActive(cards.Count() == 0);
}

Task<> RankingPresenter::LoadMyRank() {
    const auto mine = co_await Backend().GetMyRankerInfo();
    // Only the rank comes from the backend; name, level and stage stay as written from local data.
    if (mine.IsOk()) co_return View().MyRankingCard.SetRank(mine.Value().Rank);
    QuitIfTakenOver(mine.E());
    ShowLocalPlayer();
}

}  // namespace lf
