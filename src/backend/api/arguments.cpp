/*
 * Checks a request's arguments as they are taken out of the JSON. The readers go through Typed,
 * which refuses a missing or wrongly typed value, and then add their own limits on length, range
 * or content. CheckText covers single texts and CheckTexts covers whatever is nested in an object
 * or a list. A failed check leaves by a thrown Refusal, so a reader that returns has a fit value.
 */
#include "backend/api/arguments.h"

#include <limits>

#include <fmt/format.h>

#include "backend/api/refusal.h"

namespace lf::backend {
namespace {

using nlohmann::json;

[[noreturn]] void RefuseArgument(std::string_view name, const std::string& expected) {
    throw Refusal(RefusalKind::Invalid, fmt::format("'{}' must be {}", name, expected));
}

// SQLite hands these two back as U+FFFD, so a text that holds them could not be returned as it was stored.
bool HoldsNoncharacter(std::string_view text) { return text.contains("\xEF\xBF\xBE") || text.contains("\xEF\xBF\xBF"); }

// Walks the value depth first and extends the path on the way: a bad second element of the list
// "a" in the argument "items" is reported as "items.a[1]". A bad member name is reported under its
// parent's path.
void CheckTexts(const std::string& path, const json& value) {
    if (value.is_string()) {
        if (HoldsNoncharacter(value.get_ref<const std::string&>())) RefuseArgument(path, "free of U+FFFE and U+FFFF");
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (HoldsNoncharacter(key)) RefuseArgument(path, "free of U+FFFE and U+FFFF in its names");
            CheckTexts(path + "." + key, member);
        }
    } else if (value.is_array()) {
        for (std::size_t index = 0; index < value.size(); ++index) {
            CheckTexts(fmt::format("{}[{}]", path, index), value[index]);
        }
    }
}

}  // namespace

// A member that is present but null counts as absent. Flag therefore reads null as false, while
// the other readers refuse it for its type.
bool Arguments::Has(const char* name) const {
    const auto found = _values.find(name);
    return found != _values.end() && !found->is_null();
}

// The reference points into the request's own JSON, so it is valid only as long as that JSON is.
const json& Arguments::Typed(const char* name, bool (json::*isFit)() const, const char* type) const {
    const auto found = _values.find(name);
    if (found == _values.end() || !((*found).*isFit)()) RefuseArgument(name, type);
    return *found;
}

void Arguments::CheckText(const char* name, const std::string& text, std::size_t shortest, std::size_t longest) {
    if (text.size() < shortest || text.size() > longest) {
        RefuseArgument(name, fmt::format("{} to {} bytes long", shortest, longest));
    }
    // PostgreSQL would cut the text there.
    if (text.contains('\0')) RefuseArgument(name, "free of NUL characters");
    if (HoldsNoncharacter(text)) RefuseArgument(name, "free of U+FFFE and U+FFFF");
    // Both databases drop a byte order mark at the start of a text.
    if (text.starts_with("\xEF\xBB\xBF")) RefuseArgument(name, "a text that does not begin with U+FEFF");
}

std::string Arguments::Text(const char* name, std::size_t shortest, std::size_t longest) const {
    std::string text = Typed(name, &json::is_string, "a text");
    CheckText(name, text, shortest, longest);
    return text;
}

std::vector<std::string> Arguments::Texts(const char* name, std::size_t longest) const {
    std::vector<std::string> texts;
    for (const json& value : List(name)) {
        if (!value.is_string()) RefuseArgument(name, "a list of texts");
        // emplace_back returns the new string, which is then checked in place. The minimum of 1
        // refuses empty elements.
        CheckText(name, texts.emplace_back(value), 1, longest);
    }
    return texts;
}

// Only whole literals pass: 5 does, 5.0 does not. 9223372036854775808 is held as an unsigned
// number and is refused before the conversion, which would make it -9223372036854775808.
std::int64_t Arguments::Integer(const char* name, std::int64_t least, std::int64_t most) const {
    const json& found = Typed(name, &json::is_number_integer, "a whole number");
    const auto refuse = [&] { RefuseArgument(name, fmt::format("from {} to {}", least, most)); };
    // Above the range of a signed 64-bit number, the value would turn negative.
    if (found.is_number_unsigned() && found.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        refuse();
    }
    const auto value = found.get<std::int64_t>();
    if (value < least || value > most) refuse();
    return value;
}

double Arguments::Number(const char* name) const { return Typed(name, &json::is_number, "a number"); }

// Missing or null gives false, but a present value of another type, such as 1 or "true", is
// refused.
bool Arguments::Flag(const char* name) const {
    return Has(name) && Typed(name, &json::is_boolean, "true or false").get<bool>();
}

const json& Arguments::Object(const char* name) const {
    const json& found = Typed(name, &json::is_object, "an object");
    CheckTexts(name, found);
    return found;
}

const json& Arguments::List(const char* name) const {
    const json& found = Typed(name, &json::is_array, "a list");
    CheckTexts(name, found);
    return found;
}

}  // namespace lf::backend
