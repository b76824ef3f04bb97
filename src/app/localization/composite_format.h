#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lf {

// Fills the placeholders of a text pattern. A placeholder is {index}, optionally with ",width" (padded on the left,
// or on the right when negative) and ":format" (ignored, as the arguments are text already); {{ and }} are braces.
// Gives nothing for a malformed pattern or an index without an argument.
std::optional<std::string> CompositeFormat(std::string_view pattern, std::span<const std::string> arguments);

}  // namespace lf
