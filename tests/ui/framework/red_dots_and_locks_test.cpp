#include "contracts/dialog_events.h"
#include "contracts/progress_events.h"
#include "data/rules/player_progress.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "ui/screen_fixture.h"

namespace lf {
namespace {

class RedDotTest : public ScreenTest {
protected:
    static bool IsLit(std::string_view name) { return RedDotSystem::Instance().IsDisplay(name); }

    SceneObject& screen = LoadQml("Dots", R"(View { Column {
        ActionButton { objectName: 'Menu'; RedDot { name: 'menu' } }
        ActionButton { objectName: 'Pet'; RedDot { name: 'pet'; parentName: 'menu' } }
        ActionButton { objectName: 'News'; RedDot { name: 'news'; parentName: 'menu'; disappearType: 'Click' } }
        ActionButton { objectName: 'Late' } } })");
};

TEST_F(RedDotTest, ParentIsLitWhileAnyChildIs) {
    SetRedDot("PET", true);
    Bind();
    EXPECT_TRUE(Element(screen, "Menu/red_dot(autogen)").IsActiveInHierarchy());

    SetRedDot("news", true);
    SetRedDot("pet", false);
    EXPECT_TRUE(IsLit("menu"));
    Tap(Element(screen, "News"));
    EXPECT_FALSE(IsLit("menu"));
    EXPECT_FALSE(Element(screen, "Menu/red_dot(autogen)").IsActive());
}

TEST_F(RedDotTest, DotThatIsLitBeforeItIsLinkedCountsOnce) {
    Bind();
    SetRedDot("late", true);
    for (int i = 0; i < 2; ++i) CreateRedDot(Element<Button>(screen, "Late"), "late", "menu");
    EXPECT_TRUE(IsLit("menu"));

    SetRedDot("late", false);
    EXPECT_FALSE(IsLit("menu"));
    SetRedDot("late", true);
    EXPECT_TRUE(IsLit("menu"));

    Element(screen, "Late").Destroy();
    engine.Step();
    EXPECT_FALSE(IsLit("menu"));
}

struct NewPlayer : IPlayerProgress {
    int BestStage() const override { return 0; }
    BigWrapper GrowthLevel(EStats) const override { return 0; }
    BigWrapper PlayerLevel() const override { return 1; }
    BigWrapper AddGold() const override { return 0; }
    BigWrapper AddExp() const override { return 0; }
};

using ContentLockTest = ScreenTest;

TEST_F(ContentLockTest, CoverExplainsItselfUntilTheStageIsCleared) {
    SetPlayerProgress(std::make_shared<NewPlayer>());
    auto& button = Require<Button>(LoadQml("Summon", "ActionButton { ContentLock { key: 1 } }"));
    int clicks = 0;
    std::vector<int> messages;
    scope.Observe(button.Clicked, [&] { ++clicks; });
    scope.Listen<dialog_events::OnRequestShow>([&](const auto& shown) { messages.push_back(shown.Description.Key()); });
    Bind();

    const auto& row = Row<ContentLockDataTable>(1);
    TriggerEvent(progress_events::OnLevelUpdated{.Level = 999});
    Tap(button);
    EXPECT_FALSE(button.Interactable());
    TriggerEvent(progress_events::OnBestStageChanged{row.LockValue});
    Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(messages, testing::ElementsAre(row.LockName));
}

}  // namespace
}  // namespace lf
