include("${CMAKE_CURRENT_LIST_DIR}/render/shaders.cmake")
