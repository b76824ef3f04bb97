#pragma once

#include <string>

namespace lf {

// The backend tells namesakes apart by a "#1234" after the nickname, which is not for showing.
inline std::string NickNameOf(const std::string& playerName) { return playerName.substr(0, playerName.find('#')); }

}  // namespace lf
