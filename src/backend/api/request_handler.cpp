/*
 * Turns the text of one request into a response. Handle parses it under limits on size, nesting
 * and whole numbers, Perform finds the operation in the table and runs it with a Call, and thrown
 * exceptions become a status and an error body. The table's access level decides what surrounds
 * the run: all but Entry need a token, and all but Read run inside a transaction. Requests share
 * the database that the constructor opens and gives its schema.
 */
#include "backend/api/request_handler.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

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

// The envelope's braces and those of "args" count too, so 30 levels are left for what lies inside
// "args".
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

// The access level has to fit what the function expects of its Call: an Entry operation gets no
// Player, and only a Write gets a Revision.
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
    // Only brackets outside strings count, so {"a":"[[["} has a depth of 1. Whether brackets match
    // is left to the parser.
    int depth = 0;
    bool inString = false;
    for (const char *c = text.data(), *end = c + text.size(); c < end; ++c) {
        if (*c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string. The bound check
            // keeps the pointer inside a text that ends in a backslash.
            if (*c == '\\' && c + 1 < end) ++c;
        } else if (*c == '[' || *c == '{') {
            if (++depth > MaxNesting) return true;
        } else if (*c == ']' || *c == '}') {
            --depth;
        }
    }
    return false;
}

// A long name is cut to a few characters, but never inside one.
std::string Shortened(const std::string& name) {
    if (name.size() <= MaxNameBytes) return name;
    // The name is longer than 64 bytes, so this index exists. Bytes of the form 10xxxxxx continue
    // a UTF-8 character: if a three-byte character fills bytes 63 to 65, the end moves from 64 to
    // 63 and the character is dropped whole.
    std::size_t end = MaxNameBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end) + "...";
}

// Builds the request as the library would, but refuses a whole number that it would turn into an inexact fraction
// because it does not fit in 64 bits: stored, it would come back as another number. The refusal names the member.
class ExactNumbers : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // The false turns off the library's own exceptions; parse_error below throws a Refusal
    // instead.
    explicit ExactNumbers(json& result) : json_sax_dom_parser(result, false) {}

    // The base's methods are hidden, not overridden: sax_parse is a template and calls them
    // through the type of the builder it is given. Value, Open and Close return true, so the &&
    // only makes the path move before the base parser acts.
    bool null() { return Value() && json_sax_dom_parser::null(); }
    bool boolean(bool value) { return Value() && json_sax_dom_parser::boolean(value); }
    bool number_integer(json::number_integer_t value) { return Value() && json_sax_dom_parser::number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) {
        return Value() && json_sax_dom_parser::number_unsigned(value);
    }
    bool string(json::string_t& value) { return Value() && json_sax_dom_parser::string(value); }
    bool binary(json::binary_t& value) { return Value() && json_sax_dom_parser::binary(value); }
    bool start_object(std::size_t count) { return Open(false) && json_sax_dom_parser::start_object(count); }
    bool start_array(std::size_t count) { return Open(true) && json_sax_dom_parser::start_array(count); }
    bool end_object() { return Close() && json_sax_dom_parser::end_object(); }
    bool end_array() { return Close() && json_sax_dom_parser::end_array(); }
    bool key(json::string_t& name) {
        // The name stays on this step until the object's next key, so whatever lies inside the
        // member is reported under it.
        _path.back().Name = Shortened(name);
        return json_sax_dom_parser::key(name);
    }

    // The library reports a whole literal here only when it does not fit in 64 bits.
    // 18446744073709551616 has no point or exponent and is refused, while 0.5 and 1e30 go through.
    bool number_float(double value, const std::string& literal) {
        // Counts the element before a throw, so that the path gives the right index.
        Value();
        if (literal.find_first_of(".eE") == std::string::npos) {
            throw Refusal(RefusalKind::Invalid, fmt::format("'{}' must be a whole number from {} to {}", Path(),
                                                            std::numeric_limits<std::int64_t>::min(),
                                                            std::numeric_limits<std::uint64_t>::max()));
        }
        return json_sax_dom_parser::number_float(value, literal);
    }

    // Such as a number too large for a double, which the library cannot read.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception&) {
        // The value that could not be read is counted as the one it fails at.
        Value();
        // The path is empty when no container is open or the outermost object has had no key yet;
        // the request as a whole is named then.
        const std::string path = Path();
        throw Refusal(RefusalKind::Invalid, path.empty()
                                                ? fmt::format("The request is not JSON (at byte {})", position)
                                                : fmt::format("'{}' is not JSON (at byte {})", path, position));
    }

