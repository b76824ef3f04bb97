/*
 * Checks the dialog, toast and text-input overlays as the game uses them: a view is loaded and
 * bound, an event asks for it, and a tap, the back key or passing time ends it. Callbacks given
 * with the event record which answer arrived.
 */
#include "ui/framework/overlays/inputter_popup.h"
#include "ui/framework/overlays/system_message.h"
#include "ui/framework/overlays/window_ok_no.h"
#include "ui/screen_fixture.h"

namespace lf {
namespace {

using OverlaysTest = ScreenTest;

TEST_F(OverlaysTest, BackKeyAnswersTheLatestDialog) {
    auto& dialog = LoadAndBind<WindowOkNoView>("framework/WindowOkNoView");
    std::string answers;
    for (const EWindowType type : {EWindowType::Ok, EWindowType::OkNo, EWindowType::No, EWindowType::Ok}) {
        // This request is replaced before anyone answers it, so its callback must not run.
        TriggerEvent(dialog_events::OnRequestShow{.OnOk = [&] { answers += "replaced "; }});
        TriggerEvent(dialog_events::OnRequestShow{
            .Type = type, .OnOk = [&] { answers += "ok "; }, .OnNo = [&] { answers += "no "; }});
        // Back means no wherever the dialog offers a no, and ok where ok is the only answer.
        PressBack();
        EXPECT_FALSE(dialog.IsShow());
    }
    EXPECT_EQ(answers, "ok no no ok ");
}

TEST_F(OverlaysTest, DialogActionCanOpenTheNextDialog) {
    auto& dialog = LoadAndBind<WindowOkNoView>("framework/WindowOkNoView");
    bool askedForShop = false;
    scope.Listen<dialog_events::OnRequestShowShop>([&] { askedForShop = true; });
    // The callback opens another dialog while the first is being answered. The first must be
    // closed before the callback runs, or its closing would take the new one with it.
    dialog_events::OnRequestShow::RequestShowPaymentRecommendation(
        [] { TriggerEvent(dialog_events::OnRequestShow{.Description = LthEntry::New("next")}); });
    EXPECT_TRUE(dialog.PictureFrame.IsActive());

    Tap(dialog.OkButton);
    EXPECT_TRUE(askedForShop);
    EXPECT_TRUE(dialog.IsShow());
    EXPECT_EQ(dialog.DescriptionText.Text(), "next");
    EXPECT_FALSE(dialog.PictureFrame.IsActive());
}

TEST_F(OverlaysTest, OlderToastDoesNotHideANewerOne) {
    constexpr int NotEnoughGold = 42;
    auto& slot =
        *LoadAndBind<SystemMessageView>("framework/SystemMessageView").Slots.at(ESystemMessageType::ErrorNormal);
    TriggerEvent(OnRequestShowMessage{NotEnoughGold});
    engine.StepFor(1.2);
    TriggerEvent(OnRequestShowMessage{NotEnoughGold});
    // The first toast is now 2.4 seconds old and its time is over, but the second is only 1.2 old
    // and must be fully visible. At 2.1 it is gone.
    engine.StepFor(1.2);
    EXPECT_TRUE(slot.IsShow());
    EXPECT_EQ(Require<CanvasGroup>(slot).Alpha(), 1);
    engine.StepFor(0.9);
    EXPECT_FALSE(slot.IsShow());
}

TEST_F(OverlaysTest, InputIsAcceptedOnlyWhileItMeetsTheCondition) {
    auto& popup = LoadAndBind<InputterPopupView>("framework/InputterPopupView");
    std::string accepted;
    TriggerEvent(InputterBuilder::Create()
                     .SetOkCondition([](const std::string& text) { return text == "delete"; })
                     .SetOnYes([&](const std::string& text) { accepted = text; })
                     .Build());

    // The button is checked before each typing, with the field empty and then holding dele.
    for (const char* typed : {"dele", "te"}) {
        EXPECT_FALSE(popup.YesButton.Interactable());
        Tap(popup.InputField);
        Input::TypeText(typed);
        engine.Step();
    }
    Tap(popup.YesButton);
    EXPECT_EQ(accepted, "delete");
    EXPECT_FALSE(popup.IsShow());
}

}  // namespace
}  // namespace lf
