# The kinds of target. Sources are found by their place, so a new file needs no entry anywhere.

set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# A library that holds nothing but a precompiled header for other targets to reuse.
function(movra_add_precompiled_header target)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/empty.cpp" CONTENT "")
    add_library(${target} OBJECT "${PROJECT_BINARY_DIR}/generated/empty.cpp")
    target_link_libraries(${target} PRIVATE movra_dependencies)
    target_precompile_headers(${target} PRIVATE ${MOVRA_COMMON_HEADERS} ${ARGN})

    # The compiled header holds this checkout's path. So it is not cached itself, and the code that uses it is cached
    # under what went into it.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT "CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum"
        CONTENT "${MOVRA_COMMON_HEADERS} ${ARGN} ${Qt6_VERSION} ${GTest_VERSION} ${nlohmann_json_VERSION}")
endfunction()

movra_add_precompiled_header(movra_headers)

# src/<folder> as the library movra_<folder> and the QML module Movra.<Folder>. A file <program>.main.cpp becomes a
# program, and a folder.cmake may add to the library.
function(movra_add_folder folder)
    set(root "${PROJECT_SOURCE_DIR}/src/${folder}")
    set(target movra_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/*.cpp" "${root}/*.h")
    file(GLOB_RECURSE templates CONFIGURE_DEPENDS "${root}/*.qml")
    file(GLOB extension CONFIGURE_DEPENDS "${root}/folder.cmake")
    set(mains ${sources})
    list(FILTER mains INCLUDE REGEX "\\.main\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "\\.main\\.cpp$")

    get_property(earlier GLOBAL PROPERTY MOVRA_LIBRARIES)
    if(sources OR templates)
        add_library(${target} STATIC ${sources})
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        target_link_libraries(${target} PUBLIC movra_dependencies)
        target_precompile_headers(${target} REUSE_FROM movra_headers)
        add_dependencies(${target} movra_texts)
        _movra_add_qml_module(${target} ${folder} "${sources}" "${templates}")
        list(APPEND earlier ${target})
        set_property(GLOBAL PROPERTY MOVRA_LIBRARIES ${earlier})
    endif()
    set_property(GLOBAL PROPERTY MOVRA_LIBRARIES_UP_TO_${folder} ${earlier})

    if(extension)
        include("${extension}")
    endif()
    foreach(main IN LISTS mains)
        get_filename_component(program "${main}" NAME_WE)
        movra_add_program(${program} ${folder} "${main}")
    endforeach()
endfunction()

function(_movra_add_qml_module target folder sources templates)
    string(SUBSTRING ${folder} 0 1 initial)
    string(SUBSTRING ${folder} 1 -1 rest)
    string(TOUPPER ${initial} initial)

    foreach(template IN LISTS templates)
        file(RELATIVE_PATH alias "${PROJECT_SOURCE_DIR}/src/${folder}" "${template}")
        set_source_files_properties("${template}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
        file(STRINGS "${template}" singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties("${template}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The templates are compiled with the program, so that none is compiled while a user waits for a scene. Byte code
    # only, so that they run as they would when compiled at run time.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI Movra.${initial}${rest} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        NO_PLUGIN NO_LINT NO_IMPORT_SCAN QML_FILES ${templates})

    # The generated registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE features)
    list(REMOVE_DUPLICATES features)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp"
        PROPERTIES INCLUDE_DIRECTORIES "${features}")
endfunction()

# Links `folder` and every folder before it. Whole archives, because QML types register themselves and nothing refers to them.
function(movra_link_folders target folder)
    get_property(libraries GLOBAL PROPERTY MOVRA_LIBRARIES_UP_TO_${folder})
    list(JOIN libraries "," libraries)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${libraries}>")
    add_dependencies(${target} movra_assets)
endfunction()

# movra_add_program(<name> <last folder it uses> <sources>...)
function(movra_add_program name folder)
    add_executable(${name} ${ARGN})
    movra_link_folders(${name} ${folder})
    target_precompile_headers(${name} REUSE_FROM movra_headers)
endfunction()
