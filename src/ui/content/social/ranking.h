#pragma once

#include <optional>

#include "online/cloud/ugs_service.h"
#include "ui/framework/screen.h"

namespace lf {

// One player on the leaderboard. The name is drawn literally.
class RankingCard : public Widget {
public:
    void ShowEntry(const UgsService::RankerInfo& entry);
    void ShowPlayer(const std::string& nickName, const std::string& level, int bestStage);
    // The first three get a medal.
    void SetRank(std::optional<int> rank);

private:
    LocalizationTextHelper& _rank = FindText("Icon/Text_Rank");
    LocalizationTextHelper& _level = FindText("Text_Level");
    Label& _nickName = Find<Label>("Text_Name");
    LocalizationTextHelper& _stage = FindText("Text_Stage");
};

// The players who have come furthest, above the player's own row.
class RankingView : public BasePopupView {
public:
    static constexpr int RowCount = 50;

    ElementPool<RankingCard> RankingCards{Find<RankingCard>("List/Card")};
    RankingCard& MyRankingCard = Find<RankingCard>("MyCard");
    SceneObject& Loading = Find("Loading");
    SceneObject& EmptyHint = Find("EmptyHint");
};

// Reads the leaderboard when the screen is opened, at most once a minute.
class RankingPresenter : public Presenter<RankingView> {
    void OnInitialize() override;
    void Reload();
    void ShowLocalPlayer();
    Task<> LoadTopList();
    Task<> LoadMyRank();

    bool _hasAccount = false;
    double _nextReload = 0;
};

}  // namespace lf
