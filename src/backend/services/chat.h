#pragma once

#include "backend/api/call.h"

// Text channels. A channel numbers its messages, and a client polls for those after the last it has seen. A message is
// {number, playerId, sender, text, language, age}. Times travel as ages in milliseconds, so that a device's wrong
// clock does no harm.
namespace lf::backend::chat {

nlohmann::json Join(Call& call);     // {channel} -> {lastNumber}
nlohmann::json Send(Call& call);     // {channel, text, language}
nlohmann::json Poll(Call& call);     // {channel, after} -> [message], oldest first
nlohmann::json History(Call& call);  // {channel, limit, upTo?, maxAge?, minAge?} -> the latest, oldest first
nlohmann::json Delete(Call& call);   // {channel, number}; one's own messages only

}  // namespace lf::backend::chat
