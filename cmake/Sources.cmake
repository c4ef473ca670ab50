# Sets `result` to every source file in and below `folder`, which is relative to the calling list file.
function(find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the calling folder a part of libgame.so; the arguments are the system libraries that it uses.
# The parts are object libraries, because a static archive would drop the classes that register themselves.
function(add_client_folder)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    find_sources(sources .)
    add_library(game_${name} OBJECT ${sources})
    target_link_libraries(game_${name} PRIVATE client_headers engine ${ARGN})
    target_link_libraries(game PRIVATE game_${name})
endfunction()
