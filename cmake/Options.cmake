# Compiler and linker settings shared by every target.

option(BRINDLE_SANITIZE "Build under AddressSanitizer and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Battles must give the same result in every build: no fused multiply-add, and signed overflow wraps.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fwrapv -fno-semantic-interposition)
add_link_options(-fuse-ld=mold)

if(BRINDLE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
else()
    add_link_options(LINKER:-z,defs)
endif()

# What every executable that runs the game links.
add_library(sanitizer_defaults INTERFACE)
if(BRINDLE_SANITIZE)
    target_sources(sanitizer_defaults INTERFACE ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
endif()

# Paths are hashed relative to the checkout, so that all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
                                    CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime ${CCACHE})
endif()
