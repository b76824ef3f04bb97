/*
 * Checks quitting with a notice and asking a question, both of which go out as dialog requests on
 * the event bus. The fixture's listener keeps the latest request in shown, so a test can press its
 * buttons.
 */
#include "contracts/application_utils.h"

#include <gtest/gtest.h>

#include "engine/core/event_bus.h"
#include "engine/engine.h"
#include "engine/platform/application.h"

namespace lf {
namespace {

class ApplicationUtilsTest : public testing::Test {
protected:
    Engine engine;
    dialog_events::OnRequestShow shown;
    // Members are destroyed in reverse order, so the listener goes before the request it writes to
    // and before the engine.
    Subscription dialog =
        EventBus::Listen<dialog_events::OnRequestShow>([this](const auto& request) { shown = request; });
};

TEST_F(ApplicationUtilsTest, QuitsAtOnceOnlyWhenNobodyCanShowTheNotice) {
    ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
    EXPECT_FALSE(Application::IsQuitRequested());
    dialog.Dispose();
    ApplicationUtils::QuitWithMessage(ApplicationUtils::SessionTakenOver);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ApplicationUtilsTest, AQuestionWaitsForItsAnswerAndMayBeAbandoned) {
    ApplicationUtils::ShowMessage(LthEntry::New(1)).Cancel();
    // Answering a question that was already cancelled must do no harm.
    shown.OnOk();

    auto question = ApplicationUtils::ShowMessage(LthEntry::New(1), EWindowType::OkNo);
    engine.Step();
    EXPECT_TRUE(question.IsRunning());
    shown.OnNo();
    engine.Step();
    ASSERT_TRUE(question.IsDone());
    EXPECT_FALSE(question.Result());
}

}  // namespace
}  // namespace lf
