/*
 * Sends chat lines through a backend in the test process and checks what comes back by polling and
 * from the history, then checks when the lounge starts and stops. ChatClient gathers each line it
 * receives in a list, which the tests compare as plain text.
 */
#include "online/chat/chat_service.h"
#include "online/lounge/lounge_service.h"
#include "online/online_fixture.h"

namespace lf {
namespace {

using testing::ElementsAre;

constexpr char Channel[] = "Channel1";

std::vector<std::string> Texts(const std::vector<ChatMessage>& messages) {
    std::vector<std::string> texts;
    for (const ChatMessage& message : messages) texts.push_back(message.SenderDisplayName + ": " + message.MessageText);
    return texts;
}

class ChatClient : public OnlineTest {
protected:
    void Enter(const std::string& name) {
        SignIn(name);
        ASSERT_EQ(Code(chat.Initialize()), 0U);
        ASSERT_EQ(Code(chat.SignInChat(name)), 0U);
        ASSERT_EQ(Code(chat.JoinGroupChannelSession(Channel, EChatCapability::TextOnly)), 0U);
    }

    ChatService chat;
    std::vector<ChatMessage> heard;
    // Declared after the list that it fills, so it ends first and cannot write to a list that is
    // gone.
    Subscription listening =
        ChatSession::Get().ChannelMessageReceived.Subscribe([this](const ChatMessage& line) { heard.push_back(line); });
};

TEST_F(ChatClient, EchoesEachLineOnceEvenAfterFailedPolls) {
    EXPECT_EQ(Code(chat.SendMessage(Channel, "too early")), 1002U);
    Enter("mira");
    // Sending still works while polling fails. The line must arrive once polls succeed again,
    // neither lost nor doubled.
    CannedAnswers["chat.poll"] = "gateway down";
    ASSERT_EQ(Code(chat.SendMessage(Channel, "one")), 0U);
    engine->StepFor(3);
    CannedAnswers.clear();
    ASSERT_EQ(Code(chat.SendMessage(Channel, "two")), 0U);
    engine->StepFor(3);
    ASSERT_THAT(Texts(heard), ElementsAre("mira: one", "mira: two"));
    EXPECT_TRUE(heard[0].FromSelf);

    ASSERT_EQ(Code(chat.DeleteChannelMessage(heard[0])), 0U);
    EXPECT_THAT(Texts(Await(chat.GetHistoryMessages(Channel, std::nullopt, 30)).Value()), ElementsAre("mira: two"));
    ASSERT_EQ(Code(chat.LeaveChannelSession(Channel)), 0U);
    EXPECT_EQ(Code(chat.SendMessage(Channel, "gone")), 1002U);
}

TEST_F(ChatClient, HistoryHonoursTheLoginTimeAndItsOrder) {
    Enter("ann");
    for (const char* text : {"old", "new", "newest"}) {
        BackendTime += std::chrono::minutes(1);
        ASSERT_EQ(Code(chat.SendMessage(Channel, text)), 0U);
    }
    Hub().Logout();
    EXPECT_FALSE(ChatSession::Get().IsLoggedIn());
    Enter("bob");

    // The lines were sent two, one and zero minutes ago, so a limit of 90 seconds leaves out
    // "old". With a start time the history runs from the oldest on, and without one it begins with
    // the newest.
    const auto since = Await(chat.GetHistoryMessages(Channel, DateTime::Now().AddSeconds(-90), 30)).Value();
    ASSERT_THAT(Texts(since), ElementsAre("ann: new", "ann: newest"));
    EXPECT_FALSE(since[0].FromSelf);
    EXPECT_THAT(Texts(Await(chat.GetHistoryMessages(Channel, std::nullopt, 2)).Value()),
                ElementsAre("ann: newest", "ann: new"));
}

TEST(LoungeClient, StartsAgainAfterAMenuCodeButNotAfterDispose) {
    Engine engine;
    LoungeService lounge;
    int pages = 0;
    const Subscription counting = Lounge::Get().PageRequested.Subscribe([&](const LoungePage&) { ++pages; });
    lounge.Initialize();
    // The menu code shuts the lounge down, and the next ExecuteBoard starts it again by itself.
    // After Dispose the same call fails and asks for no page, so the count stays at one.
    Lounge::Get().InGameMenuCode.Emit("shop");
    EXPECT_FALSE(Lounge::Get().IsInitialized());
    EXPECT_TRUE(Await(engine, lounge.ExecuteBoard(0)).IsOk());
    lounge.Dispose();
    EXPECT_TRUE(Await(engine, lounge.ExecuteBoard(0)).IsError());
    EXPECT_EQ(pages, 1);
}

}  // namespace
}  // namespace lf
