# What every target of ours shares: include roots, the header-only libraries and one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE "${PROJECT_SOURCE_DIR}/src" "${LANTERNFALL_GENERATED}/include")
target_link_libraries(common INTERFACE Boost::headers glm::glm nlohmann_json::nlohmann_json fmt::fmt PkgConfig::GMP)

file(CONFIGURE OUTPUT "${LANTERNFALL_GENERATED}/empty.cpp" CONTENT "")
add_library(precompiled OBJECT "${LANTERNFALL_GENERATED}/empty.cpp")
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE cmake/precompiled.h)

function(_lanternfall_target name folder)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    target_sources(${name} PRIVATE ${sources} "${LANTERNFALL_GENERATED}/empty.cpp")
    target_link_libraries(${name} PUBLIC common ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A library of every source below a folder:  lanternfall_library(name folder [PUBLIC ...] [PRIVATE ...] [EXCLUDE regex...])
function(lanternfall_library name folder)
    add_library(${name} STATIC)
    _lanternfall_target(${name} ${folder} ${ARGN})
endfunction()

# The same for a program.
function(lanternfall_program name folder)
    add_executable(${name})
    _lanternfall_target(${name} ${folder} ${ARGN})
endfunction()

# Fails the build when a folder includes one that stands above it, or rules include Qt.
add_custom_target(check_layers ALL
    COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/build/check_layers.py" "${PROJECT_SOURCE_DIR}/src"
    VERBATIM)
