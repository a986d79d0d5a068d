# The shaders of the 3D view, placed beside its templates.

set(shaders "${CMAKE_CURRENT_LIST_DIR}/shaders")
set(prefix /qt/qml/Movra/Platform/render/shaders)

qt_add_shaders(${target} outline_shader PREFIX ${prefix} BASE "${shaders}" FILES "${shaders}/Outline.frag")

# Qt Quick 3D compiles the rest itself, and has no way to define a name for them.
set(variants "")
file(READ "${shaders}/Surface.frag" surface)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${shaders}/Surface.frag")
foreach(variant Plain Painted Detailed)
    string(TOUPPER ${variant} name)
    set(file "${PROJECT_BINARY_DIR}/generated/shaders/Surface${variant}.frag")
    file(CONFIGURE OUTPUT "${file}" CONTENT "#define SURFACE_${name}\n${surface}" @ONLY)
    list(APPEND variants "${file}")
endforeach()
qt_add_resources(${target} surface_shaders PREFIX ${prefix} BASE "${PROJECT_BINARY_DIR}/generated/shaders" FILES ${variants})

file(GLOB materials CONFIGURE_DEPENDS "${shaders}/*")
list(FILTER materials EXCLUDE REGEX "/(Outline|Surface)\\.frag$")
qt_add_resources(${target} material_shaders PREFIX ${prefix} BASE "${shaders}" FILES ${materials})
