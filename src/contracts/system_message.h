#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// The look of a system message.
enum class ESystemMessageType {
    None = 0,
    DefaultNormal = 1,
    DefaultImportant = 2,
    ErrorNormal = 3,
    ErrorImportant = 4
};
BOOST_DESCRIBE_ENUM(ESystemMessageType, None, DefaultNormal, DefaultImportant, ErrorNormal, ErrorImportant)

// The rows of the system message table that several screens show.
namespace system_messages {
inline constexpr int NotEnoughItems = 6;
inline constexpr int MaxLevel = 38;
}  // namespace system_messages

// Asks for a row of the system message table to be shown over the game.
struct OnRequestShowMessage {
    int SystemMessageKey = 0;
};

}  // namespace lf
