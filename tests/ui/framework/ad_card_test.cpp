/*
 * Drives the rewarded-ad card through request events, each carrying a callback whose answer is
 * added to a list. The order and length of that list show that a request is answered once, and the
 * time scale shows that the game stands still meanwhile.
 */
#include "ui/framework/overlays/ad_card.h"

#include "engine/core/time.h"
#include "online/ads/ads_system.h"
#include "ui/screen_fixture.h"

namespace lf {
namespace {

using testing::ElementsAre;

class AdCardTest : public ScreenTest {
protected:
    AdCardTest() { CreateSystem<AdsSystem>(); }

    void Request() {
        TriggerEvent(AdsSystem::OnRequestShowAd{[answers = answers](bool watched) { answers->push_back(watched); }});
    }

    // Shared, so the copy held by a request's callback keeps the list alive whatever outlives the
    // fixture.
    std::shared_ptr<std::vector<bool>> answers = std::make_shared<std::vector<bool>>();
    AdCardView& card = LoadAndBind<AdCardView>("framework/AdCardView");
};

TEST_F(AdCardTest, ItPaysOnlyWhenWatchedToItsEndAndTheGameWaitsMeanwhile) {
    Request();
    engine.StepFor(AdCardPresenter::Seconds - 1);
    EXPECT_EQ(Time::TimeScale(), 0);
    // Back comes one second before the end, so the answer is false, and the further wait must not
    // add a second one.
    PressBack();
    engine.StepFor(AdCardPresenter::Seconds);
    EXPECT_THAT(*answers, ElementsAre(false));

    Request();
    engine.StepFor(AdCardPresenter::Seconds + 0.1);
    EXPECT_THAT(*answers, ElementsAre(false, true));
    EXPECT_FALSE(card.Object().IsActive());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(AdCardTest, EveryRequestIsAnswered) {
    Request();
    Request();
    EXPECT_THAT(*answers, ElementsAre(false)) << "one card at a time";
    for (SceneObject* root : Scenes::RootsOf("Prototype")) root->Destroy();
    engine.StepFor(AdCardPresenter::Seconds + 0.1);
    EXPECT_THAT(*answers, ElementsAre(false, false));
    EXPECT_EQ(Time::TimeScale(), 1);

    AdsSystem::SetRemoveAds(true);
    Request();
    EXPECT_THAT(*answers, ElementsAre(false, false, true));
}

}  // namespace
}  // namespace lf
