/*
 * Signs a second account in to the backend and sends requests in its name, as JSON over the
 * running game's own link. Call adds the token to each request and throws when the answer has no
 * result.
 */
#include "playtest/other_player.h"

#include "content/chat/chat_system.h"
#include "online/library/backend_client.h"

namespace lf::playtest {

using nlohmann::json;

OtherPlayer::OtherPlayer(const std::string& name) {
    // The order counts: signing in gives an identity token, which is traded for the access token
    // that setName and all later calls carry.
    const json account = Call("identity.signIn", {{"name", name}, {"passphrase", ""}});
    _token = Call("auth.signInWithIdToken", {{"idToken", account.at("idToken")}}).at("accessToken");
    Call("auth.setName", {{"name", name}});
}

void OtherPlayer::Say(const std::string& line) const {
    Call("chat.send", {{"channel", ChatSystem::ChannelName}, {"text", line}, {"language", "en"}});
}

void OtherPlayer::PostScore(int bestStage, const std::string& level) const {
    // Sent as text that holds JSON, not as a nested object: level "3" becomes the string
    // {"level":"3"}.
    const std::string metadata = level.empty() ? "{}" : json{{"level", level}}.dump();
    Call("leaderboard.post", {{"board", "leaderboard_best_stage"}, {"score", bestStage}, {"metadata", metadata}});
}

json OtherPlayer::Call(const std::string& operation, const json& arguments) const {
    const json request{{"op", operation}, {"token", _token}, {"args", arguments}};
    const json answer = json::parse(BackendClient::Get().Link().Send(request.dump()).get());
    if (!answer.contains("result")) throw std::runtime_error(operation + " was refused: " + answer.dump());
    return answer.at("result");
}

}  // namespace lf::playtest
