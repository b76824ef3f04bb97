#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// A mistake in how a program was called.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A program's arguments: "--name VALUE" or "--name=VALUE" options, "--name" flags, and the operands between them.
class CommandLine {
public:
    // An option that is in neither list, or lacks its value, is a UsageError.
    CommandLine(std::span<const std::string> arguments, std::initializer_list<std::string_view> options,
                std::initializer_list<std::string_view> flags = {});

    bool Has(const std::string& name) const { return _given.contains(name); }
    std::optional<std::string> Value(const std::string& name) const;
    const std::vector<std::string>& Operands() const { return _operands; }

private:
    std::map<std::string, std::string> _given;
    std::vector<std::string> _operands;
};

}  // namespace lf