private:
    // Where the parser is: a member's name, or an element's index.
    struct Step {
        bool IsList = false;
        std::string Name;
        // Counts the elements begun, so it runs one ahead: while the first element is read it is
        // 1, and Path prints [0].
        std::size_t Index = 0;
    };

    bool Value() {
        // Only lists are counted, since in an object the key marks the place.
        if (!_path.empty() && _path.back().IsList) ++_path.back().Index;
        return true;
    }
    bool Open(bool isList) {
        // The new container is itself an element of its parent, so it is counted there before its
        // own step is pushed.
        Value();
        _path.push_back({.IsList = isList});
        return true;
    }
    bool Close() {
        _path.pop_back();
        return true;
    }

    // As the arguments' own refusals name a member: "args.items.a[0]".
    std::string Path() const {
        std::string path;
        for (const Step& step : _path) {
            if (step.IsList) {
                // Index is at least 1 here, because Value has run for the element in question
                // before a path is built.
                path += fmt::format("[{}]", step.Index - 1);
            } else if (&step != &_path.front()) {
                path += "." + step.Name;
            } else {
                path += step.Name;
            }
        }
        return path;
    }

    std::vector<Step> _path;
};

json Parse(std::string_view text) {
    // The order matters: the size limit bounds the scan for nesting, and that scan bounds the
    // recursion of everything after it.
    if (text.size() > RequestHandler::MaxRequestBytes) throw Refusal(RefusalKind::TooLarge, "The request is too large");
    if (IsNestedTooDeeply(text)) throw Refusal(RefusalKind::Invalid, "The request is nested too deeply");
    json request;
    ExactNumbers builder(request);
    if (!json::sax_parse(text, &builder)) throw Refusal(RefusalKind::Invalid, "The request is not JSON");
    if (!request.is_object()) throw Refusal(RefusalKind::Invalid, "The request is not a JSON object");
    return request;
}

Response Refuse(RefusalKind kind, const char* message) {
    // The kind goes out twice, as a name in the body and as a number in the status: Conflict gives
    // "Conflict" and 409.
    const json error{{"kind", boost::describe::enum_to_string(kind, "")}, {"message", message}};
    return {static_cast<int>(kind), json{{"error", error}}.dump()};
}

}  // namespace

// _options is declared before _database and so is filled first. The database has to be opened from
// the member, since the parameter has been moved from by then.
RequestHandler::RequestHandler(HandlerOptions options)
    : _options(std::move(options)), _database(_options.DatabaseLocation, _options.Durability) {
    CreateSchema(_database);
}

Response RequestHandler::Handle(std::string_view request) {
    // Refusal is a std::exception too, so its clause has to stay ahead of the general one, which
    // would answer 503 and drop the message.
    try {
        return {.Body = "{\"result\":" + Perform(Parse(request)).dump() + "}"};
    } catch (const Refusal& refusal) {
        return Refuse(refusal.Kind, refusal.what());
    } catch (const StorageFullError& error) {
        // Nothing was changed, and the caller is told why: a request may succeed again once there is room. The operator
        // of a server is told too.
        fmt::print(stderr, "backend: {}\n", error.what());
        return Refuse(RefusalKind::Unavailable, StorageFullMessage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "backend: {}\n", error.what());
        // The client gets a fixed sentence; the details go to stderr only.
        return Refuse(RefusalKind::Unavailable, "The service is unavailable");
    }
}

std::string RequestHandler::TakeSeat(const accounts::Seat& seat) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(_options.Now().time_since_epoch());
    // Arguments keeps only a reference, so the empty object has to outlive the call.
    static const json NoArguments = json::object();
    Call call{_database, _options.Config, Arguments(NoArguments), now.count()};
    std::string player;
    // The transaction makes the player, the token and the items appear together or not at all.
    // Exceptions are not turned into a response here, as they are in Handle, but reach the caller.
    _database.Transaction([&] { player = accounts::TakeSeat(call, seat); });
    return player;
}

json RequestHandler::Perform(const json& request) {
    // The envelope is read through Arguments as well, so a missing "op" or "args" is refused in
    // the same words as any argument.
    const Arguments envelope(request);
    const std::string name = envelope.Text("op", 1, MaxNameBytes);
    const auto* operation = std::ranges::find(Operations, name, &Operation::Name);
    if (operation == std::end(Operations)) throw Refusal(RefusalKind::NotFound, "No operation is called " + name);

    const auto now = std::chrono::floor<std::chrono::milliseconds>(_options.Now().time_since_epoch());
    // The Call refers to "args" inside the request, so the request has to live until the operation
    // is done.
    Call call{_database, _options.Config, Arguments(envelope.Object("args")), now.count()};
    if (operation->Needs != Access::Entry) {
        // A missing or null token is looked up as an empty one, so the client is told
        // Unauthenticated, as for an unknown token, and not Invalid.
        call.Player = accounts::Authenticate(call, envelope.Has("token") ? envelope.Text("token", 0, 128) : "");
    }
    if (operation->Needs == Access::Read) return operation->Run(call);

    json result;
    _database.Transaction([&] {
        // The token was checked before the transaction began, so the player may be gone by now.
        // LockPlayer comes first to find that out, and its update makes a player's writes take
        // turns until the commit.
        if (operation->Needs == Access::Write) call.Revision = accounts::LockPlayer(call);
        result = operation->Run(call);
    });
    return result;
}

}  // namespace lf::backend
