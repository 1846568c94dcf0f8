set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers -Werror)
add_compile_options(-pthread -fno-math-errno -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these wrongly: inside the standard library once it inlines, and for a dynamic_cast of &reference.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-nonnull-compare)
endif()
# mold 1.10 can start the read-only-after-relocation range in the gap before the writable segment, and such a program
# does not load ("cannot apply additional memory protection"). Page-aligned segments leave it no gap to fall in.
add_link_options(-pthread -fuse-ld=mold LINKER:--as-needed LINKER:-z,separate-loadable-segments)

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Relative paths let checkouts share one cache. The type and the sloppiness let them share the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_COMPILERTYPE=gcc
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
