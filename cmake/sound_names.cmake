# Writes "sound_names.h" while configuring, so that it exists before anything is compiled, and again when the clips change.
set(script "${PROJECT_SOURCE_DIR}/tools/build/sound_names.py")
set(recipes "${PROJECT_SOURCE_DIR}/tools/generators/sounds")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${script}" "${recipes}/effects.py" "${recipes}/music.py")
execute_process(COMMAND "${Python3_EXECUTABLE}" -B "${script}" "${LANTERNFALL_GENERATED}/include/sound_names.h"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
