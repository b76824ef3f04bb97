#include "backend/api/request_handler.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "backend/api/call.h"
#include "backend/services/accounts.h"
#include "backend/services/chat.h"
#include "backend/services/cloud_save.h"
#include "backend/services/configuration.h"
#include "backend/services/identities.h"
#include "backend/services/leaderboard.h"
#include "backend/services/records.h"
#include "backend/services/scripts.h"
#include "backend/storage/schema.h"

namespace lf::backend {
namespace {

using nlohmann::json;

constexpr int MaxNesting = 32;
constexpr std::size_t MaxNameBytes = 64;

enum class Access {
    Entry,  // Carries its own credentials instead of a token.
    Read,
    Write,  // One at a time for each player.
};

struct Operation {
    std::string_view Name;
    Access Needs;
    json (*Run)(Call&);
};

constexpr Operation Operations[] = {
    {"service.initialize", Access::Entry, configuration::Initialize},
    {"config.fetch", Access::Read, configuration::Fetch},
    {"identity.signIn", Access::Entry, identities::SignIn},
    {"auth.signUp", Access::Entry, accounts::SignUp},
    {"auth.signInWithPassword", Access::Entry, accounts::SignInWithPassword},
    {"auth.signInWithIdToken", Access::Entry, accounts::SignInWithIdToken},
    {"auth.resume", Access::Entry, accounts::Resume},
    {"auth.info", Access::Read, accounts::Info},
    {"auth.link", Access::Write, accounts::Link},
    {"auth.setName", Access::Write, accounts::SetName},
    {"auth.delete", Access::Write, accounts::Delete},
    {"cloud.load", Access::Read, cloud_save::Load},
    {"cloud.save", Access::Write, cloud_save::Save},
    {"cloud.delete", Access::Write, cloud_save::Delete},
    {"cloud.deleteAll", Access::Write, cloud_save::DeleteAll},
    {"script.call", Access::Write, scripts::CallEndpoint},
    {"leaderboard.post", Access::Write, leaderboard::Post},
    {"leaderboard.own", Access::Read, leaderboard::OwnEntry},
    {"leaderboard.tier", Access::Read, leaderboard::Tier},
    {"chat.join", Access::Read, chat::Join},
    {"chat.send", Access::Write, chat::Send},
    {"chat.poll", Access::Read, chat::Poll},
    {"chat.history", Access::Read, chat::History},
    {"chat.delete", Access::Write, chat::Delete},
    {"records.add", Access::Write, records::Add},
};

// Copying and printing JSON recurse, so depth is limited before anything is built.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (const char *c = text.data(), *end = c + text.size(); c < end; ++c) {
        if (*c == '"') {
            inString = !inString;
        } else if (inString) {
            if (*c == '\\' && c + 1 < end) ++c;
        } else if (*c == '[' || *c == '{') {
            if (++depth > MaxNesting) return true;
        } else if (*c == ']' || *c == '}') {
            --depth;
        }
    }
    return false;
}

// Builds the request as the library would, but refuses a whole number that it would turn into an inexact fraction
// because it does not fit in 64 bits: stored, it would come back as another number.
class ExactNumbers : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    explicit ExactNumbers(json& result) : json_sax_dom_parser(result, false) {}

    bool number_float(double value, const std::string& literal) {
        if (literal.find_first_of(".eE") == std::string::npos) {
            throw Refusal(RefusalKind::Invalid,
                          fmt::format("The whole number {} is beyond 64 bits", literal.substr(0, MaxNameBytes)));
        }
        return json_sax_dom_parser::number_float(value, literal);
    }
};

json Parse(std::string_view text) {
    if (text.size() > RequestHandler::MaxRequestBytes) throw Refusal(RefusalKind::TooLarge, "The request is too large");
    if (IsNestedTooDeeply(text)) throw Refusal(RefusalKind::Invalid, "The request is nested too deeply");
    json request;
    ExactNumbers builder(request);
    if (!json::sax_parse(text, &builder)) request = json(json::value_t::discarded);
    if (!request.is_object()) throw Refusal(RefusalKind::Invalid, "The request is not a JSON object");
    return request;
}

Response Refuse(RefusalKind kind, const char* message) {
    const json error{{"kind", boost::describe::enum_to_string(kind, "")}, {"message", message}};
    return {static_cast<int>(kind), json{{"error", error}}.dump()};
}

}  // namespace

RequestHandler::RequestHandler(HandlerOptions options)
    : _options(std::move(options)), _database(_options.DatabaseLocation, _options.Durability) {
    CreateSchema(_database);
}

Response RequestHandler::Handle(std::string_view request) {
    try {
        return {.Body = "{\"result\":" + Perform(Parse(request)).dump() + "}"};
    } catch (const Refusal& refusal) {
        return Refuse(refusal.Kind, refusal.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "backend: {}\n", error.what());
        return Refuse(RefusalKind::Unavailable, "The service is unavailable");
    }
}

std::string RequestHandler::TakeSeat(const accounts::Seat& seat) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(_options.Now().time_since_epoch());
    static const json NoArguments = json::object();
    Call call{_database, _options.Config, Arguments(NoArguments), now.count()};
    std::string player;
    _database.Transaction([&] { player = accounts::TakeSeat(call, seat); });
    return player;
}

json RequestHandler::Perform(const json& request) {
    const Arguments envelope(request);
    const std::string name = envelope.Text("op", 1, MaxNameBytes);
    const auto* operation = std::ranges::find(Operations, name, &Operation::Name);
    if (operation == std::end(Operations)) throw Refusal(RefusalKind::NotFound, "No operation is called " + name);

    const auto now = std::chrono::floor<std::chrono::milliseconds>(_options.Now().time_since_epoch());
    Call call{_database, _options.Config, Arguments(envelope.Object("args")), now.count()};
    if (operation->Needs != Access::Entry) {
        call.Player = accounts::Authenticate(call, envelope.Has("token") ? envelope.Text("token", 0, 128) : "");
    }
    if (operation->Needs == Access::Read) return operation->Run(call);

    json result;
    _database.Transaction([&] {
        if (operation->Needs == Access::Write) call.Revision = accounts::LockPlayer(call);
        result = operation->Run(call);
    });
    return result;
}

}  // namespace lf::backend
