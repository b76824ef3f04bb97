# What can be chosen when the game is built. Code reads these from "build_settings.h".
option(LANTERNFALL_DEV "Include the developer console and the full log" OFF)
option(LANTERNFALL_SANITIZE "Build under ASan and UBSan" OFF)
option(CAN_USING_GUEST "Offer guest play on the title screen" OFF)
set(LANTERNFALL_SAVE_PASSWORD "wick-and-ember/lanternfall:local-save-file#01" CACHE STRING "Password of the local save files")

set(LANTERNFALL_PRIVACY_URL "https://lanternfall.example/privacy" CACHE STRING "The privacy policy")
set(LANTERNFALL_TERMS_URL "https://lanternfall.example/terms" CACHE STRING "The terms of service")
set(LANTERNFALL_SUPPORT_URL "https://lanternfall.example/support" CACHE STRING "The support page")
set(LANTERNFALL_DRAW_RATES_URL "https://lanternfall.example/support/draw-rates" CACHE STRING "The published odds")
set(LANTERNFALL_COMMUNITY_URL "https://lanternfall.example/community" CACHE STRING "The community page")

set(LANTERNFALL_GENERATED "${CMAKE_BINARY_DIR}/generated")
configure_file(cmake/build_settings.h.in "${LANTERNFALL_GENERATED}/include/build_settings.h" @ONLY ESCAPE_QUOTES)

set(LANTERNFALL_ATTRIBUTION_KEY "LocalAttributionKey001" CACHE STRING "Developer key at the attribution service; empty turns it off")
set(LANTERNFALL_LOUNGE_ID "portal_game_4developer" CACHE STRING "The community lounge's identifier")
set(LANTERNFALL_PORTAL_CLIENT_ID "" CACHE STRING "Client id at the lounge's portal")
set(LANTERNFALL_PORTAL_CLIENT_SECRET "" CACHE STRING "Client secret at the lounge's portal")
configure_file(cmake/service_settings.h.in "${LANTERNFALL_GENERATED}/include/service_settings.h" @ONLY ESCAPE_QUOTES)
