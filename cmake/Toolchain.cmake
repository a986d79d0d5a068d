# How everything is compiled and linked.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    message(FATAL_ERROR "Configure with a preset: GCC 12 destroys temporaries of co_await expressions twice")
endif()

option(MOVRA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 calls a deprecated function of its own in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

if(MOVRA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # A report names functions and lines only through a symbolizer: the compiler's own, which reads the debugging
    # information that it writes, whatever else is on the path.
    file(REAL_PATH "${CMAKE_CXX_COMPILER}" compiler)
    get_filename_component(compiler_folder "${compiler}" DIRECTORY)
    find_program(MOVRA_SYMBOLIZER llvm-symbolizer PATHS "${compiler_folder}" NO_DEFAULT_PATH)
    if(NOT MOVRA_SYMBOLIZER)
        message(FATAL_ERROR "The sanitizer build needs llvm-symbolizer in ${compiler_folder}: install scripts/packages.txt")
    endif()
endif()

find_program(MOVRA_CCACHE ccache)
if(MOVRA_CCACHE)
    # Relative paths let every checkout on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${MOVRA_CCACHE}")
endif()

# Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# CMake would also name the header itself, by a full path that ccache takes as it stands.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
