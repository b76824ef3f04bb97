if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 destroys temporaries inside co_await twice. Use clang 19 or g++ 13.")
endif()

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# Prices and stats depend on exact 32-bit float steps: no fused operations, and never fast-math.
add_compile_options(-ffp-contract=off -fPIC -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    add_link_options(-fuse-ld=lld)
endif()

if(LANTERNFALL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# A compiler cache, where one is installed, makes rebuilds of other checkouts cheap. Every file includes the precompiled
# header, and without this sloppiness the cache refuses each of them.
find_program(LANTERNFALL_CCACHE ccache)
if(LANTERNFALL_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${LANTERNFALL_CCACHE}")
endif()
