#pragma once

#include <string>

namespace lf {

// Plugs the online services into this run: the backend, the save store's cloud and the sign-in sheet.
//
// Without a server URL the backend runs inside the game, on "backend.sqlite" in the data folder and with the settings
// of "backend_settings.json" there, if there is one. Throws for a URL or a settings file that cannot be used.
void ConnectOnlineServices(const std::string& serverUrl);

}  // namespace lf
