#include "backend/api/arguments.h"

#include <fmt/format.h>

#include "backend/api/refusal.h"

namespace lf::backend {
namespace {

using nlohmann::json;

[[noreturn]] void RefuseArgument(const char* name, const std::string& expected) {
    throw Refusal(RefusalKind::Invalid, fmt::format("'{}' must be {}", name, expected));
}

}  // namespace

bool Arguments::Has(const char* name) const {
    const auto found = _values.find(name);
    return found != _values.end() && !found->is_null();
}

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
        CheckText(name, texts.emplace_back(value), 1, longest);
    }
    return texts;
}

std::int64_t Arguments::Integer(const char* name, std::int64_t least, std::int64_t most) const {
    const std::int64_t value = Typed(name, &json::is_number_integer, "a whole number");
    if (value < least || value > most) RefuseArgument(name, fmt::format("from {} to {}", least, most));
    return value;
}

double Arguments::Number(const char* name) const { return Typed(name, &json::is_number, "a number"); }

bool Arguments::Flag(const char* name) const {
    return Has(name) && Typed(name, &json::is_boolean, "true or false").get<bool>();
}

const json& Arguments::Object(const char* name) const { return Typed(name, &json::is_object, "an object"); }

const json& Arguments::List(const char* name) const { return Typed(name, &json::is_array, "a list"); }

}  // namespace lf::backend
