#pragma once

#include <string>

#include <boost/describe.hpp>

namespace lf::sign_in {

// How the sign-in bridge is set up: the asset "online/SignInBridgeSettings.json", or these defaults without it. Only
// DevBuild matters while the game runs; the rest is for building a phone's plugin.
struct SignInBridgeSettings {
    static constexpr char SettingsAssetName[] = "SignInBridgeSettings";
    static constexpr char SdkVersion[] = "1.3.3";

    static SignInBridgeSettings& Instance();
    static void SetInstance(SignInBridgeSettings settings);

    // Logs every answer, without its tokens.
    bool DevBuild = true;
    bool UseAppleLogin = false;
    bool UseFacebookLogin = false;
    bool UseGoogleLogin = false;
    std::string FacebookAppID;
    std::string FacebookClientToken;
    std::string GoogleClientID;
    std::string ReversedClientID;
    std::string GoogleServerClientID;
};
BOOST_DESCRIBE_STRUCT(SignInBridgeSettings, (),
                      (DevBuild, UseAppleLogin, UseFacebookLogin, UseGoogleLogin, FacebookAppID, FacebookClientToken,
                       GoogleClientID, ReversedClientID, GoogleServerClientID))

}  // namespace lf::sign_in
