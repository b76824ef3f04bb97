/*
 * Checks the operations for cloud saves, scripts, leaderboards and chat by sending requests as a
 * client does and reading the answers. Most tests sign players in and talk to the fixture's
 * handler directly; the coupon race asks several servers on threads of their own, and the upload
 * test also looks into the database. Restart stands between steps where data has to outlast a
 * handler or where new settings have to apply. The last test needs no database and only parses
 * settings.
 */
#include <future>

#include "backend/backend_fixture.h"
#include "backend/transport/connection.h"

namespace lf::backend {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Builds the arguments of script.call, which wrap the endpoint's own arguments one level deeper.
json Script(const std::string& endpoint, const json& arguments = json::object()) {
    return {{"module", "BrackwendUgsServer"}, {"endpoint", endpoint}, {"arguments", arguments}};
}

// The script's result is a string that holds JSON, so it is parsed a second time. Despite its
// name, is_succeed is a number here, and 0 means success: in the coupon tests 1 is an unknown
// code, 2 one already used and 3 one meant for other players.
int ExitCode(const json& answer) { return json::parse(answer.get<std::string>())["is_succeed"]; }

std::vector<std::string> Column(const json& rows, const char* name) {
    std::vector<std::string> values;
    for (const json& row : rows) values.push_back(row.at(name));
    return values;
}

}  // namespace

ON_BOTH_DATABASES(Services);

TEST_P(Services, CloudItemsArePrivateAndDeletedUnderTheirLock) {
    const Player mira = SignIn("mira");
    const Player other = SignIn("other");
    // The explicit length keeps the zero byte and the semicolon after it: six bytes for the two
    // Korean letters and five for the rest. A plain literal would end at the zero.
    const json value = std::string("등불 \"'\0;", 11);
    // One save gives both items the same lock.
    const json first = Ok("cloud.save", {{"items", {{"a", 1}, {"b", value}}}}, mira)["writeLock"];
    // Another player's items read as an empty result, not as a refusal.
    EXPECT_TRUE(Ok("cloud.load", {{"player", mira.Id}}, other).empty());
    Ok("cloud.deleteAll", {}, other);

    Ok("cloud.save", {{"items", {{"a", 2}}}}, mira);
    // The second save gave \"a\" a new lock, so the first one no longer fits it.
    EXPECT_EQ(Refused("cloud.delete", {{"key", "a"}, {"writeLock", first}}, mira), "Conflict");
    Restart();
    json items = Ok("cloud.load", {{"keys", {"a", "b", "absent"}}}, mira);
    // A key that does not exist is left out of the answer, so three keys asked for give two items.
    EXPECT_EQ(items.size(), 2U);
    EXPECT_EQ(items["a"]["value"], 2);
    EXPECT_EQ(items["b"]["value"], value);

    // Nothing has written \"b\" since the first save, so that lock still holds for it.
    Ok("cloud.delete", {{"key", "b"}, {"writeLock", first}}, mira);
    EXPECT_FALSE(Ok("cloud.load", {}, mira).contains("b"));
}

