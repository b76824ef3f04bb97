/*
 * Checks the red dots that mark buttons with news and the locks that cover contents until progress
 * opens them. Dots form a tree by name, and a parent's state follows its children's. Locks start
 * from the player's progress and then follow progress events, so the progress has to be set before
 * the layout is bound or the system is created.
 */
#include "contracts/dialog_events.h"
#include "contracts/progress_events.h"
#include "data/rules/player_progress.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "growth/locks/contents_locker_system.h"
#include "ui/framework/locks/unlock_screen.h"
#include "ui/screen_fixture.h"

namespace lf {
namespace {

class RedDotTest : public ScreenTest {
protected:
    static bool IsLit(std::string_view name) { return RedDotSystem::Instance().IsDisplay(name); }

    // Loaded but not yet bound, so a test can set dots before or after binding. Late has no dot in
    // the layout and is linked by hand.
    SceneObject& screen = LoadQml("Dots", R"(View { Column {
        ActionButton { objectName: 'Menu'; RedDot { name: 'menu' } }
        ActionButton { objectName: 'Pet'; RedDot { name: 'pet'; parentName: 'menu' } }
        ActionButton { objectName: 'News'; RedDot { name: 'news'; parentName: 'menu'; disappearType: 'Click' } }
        ActionButton { objectName: 'Late' } } })");
};

TEST_F(RedDotTest, ParentIsLitWhileAnyChildIs) {
    // Set before binding and in capitals: the state must be kept until the layout's dot appears,
    // and names match whatever their case.
    SetRedDot("PET", true);
    Bind();
    EXPECT_TRUE(Element(screen, "Menu/red_dot(autogen)").IsActiveInHierarchy());

    SetRedDot("news", true);
    SetRedDot("pet", false);
    EXPECT_TRUE(IsLit("menu"));
    // This dot has the disappear type Click, so the tap puts it out, and with it the parent's last
    // lit child.
    Tap(Element(screen, "News"));
    EXPECT_FALSE(IsLit("menu"));
    EXPECT_FALSE(Element(screen, "Menu/red_dot(autogen)").IsActive());
}

TEST_F(RedDotTest, EveryDotHasOnePictureFromTheStartHiddenUntilLit) {
    const SceneObject& pet = Element(screen, "Pet");
    EXPECT_FALSE(Element(screen, "Pet/red_dot(autogen)").IsActive());
    Bind();
    SetRedDot("pet", true);
    EXPECT_TRUE(Element(screen, "Pet/red_dot(autogen)").IsActiveInHierarchy());
    EXPECT_EQ(std::ranges::count(pet.Children(), "red_dot(autogen)", &SceneObject::Name), 1);
}

TEST_F(RedDotTest, DotThatIsLitBeforeItIsLinkedCountsOnce) {
    Bind();
    SetRedDot("late", true);
    EXPECT_FALSE(RedDotSystem::Instance().HasRedDot("late"));
    // Linking the same dot twice must not count it twice in its parent, or menu would stay lit
    // after late is put out.
    for (int i = 0; i < 2; ++i) CreateRedDot(Element<Button>(screen, "Late"), "late", "menu");
    EXPECT_TRUE(RedDotSystem::Instance().HasRedDot("late"));
    EXPECT_TRUE(IsLit("menu"));

    SetRedDot("late", false);
    EXPECT_FALSE(IsLit("menu"));
    SetRedDot("late", true);
    EXPECT_TRUE(IsLit("menu"));

    // A dot goes with its button; otherwise its parent would stay lit with nothing left to put it
    // out.
    Element(screen, "Late").Destroy();
    engine.Step();
    EXPECT_FALSE(IsLit("menu"));
}

// Progress below the locks under test, so they start closed.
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
    // A high level must not open this lock, which waits for a stage. The first tap therefore shows
    // the lock's message and does not click.
    TriggerEvent(progress_events::OnLevelUpdated{.Level = 999});
    Tap(button);
    EXPECT_FALSE(button.Interactable());
    // Reaching exactly the row's value is enough to open the lock.
    TriggerEvent(progress_events::OnBestStageChanged{row.LockValue});
    Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(messages, testing::ElementsAre(row.LockName));
}

TEST_F(ContentLockTest, ContentsThatOpenTogetherAreAnnouncedInTurn) {
    SetPlayerProgress(std::make_shared<NewPlayer>());
    OrderedMap<int, ContentLockDataField> rows;
    rows[1] = {1, common_texts::Claim, ELockType::StageClear, 105, common_texts::OutOf};
    rows[2] = {2, common_texts::Free, ELockType::StageClear, 105, common_texts::OutOf};
    // The rows are replaced before the system is created, so that it works with these two, which
    // open at the same stage.
    DatabaseManager::Instance().Substitute<ContentLockDataTable>(rows);
    CreateSystem<ContentsLockerSystem>();
    auto& banner = LoadAndBind<UnlockScreenView>("framework/UnlockScreenView");

    TriggerEvent(progress_events::OnBestStageChanged{105});
    std::vector<std::string> titles;
    for (int i = 0; i < 2; ++i) {
        // A banner gets 2.5 seconds and is read 1.2 seconds in, so the second look finds the next
        // one. Which of the two comes first is left open.
        engine.StepFor(1.2);
        EXPECT_TRUE(banner.IsShow());
        titles.push_back(banner.Find<Label>("Title").PlainText());
        engine.StepFor(1.3);
    }
    EXPECT_THAT(titles, testing::UnorderedElementsAre("Claim unlocked!", "Free unlocked!"));
    EXPECT_FALSE(banner.IsShow());
}

}  // namespace
}  // namespace lf
