#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lf::backend {

// The named arguments of a request. Each reader refuses a value that is missing or unfit, and names it.
class Arguments {
public:
    explicit Arguments(const nlohmann::json& values) : _values(values) {}

    bool Has(const char* name) const;

    // Lengths are in bytes.
    std::string Text(const char* name, std::size_t shortest, std::size_t longest) const;
    std::vector<std::string> Texts(const char* name, std::size_t longest) const;
    std::int64_t Integer(const char* name, std::int64_t least, std::int64_t most) const;
    double Number(const char* name) const;
    bool Flag(const char* name) const;
    const nlohmann::json& Object(const char* name) const;
    const nlohmann::json& List(const char* name) const;

    static void CheckText(const char* name, const std::string& text, std::size_t shortest, std::size_t longest);

private:
    const nlohmann::json& Typed(const char* name, bool (nlohmann::json::*isFit)() const, const char* type) const;

    const nlohmann::json& _values;
};

}  // namespace lf::backend