TEST_P(Services, BadRequestsChangeNothing) {
    const Player mira = SignIn("mira");
    const auto save = [&](const json& items) { return Request("cloud.save", {{"items", items}}, mira.Token); };
    // Each request is paired with its HTTP status: 400 for malformed or invalid input, 401 without
    // a token, 404 for an unknown operation and 413 for too much data. One save joins a good item
    // with a key of 300 letters, and must not store the good one either.
    const std::pair<std::string, int> cases[] = {
        {"", 400},
        {"[]", 400},
        {"{\"op\":\"\xff\"}", 400},
        {R"({"op":7,"args":{}})", 400},
        {std::string(100'000, '['), 400},
        {Request("no.such", {}, mira.Token), 404},
        {Request("cloud.save", {{"items", {{"a", 1}}}}, ""), 401},
        {save("text"), 400},
        {save({{"a", 1}, {std::string(300, 'z'), 2}}), 400},
        {save({{"a", std::string(RequestHandler::MaxRequestBytes, 'x')}}), 413},
        {Request("auth.setName", {{"name", "<b>x"}}, mira.Token), 400},
        {Request("auth.setName", {{"name", "a\u2028b"}}, mira.Token), 400},
        {Request("records.add", {{"kind", "push"}, {"entries", {std::string(1 << 20, 'x')}}}, mira.Token), 413},
        {Request("leaderboard.post", {{"board", "b"}, {"score", -1}, {"metadata", ""}}, mira.Token), 400},
        // Texts that could not come back exactly as they were sent.
        {save({{"a", "x\uFFFE"}}), 400},
        {save({{"a", {{"b", {1, "\uFFFF"}}}}}), 400},
        {save({{"a\uFFFF", 1}}), 400},
        {Request("leaderboard.post", {{"board", "b"}, {"score", 1}, {"metadata", "\uFFFE"}}, mira.Token), 400},
        {Request("chat.send", {{"channel", "c"}, {"text", "\uFFFF"}}, mira.Token), 400},
        {Request("chat.send", {{"channel", "c"}, {"text", "\uFEFFhi"}}, mira.Token), 400},
        {save({{"\uFEFFa", 1}}), 400},
        {R"({"op":"cloud.save","token":")" + mira.Token + R"(","args":{"items":{"a":[18446744073709551616]}}})", 400},
        {Request("chat.poll", {{"channel", "c"}, {"after", 18446744073709551615ULL}}, mira.Token), 400},
    };
    for (const auto& [request, status] : cases) {
        // Only the first 80 bytes are printed on a failure, as some requests are very long.
        EXPECT_EQ(Handler->Handle(request).Status, status) << request.substr(0, 80);
    }
    // These reads look at each place that the refused requests aimed at: the save, the name and
    // the leaderboard.
    EXPECT_TRUE(Ok("cloud.load", {}, mira).empty());
    EXPECT_EQ(Ok("auth.info", {}, mira)["name"], "mira");
    EXPECT_TRUE(Ok("leaderboard.tier", {{"board", "b"}, {"tier", "tier_top"}}, mira).empty());

    // The refusal names the argument and what it must be.
    const auto message = [&](const std::string& op, const json& args) {
        return Ask(op, args, mira).value("/error/message"_json_pointer, "");
    };
    // The number is 2^64 - 5, which would turn into a plausible -5 if it were squeezed into a
    // signed 64-bit integer. The bounds are 2^53 either way, up to which a double holds every
    // whole number.
    EXPECT_THAT(message("chat.history", {{"channel", "c"}, {"limit", 5}, {"minAge", 18446744073709551611ULL}}),
                HasSubstr("'minAge' must be from -9007199254740992 to 9007199254740992"));
    EXPECT_THAT(message("cloud.save", {{"items", {{"a", {{"b", {1, "\uFFFF"}}}}}}}),
                HasSubstr("'args.items.a.b[1]' must be free of U+FFFE and U+FFFF"));
    // So does the refusal of a number that no argument could hold, wherever it stands.
    const auto raw = [&](const std::string& args) {
        // Written as text because a json value could not carry these numbers to the handler: they
        // fit no integer type of the library.
        const std::string request = R"({"op":"cloud.save","token":")" + mira.Token + R"(","args":)" + args + "}";
        return json::parse(Handler->Handle(request).Body).value("/error/message"_json_pointer, "");
    };
    // This is 2^64, one more than the largest unsigned 64-bit number. The path counts array
    // elements from 0.
    EXPECT_THAT(raw(R"({"items":{"a":[1,{"b":[0,18446744073709551616]}]}})"),
                HasSubstr("'args.items.a[1].b[1]' must be a whole number from -9223372036854775808 to "
                          "18446744073709551615"));
    EXPECT_THAT(raw(R"({"minAge":-9223372036854775809})"), HasSubstr("'args.minAge' must be a whole number"));
    // 1e400 is beyond the range of a double, so it is refused as a number that cannot be read.
    EXPECT_THAT(raw(R"({"items":{"a":[1e400]}})"), HasSubstr("'args.items.a[0]' is not JSON"));
    // One closing brace is missing, so there is no single value to name and the message has no
    // path.
    EXPECT_THAT(raw(R"({"items":{"a":1})"), HasSubstr("is not JSON"));
    EXPECT_TRUE(Ok("cloud.load", {}, mira).empty());
    EXPECT_TRUE(Ok("chat.poll", {{"channel", "c"}, {"after", 0}}, mira).empty());
    // Numbers that fit are kept exactly.
    const json exact = {{"a", {18446744073709551615ULL, -9223372036854775807LL - 1, 0.1, 1e300}}};
    Ok("cloud.save", {{"items", exact}}, mira);
    // Compares the largest unsigned and the smallest signed 64-bit number as well as fractions, so
    // a detour through double would show.
    EXPECT_EQ(Ok("cloud.load", {}, mira)["a"]["value"], exact["a"]);
}

TEST_P(Services, AFullCloudSaveTakesNoMoreButCanBeRewritten) {
    const Player mira = SignIn("mira");
    // Three fifths of the largest request: one such item can be sent and kept, while two make six
    // fifths and are over the limit of a save.
    const std::string large(RequestHandler::MaxRequestBytes * 3 / 5, 'x');
    Ok("cloud.save", {{"items", {{"a", large}}}}, mira);
    EXPECT_EQ(Refused("cloud.save", {{"items", {{"b", large}}}}, mira), "TooLarge");
    EXPECT_TRUE(Ok("cloud.load", {{"keys", {"b"}}}, mira).empty());
    // Succeeds only if the old \"a\" is not counted, since this request replaces it with a single
    // digit.
    Ok("cloud.save", {{"items", {{"a", 1}, {"b", large}}}}, mira);
}

TEST_P(Services, ACouponPaysOnceWhenManyServersAreAskedAtOnce) {
    const Player mira = SignIn("mira");
    const json welcome = Script("UseCoupon", {{"couponCode", "WELCOME"}});
    std::vector<std::unique_ptr<Connection>> servers;
    for (int i = 0; i < 6; ++i) {
        servers.push_back(ConnectOnThread(Options));
        // Waiting for a first answer makes sure that each server is up, so the coupon requests
        // below meet instead of being spread out by slow starts.
        servers.back()->Send(Request("auth.info", {}, mira.Token)).get();
    }
    std::vector<std::future<std::string>> answers;
    // All the requests are sent before the first answer is awaited; waiting inside this loop would
    // put them in a row.
    for (const auto& server : servers) answers.push_back(server->Send(Request("script.call", welcome, mira.Token)));
    std::multiset<int> codes;
    for (auto& answer : answers) codes.insert(ExitCode(json::parse(answer.get()).at("result")));
    // The multiset is sorted, so it does not matter which server paid: one 0, and 2 from the five
    // others.
    EXPECT_THAT(codes, ElementsAre(0, 2, 2, 2, 2, 2));

    Ok("cloud.deleteAll", {}, mira);
    // Deleting the cloud save does not make the coupon usable again.
    EXPECT_EQ(ExitCode(Ok("script.call", welcome, mira)), 2);
    EXPECT_EQ(ExitCode(Ok("script.call", welcome, SignIn("other"))), 0);
}

TEST_P(Services, SettingsDecideCouponsAndDeveloperEndpoints) {
    const Player mira = SignIn("mira");
    const Player other = SignIn("other");
    EXPECT_EQ(Refused("script.call", Script("ResetCoupons"), mira), "Forbidden");

    // The count is text, as the settings require; a number in its place is refused, as the last
    // test shows.
    const json gift{{"reward", {{{"item_key", 1}, {"item_count", "2"}}}}, {"players", {mira.Id}}};
    Options.Config = Settings::Parse(json{{"developerEndpoints", true}, {"coupons", {{"GIFT", gift}}}}.dump(), "gift");
    Restart();
    const auto use = [&](const char* code, const Player& player) {
        return ExitCode(Ok("script.call", Script("UseCoupon", {{"couponCode", code}}), player));
    };
    // The coupons in the settings replace the built-in ones, so WELCOME is now unknown.
    EXPECT_EQ(use("WELCOME", mira), 1);
    EXPECT_EQ(use("GIFT", other), 3);
    EXPECT_EQ(use("GIFT", mira), 0);
    // The endpoint refused above is open now, and it lets the same player use the coupon a second
    // time.
    Ok("script.call", Script("ResetCoupons"), mira);
    EXPECT_EQ(use("GIFT", mira), 0);
}

TEST_P(Services, RanksAreUniqueAndTheLatestPostWins) {
    const Player ann = SignIn("ann");
    const Player bob = SignIn("bob");
    const Player cat = SignIn("cat");
    const auto post = [&](const Player& player, int score) {
        // Gives every post a time of its own, on which the order of equal scores depends.
        Now += 1s;
        Ok("leaderboard.post", {{"board", "b"}, {"score", score}, {"metadata", "{}"}}, player);
        return Column(Ok("leaderboard.tier", {{"board", "b"}, {"tier", "tier_top"}}, player), "playerName");
    };
    post(bob, 105);
    post(ann, 105);
    EXPECT_THAT(post(cat, 201), ElementsAre("cat", "bob", "ann"));
    // Posting the same score again does not cost bob his place before ann, although his post is
    // now the later one.
    EXPECT_THAT(post(bob, 105), ElementsAre("cat", "bob", "ann"));
    // Ranks count from 0, so third place is 2.
    EXPECT_EQ(Ok("leaderboard.own", {{"board", "b"}}, ann)["rank"], 2);
    // A lower score replaces a higher one: 101 takes the place of 201 and cat drops to the end.
    EXPECT_THAT(post(cat, 101), ElementsAre("bob", "ann", "cat"));
    // A score of 0 takes the player off the board, and the player's own entry then reads as null.
    EXPECT_THAT(post(bob, 0), ElementsAre("ann", "cat"));
    EXPECT_TRUE(Ok("leaderboard.own", {{"board", "b"}}, bob).is_null());
}

TEST_P(Services, ChatKeepsOrderSendersAndOwnership) {
    const Player ann = SignIn("ann");
    const Player bob = SignIn("bob");
    for (const char* text : {"one", "two", "three"}) {
        // The request claims to come from bob, but the sender is taken from the token, as the poll
        // below shows.
        Ok("chat.send", {{"channel", "c"}, {"text", text}, {"language", "en"}, {"sender", "bob"}}, ann);
        Now += 10s;
    }
    const auto texts = [&](const char* op, json args) {
        args["channel"] = "c";
        return Column(Ok(op, args, bob), "text");
    };
    EXPECT_EQ(Ok("chat.poll", {{"channel", "c"}, {"after", 0}}, bob)[0]["sender"], "ann");
    // The number is exclusive: after 1 starts with the second message.
    EXPECT_THAT(texts("chat.poll", {{"after", 1}}), ElementsAre("two", "three"));
    // The limit keeps the newest messages, still listed from oldest to newest.
    EXPECT_THAT(texts("chat.history", {{"limit", 2}}), ElementsAre("two", "three"));
    // The clock has moved 10 seconds after each message, so they are 30, 20 and 10 seconds old.
    // Only the second lies between 15,000 and 25,000 milliseconds.
    EXPECT_THAT(texts("chat.history", {{"limit", 9}, {"maxAge", 25'000}, {"minAge", 15'000}}), ElementsAre("two"));

    // Someone else's message is reported as not found, and it stays until its sender deletes it.
    EXPECT_EQ(Refused("chat.delete", {{"channel", "c"}, {"number", 2}}, bob), "NotFound");
    Ok("chat.delete", {{"channel", "c"}, {"number", 2}}, ann);
    EXPECT_THAT(texts("chat.history", {{"limit", 9}}), ElementsAre("one", "three"));

    // A second line is refused rather than joined; what is kept comes back as it was sent.
    for (const char* text : {"안녕 🏮\nbob: hi", "hi\u2028!", "tab\t"}) {
        EXPECT_EQ(Refused("chat.send", {{"channel", "c"}, {"text", text}, {"language", "ko"}}, ann), "Invalid");
    }
    // U+FEFF is accepted at the end of a text and comes back unchanged; at the start it is
    // refused, as in the bad requests above.
    Ok("chat.send", {{"channel", "c"}, {"text", "안녕 🏮\uFEFF"}, {"language", "ko"}}, ann);
    EXPECT_THAT(texts("chat.poll", {{"after", 3}}), ElementsAre("안녕 🏮\uFEFF"));
}

TEST_P(Services, OnlyTheLatestUploadedSaveIsKept) {
    const Player mira = SignIn("mira");
    for (const char* save : {"old", "new"}) Ok("script.call", Script("UploadSaveDataJson", {{"jsonData", save}}), mira);
    // Reads the table without a filter, so a leftover row of the first upload would be counted.
    const auto kept = Database(Options.DatabaseLocation).Query("SELECT content FROM records");
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0].Text(0), "new");
}

TEST(BackendSettings, AFaultNamesTheFileAndTheMember) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "live.json: "},
        {R"({"coupon": {}})", "live.json: coupon: no such setting"},
        {R"({"coupons": {"gift": {"reward": []}}})", "'gift' must be in upper case"},
        {R"({"coupons": {"GIFT": {"reward": [{"item_key": 1, "item_count": 5}]}}})", "each reward of GIFT"},
        {R"({"appVersion": {"hotfix": "1"}})", "live.json: appVersion"},
    };
    // The second argument of Parse is the name that the complaints begin with, so a fault can be
    // traced to its file. A misspelt member such as \"coupon\" is an error and is not ignored.
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { Settings::Parse(text, "live.json"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

}  // namespace lf::backend
