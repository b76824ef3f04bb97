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
