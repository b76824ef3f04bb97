#include "ui/content/missions/mission_card.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/localization/localization_manager.h"
#include "contracts/item_keys.h"
#include "data/tables/localization_table.h"
#include "engine/core/log.h"
#include "ui/screen_fixture.h"

namespace lf {
namespace {

// The card writes its reward's amount on a label of its own, in plain digits in every language, and leaves the count
// of its reward slot to the slot, which shows none.
TEST_F(ScreenTest, AMissionCardWritesItsRewardAmountOnItsOwnLabel) {
    auto& card = Layouts::Load("Widgets/MissionCard").RequireComponent<MissionCard>();
    engine.Step();
    LocalizationTextHelper& amount = TextOf(Element(card, "Left/Text_Reward_Count"));
    const Label& slotCount = Element<Label>(card, "Left/Text_Count");

    for (const int count : {7, 1500, 2500000}) {
        SCOPED_TRACE(count);
        card.SetReward(item_keys::Gold, count);
        for (const LanguageColumn& column : LanguageColumns) {
            LocalizationManager::SetLanguage(column.Language);
            EXPECT_EQ(amount.Text(), std::to_string(count)) << column.Name;
        }
        EXPECT_TRUE(amount.Object().IsActiveInHierarchy());
        EXPECT_NE(slotCount.Text(), std::to_string(count));
        EXPECT_FALSE(slotCount.Object().IsActiveInHierarchy());
    }
}

// Each state shows one of the three right-hand elements; None, or a value outside the states, leaves them as they
// were, whatever came before.
TEST_F(ScreenTest, AMissionCardShowsOneRightHandElementForEachState) {
    using enum MissionCard::EState;
    auto& card = Layouts::Load("Widgets/MissionCard").RequireComponent<MissionCard>();
    engine.Step();
    const SceneObject& progress = Element(card, "Right/Text_Progress");
    const SceneObject& receive = Element(card, "Right/Button_Receive");
    const SceneObject& complete = Element(card, "Right/Text_Complete");
    const auto shown = [&] { return std::array{progress.IsActive(), receive.IsActive(), complete.IsActive()}; };
    const auto outside = static_cast<MissionCard::EState>(4);

    const std::tuple<MissionCard::EState, MissionCard::EState, std::array<bool, 3>> cases[] = {
        {None, Progressed, {true, false, false}},      {Progressed, Completed, {false, true, false}},
        {Completed, Received, {false, false, true}},   {Received, Completed, {false, true, false}},
        {Completed, Progressed, {true, false, false}}, {Received, None, {false, false, true}},
        {Completed, None, {false, true, false}},       {Progressed, outside, {true, false, false}},
        {Received, outside, {false, false, true}},
    };
    for (const auto& [before, state, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(before) << " then " << static_cast<int>(state));
        card.SetState(before);
        card.SetState(state);
        EXPECT_EQ(card.State(), state);
        EXPECT_EQ(shown(), expected);
    }
}

// The eight elements of a card, in its order.
std::vector<const SceneObject*> ElementsOf(const MissionCard& card) {
    return {&card.Icon().Object(),        &card.TextRewardCount().Object(),   &card.TextTitle().Object(),
            &card.ProgressBar().Object(), &card.TextProgressCount().Object(), &card.TextProgress().Object(),
            &card.TextComplete(),         &card.ButtonReceive().Object()};
}

// Taking the elements again picks up those now in the card's places, and the card works with them.
TEST_F(ScreenTest, AMissionCardTakesTheElementsNowInItsPlaces) {
    auto& card = Layouts::Load("Widgets/MissionCard").RequireComponent<MissionCard>();
    auto& other = Layouts::Load("Widgets/MissionCard").RequireComponent<MissionCard>();
    engine.Step();
    const std::vector<const SceneObject*> before = ElementsOf(card);
    const std::vector<const SceneObject*> moved = ElementsOf(other);
    for (const std::string_view part : {"Left", "Middle", "Right"}) {
        SceneObject& old = *card.Object().Find(part);
        old.SetName(std::string(part) + "_Old");
        old.Hide();
        other.Object().Find(part)->SetParent(&card.Object());
    }
    EXPECT_EQ(ElementsOf(card), before);

    card.SetGUIElemenet();
    EXPECT_EQ(ElementsOf(card), moved);
    card.SetState(MissionCard::EState::Completed);
    EXPECT_TRUE(other.ButtonReceive().Object().IsActiveInHierarchy());
    EXPECT_FALSE(other.TextProgress().Object().IsActiveInHierarchy());
}

// A place left empty, or holding an element of another kind, keeps the element the card had; nothing is logged.
TEST_F(ScreenTest, AMissionCardKeepsAnElementWhosePlaceIsEmptyOrHoldsAnotherKind) {
    auto& card = Layouts::Load("Widgets/MissionCard").RequireComponent<MissionCard>();
    engine.Step();
    const std::vector<const SceneObject*> before = ElementsOf(card);
    // Empty places: the title and the completion label. Places of another kind: the reward slot (and with it the
    // reward's count), the bar (and its count), the in-progress label and the receive button.
    for (const std::string_view path : {"Middle/Text_Title", "Right/Text_Complete"}) {
        card.Object().Find(path)->SetName("Elsewhere");
    }
    for (const std::string_view path :
         {"Left", "Middle/ProgressBar_Progress", "Right/Text_Progress", "Right/Button_Receive"}) {
        SceneObject& old = *card.Object().Find(path);
        const std::string name = old.Name();
        old.SetName("Elsewhere");
        SceneObject::Create(name, old.Parent());
    }
    const int errors = Log::ErrorCount();

    card.SetGUIElemenet();
    EXPECT_EQ(ElementsOf(card), before);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

}  // namespace
}  // namespace lf
