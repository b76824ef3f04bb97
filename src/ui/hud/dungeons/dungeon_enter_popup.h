#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "contracts/dungeon_types.h"
#include "ui/framework/screen.h"
#include "ui/hud/advised_stats.h"
#include "ui/hud/reward_slots.h"

namespace lf {

// The page of one kind of dungeon, showing one of its levels.
class DungeonEnterCard : public Widget {
public:
    static constexpr int SlotCount = 5;

    explicit DungeonEnterCard(const Props& props) : Type(EnumProp(props, "dungeonType", EDungeonType::None)) {}

    const EDungeonType Type;
    int SelectedKey = 0;

    LocalizationTextHelper& Guide = FindText("Text_Guide");
    LocalizationTextHelper& StageNumber = FindText("Text_Chapter");
    SceneObject& ClearedMark = Find("Cleared");
    AdvisedStatsLabel Advised{FindText("Text_OfferStat")};
    RewardSlots Rewards{Find<DrawingItemSlot>("RewardList_First/Slot"), SlotCount};
    RewardSlots SweepRewards{Find<DrawingItemSlot>("RewardList_Sweep/Slot"), SlotCount};
    Image& TicketIcon = Find<Image>("Tickets/Icon");
    Label& TicketCount = Find<Label>("Tickets/Text");
    Button& BuyTicketButton = Find<Button>("Button_BuyTicket");
    Button& LeftButton = Find<Button>("Button_Left");
    Button& RightButton = Find<Button>("Button_Right");
    Button& EnterButton = Find<Button>("Button_Start");
    Button& SweepButton = Find<Button>("Button_Skip");
    LocalizationTextHelper& SweepLabel = FindText("Button_Skip/Text");
    Button& EquipSkillButton = Find<Button>("Button_SkillSetting");
    Toggle& AutoEnterToggle = Find<Toggle>("Toggle_CheckBox");

    // Pictures of items, each with its count.
    using PictureCounts = std::vector<std::tuple<ItemPicture, BigWrapper>>;

    // What a clear of the shown level pays, and what each sweep of it pays: reward i in slot i, as far as there are
    // slots, and the slots after the last hidden.
    void SetRewardSlot(const PictureCounts& rewards) { FillSlots(Rewards, rewards); }
    void SetSweepSlot(const PictureCounts& rewards) { FillSlots(SweepRewards, rewards); }

private:
    static void FillSlots(RewardSlots& slots, const PictureCounts& rewards);
};

class DungeonEnterPopupView : public BasePopupView {
public:
    // A tab for each card, in the same order.
    const std::vector<DungeonEnterCard*> Cards = FindAll<DungeonEnterCard>();
    const std::vector<Toggle*> Tabs = FindAll<Toggle>("Kinds");

    // Opens the popup on the page of that kind.
    void ShowKind(EDungeonType type);
};

// Where the player picks a dungeon level to enter, or sweeps the highest cleared one for tickets. It opens by itself
// on the way back from a run.
class DungeonEnterPopupPresenter : public Presenter<DungeonEnterPopupView> {
public:
    // Only picks the level; showing it is the caller's.
    static void SetStage(DungeonEnterCard& card, int key) { card.SelectedKey = key; }
    // The first level of the kind that has not been cleared.
    static std::optional<int> GetEnterableDungeonKey(EDungeonType type);
    // The level below that one, which a sweep takes.
    static std::optional<int> GetSwepableDungeonKey(EDungeonType type);

private:
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override;
    void SetupDungeonCard(DungeonEnterCard& card, int index);
    // Shows the card's selected level: its texts, rewards and buttons.
    static void UpdateUI(DungeonEnterCard& card);
    // To the next level or the one before, where the dungeon table has it.
    static void Turn(DungeonEnterCard& card, bool isNext);
    // Offers a sweep of the highest cleared level of the card's kind.
    static void SweepButton_OnClicked(DungeonEnterCard& card);
    void FollowTickets(DungeonEnterCard& card, int index);
    void ReopenAfterRun();
};

}  // namespace lf
