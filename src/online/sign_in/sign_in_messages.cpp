/*
 * Converts the bridge's messages to and from JSON. Reading is lenient: unreadable text or a
 * missing member gives defaults, so a damaged answer still becomes a message.
 */
#include "online/sign_in/sign_in_messages.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lf::sign_in {
namespace {

// What cannot be read has no members, so every field takes its default. The parser's own message would quote the text,
// which may hold a token.
nlohmann::json Members(const std::string& text) {
    // The false makes the parser return a discarded value instead of throwing; that is no object,
    // so it ends as the empty one.
    nlohmann::json members = nlohmann::json::parse(text, nullptr, false);
    return members.is_object() ? members : nlohmann::json::object();
}

std::string Text(const nlohmann::json& members, const char* name) {
    // A member of another type, such as null or a number, counts as absent.
    const auto member = members.find(name);
    return member != members.end() && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace

CallbackMessage CallbackMessage::FromJson(const std::string& json) {
    const auto members = Members(json);
    return {Text(members, "identifier"), Text(members, "value")};
}

std::string CallbackMessage::ToJson() const {
    // Value is JSON text itself and goes in as a string, so its quotes are escaped and the
    // receiver has to parse twice.
    return nlohmann::json{{"identifier", Identifier}, {"value", Value}}.dump();
}

std::string CallbackMessage::WrapValue(std::string identifier, std::string value) {
    return CallbackMessage{std::move(identifier), std::move(value)}.ToJson();
}

LoginResult LoginResult::FromJson(const std::string& json) {
    const auto members = Members(json);
    return {Text(members, "userID"), Text(members, "idToken"),  Text(members, "name"),
            Text(members, "email"),  Text(members, "imageURL"), Text(members, "authCode")};
}

Error Error::FromJson(const std::string& json) {
    const auto members = Members(json);
    // An error without a code becomes INTERNAL_ERROR, 7003, not the 0 of a fresh Error.
    return {members.value("code", ErrorCode::INTERNAL_ERROR), Text(members, "message")};
}

std::string Error::ToJson() const {
    // Doubled braces print as single ones. Dumping the message adds its quotes and escapes, giving
    // for instance {"code":-1, "message":"Platform not supported."}.
    return fmt::format(R"({{"code":{}, "message":{}}})", Code, nlohmann::json(Message).dump());
}

}  // namespace lf::sign_in
