/*
 * Puts the account rules to the backend through requests, on both databases. Ok hands back the
 * answer of a request that must succeed, Refused the kind of error or an empty string if there was
 * none, and Ask the whole answer. Tests let time pass by moving Now, and call Restart after
 * changing Options so that the new settings apply.
 */
#include "backend/backend_fixture.h"

namespace lf::backend {

using namespace std::chrono_literals;

ON_BOTH_DATABASES(Accounts);

const json Guest{{"username", "g_guest"}, {"password", "Secret-password"}};

TEST_P(Accounts, APasswordOpensOnlyItsOwnAccount) {
    const Player guest = PlayerOf(Ok("auth.signUp", Guest));
    EXPECT_EQ(Ok("auth.signInWithPassword", Guest)["playerId"], guest.Id);
    EXPECT_EQ(Refused("auth.signUp", Guest), "Conflict");
    // Differs from the right password in the case of one letter.
    EXPECT_EQ(Refused("auth.signInWithPassword", {{"username", "g_guest"}, {"password", "secret-password"}}),
              "Unauthenticated");
    // The password is right, so the refusal rests on the name alone: its quotes must be compared
    // as text and not become part of the query.
    EXPECT_EQ(Refused("auth.signInWithPassword", {{"username", "' OR ''='"}, {"password", "Secret-password"}}),
              "Unauthenticated");
}

TEST_P(Accounts, ANameBelongsToItsFirstPassphrase) {
    EXPECT_EQ(SignIn("Mira").Id, SignIn("mIRA").Id);
    EXPECT_EQ(Refused("identity.signIn", {{"name", "mira"}, {"passphrase", "another one"}}), "Unauthenticated");
    EXPECT_EQ(Refused("identity.signIn", {{"name", "new"}, {"passphrase", ""}}), "Invalid");

    // Without the requirement a new name may come in with an empty passphrase, but a name that
    // already has one still demands it.
    Options.Config.RequirePassphrase = false;
    Restart();
    EXPECT_EQ(Refused("identity.signIn", {{"name", "new"}, {"passphrase", ""}}), "");
    EXPECT_EQ(Refused("identity.signIn", {{"name", "mira"}, {"passphrase", ""}}), "Unauthenticated");
}

TEST_P(Accounts, NoSecretIsStoredAsGiven) {
    const Player guest = PlayerOf(Ok("auth.signUp", Guest));
    const std::string idToken = IdToken("mira")["idToken"];
    // Reads the tables directly, past the backend, to see what is really stored.
    const auto stored = Database(Options.DatabaseLocation)
                            .Query(
                                "SELECT digest FROM tokens UNION SELECT digest FROM identity_tokens UNION "
                                "SELECT password_hash FROM players UNION SELECT passphrase_hash FROM identities");
    // Two digests for the guest's token and session, one for the identity token, one password hash
    // and one passphrase hash. UNION drops equal rows, so five also means that all of them differ.
    ASSERT_EQ(stored.size(), 5U);
    for (const Row& row : stored) {
        for (const std::string& secret : {guest.Token, guest.Session, idToken, {"Secret-password"}, {"open sesame"}}) {
            EXPECT_FALSE(row.Text(0).contains(secret));
        }
    }
}

TEST_P(Accounts, TokensExpireAndServeOnePurposeEach) {
    const json idToken = IdToken("mira");
    const Player mira = SignIn("mira");
    // The session token opens no request, and the request token resumes no session.
    EXPECT_EQ(Refused("auth.info", {}, {.Token = mira.Session}), "Unauthenticated");
    EXPECT_EQ(Refused("auth.resume", {{"sessionToken", mira.Token}}), "Unauthenticated");

    Now += 61min;
    EXPECT_EQ(Refused("auth.signInWithIdToken", idToken), "Unauthenticated");
    EXPECT_EQ(Refused("auth.info", {}, mira), "Unauthenticated");
    // Every resume extends the session: the second one comes 600 days after the sign-in and still
    // works, though 366 days without a resume end it.
    for (int year = 0; year < 2; ++year) {
        Now += std::chrono::days(300);
        EXPECT_EQ(Ok("auth.info", {}, PlayerOf(Ok("auth.resume", {{"sessionToken", mira.Session}})))["name"], "mira");
    }
    Now += std::chrono::days(366);
    EXPECT_EQ(Refused("auth.resume", {{"sessionToken", mira.Session}}), "Unauthenticated");
}

TEST_P(Accounts, LinkingKeepsThePlayerAndRefusesATakenAccount) {
    const Player guest = PlayerOf(Ok("auth.signUp", Guest));
    // Signing in gives this account a player of its own, which is what makes the link below fail.
    SignIn("taken");
    EXPECT_EQ(Ask("auth.link", IdToken("taken"), guest)["error"]["message"],
              "external ID already linked to another user");
    Ok("auth.link", IdToken("free"), guest);
    EXPECT_EQ(SignIn("free").Id, guest.Id);
    EXPECT_EQ(Refused("auth.link", IdToken("second"), guest), "Conflict");
}

TEST_P(Accounts, ABanClosesEveryDoor) {
    const Player mira = SignIn("mira");
    const Player guest = PlayerOf(Ok("auth.signUp", Guest));
    // One ban names an account, in other letter case than it signed in with, and the other names a
    // player by id.
    Options.Config = Settings::Parse(json{{"bannedAccounts", {"Mira"}}, {"bannedPlayers", {guest.Id}}}.dump(), "bans");
    Restart();
    // The session and the token were handed out before the ban and must stop working too.
    for (json answer : {Ask("auth.signInWithIdToken", IdToken("mira")), Ask("auth.signInWithPassword", Guest),
                        Ask("auth.resume", {{"sessionToken", mira.Session}}), Ask("cloud.load", {}, guest)}) {
        EXPECT_EQ(answer["error"]["message"], "The user is not active");
    }
}

TEST_P(Accounts, DeletionLeavesNothingBehind) {
    const Player mira = SignIn("mira");
    Ok("cloud.save", {{"items", {{"Level", 3}}}}, mira);
    Ok("leaderboard.post", {{"board", "b"}, {"score", 5}, {"metadata", ""}}, mira);
    Ok("auth.delete", {}, mira);
    EXPECT_EQ(Refused("auth.resume", {{"sessionToken", mira.Session}}), "Unauthenticated");

    // The same name signs in again but gets a new player, to whom neither the saved level nor the
    // posted score belongs.
    const Player again = SignIn("mira");
    EXPECT_NE(again.Id, mira.Id);
    EXPECT_TRUE(Ok("cloud.load", {}, again).empty());
    EXPECT_TRUE(Ok("leaderboard.tier", {{"board", "b"}, {"tier", "tier_top"}}, again).empty());
}

}  // namespace lf::backend
