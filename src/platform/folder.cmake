include("${CMAKE_CURRENT_LIST_DIR}/render/shaders.cmake")

if(MOVRA_SANITIZE)
    set_source_files_properties("${CMAKE_CURRENT_LIST_DIR}/runtime/Sanitizers.cpp" PROPERTIES
        COMPILE_DEFINITIONS "MOVRA_SYMBOLIZER=\"${MOVRA_SYMBOLIZER}\"" SKIP_PRECOMPILE_HEADERS ON)
endif()
