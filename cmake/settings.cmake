# What can be chosen when the game is built. Code reads these from "build_settings.h".
option(LANTERNFALL_DEV "Include the developer console and the full log" OFF)
option(LANTERNFALL_SANITIZE "Build under ASan and UBSan" OFF)
option(CAN_USING_GUEST "Offer guest play on the title screen" OFF)
set(LANTERNFALL_SAVE_PASSWORD "wick-and-ember/lanternfall:local-save-file#01" CACHE STRING "Password of the local save files")

set(LANTERNFALL_GENERATED "${CMAKE_BINARY_DIR}/generated")
configure_file(cmake/build_settings.h.in "${LANTERNFALL_GENERATED}/include/build_settings.h" @ONLY ESCAPE_QUOTES)
