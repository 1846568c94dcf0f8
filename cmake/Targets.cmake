# One precompiled header serves every target. It holds none of our own headers, so it is built once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(qel_precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(qel_precompiled PRIVATE qel_basics)
target_precompile_headers(qel_precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <utility> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives a target every source file below a folder.
function(qel_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC qel_basics)
    target_precompile_headers(${target} REUSE_FROM qel_precompiled)
endfunction()

# Lets a target, and those that link to it, include "<name>/..." from src/<name> and from nowhere else in src/.
# This is why an include that points up through the layers does not compile.
function(qel_expose target name)
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})
endfunction()

function(qel_layer name)
    add_library(qel_${name} STATIC)
    qel_sources(qel_${name} ${PROJECT_SOURCE_DIR}/src/${name})
    qel_expose(qel_${name} ${name})
endfunction()
