# Compiles assets/ and the output of tools/generators/ into the programs.
file(GLOB_RECURSE authored_assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
file(GLOB generators CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/generators/make_*.py")
file(GLOB_RECURSE generator_modules CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/generators/*.py")
list(FILTER generator_modules EXCLUDE REGEX "/make_[^/]*$")

# Each generator fills a folder of its own, laid out like assets/. make_NAME.py may read the modules in NAME/ and
# those beside it.
foreach(generator IN LISTS generators)
    cmake_path(GET generator STEM name)
    string(REPLACE "make_" "" topic ${name})
    set(modules ${generator_modules})
    list(FILTER modules INCLUDE REGEX "/generators/(${topic}/.*|[^/]*)$")
    set(folder "${LANTERNFALL_GENERATED}/assets/${topic}")
    add_custom_command(OUTPUT "${folder}.stamp"
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${folder}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        COMMAND Python3::Interpreter -B "${generator}" "${folder}"
        COMMAND ${CMAKE_COMMAND} -E touch "${folder}.stamp"
        DEPENDS "${generator}" ${modules}
        COMMENT "Generating ${topic}" VERBATIM)
    list(APPEND generated_folders "${folder}")
    list(APPEND generated_stamps "${folder}.stamp")
endforeach()

# The list is an input too, so that a removed file leaves the pack.
file(CONFIGURE OUTPUT "${LANTERNFALL_GENERATED}/assets.txt" CONTENT "${authored_assets};${generators}")
add_custom_command(OUTPUT "${LANTERNFALL_GENERATED}/asset_pack.s"
    COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/build/pack_assets.py" $<TARGET_FILE:Qt6::rcc>
            "${LANTERNFALL_GENERATED}/asset_pack" "${PROJECT_SOURCE_DIR}/assets" ${generated_folders}
    DEPENDS tools/build/pack_assets.py tools/build/theme_inliner.py "${LANTERNFALL_GENERATED}/assets.txt"
            ${authored_assets} ${generated_stamps}
    COMMENT "Packing assets" VERBATIM)
add_custom_command(OUTPUT "${LANTERNFALL_GENERATED}/asset_pack.o"
    COMMAND ${CMAKE_CXX_COMPILER} -c "${LANTERNFALL_GENERATED}/asset_pack.s" -o "${LANTERNFALL_GENERATED}/asset_pack.o"
    DEPENDS "${LANTERNFALL_GENERATED}/asset_pack.s" VERBATIM)
add_library(asset_pack STATIC "${LANTERNFALL_GENERATED}/asset_pack.o")
set_target_properties(asset_pack PROPERTIES LINKER_LANGUAGE CXX)
