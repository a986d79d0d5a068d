# The packed read-only files, gathered in share/movra beside bin: assets/, fonts from their packages, the interface texts.

set(MOVRA_SHARE_DIR "${PROJECT_BINARY_DIR}/share/movra")

add_custom_target(movra_assets)

# Packs one file, which is copied again when it changes.
function(movra_add_asset source destination)
    configure_file("${source}" "${MOVRA_SHARE_DIR}/${destination}" COPYONLY)
endfunction()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_SOURCE_DIR}/assets/*")
foreach(asset IN LISTS assets)
    movra_add_asset("${PROJECT_SOURCE_DIR}/assets/${asset}" "${asset}")
endforeach()

foreach(font
        opentype/inter/Inter-Regular.otf opentype/inter/Inter-Italic.otf opentype/inter/Inter-Medium.otf
        opentype/inter/Inter-SemiBold.otf opentype/inter/Inter-Bold.otf
        truetype/noto/NotoSansArabic-Regular.ttf truetype/noto/NotoSansArabic-Bold.ttf
        truetype/noto/NotoSansHebrew-Regular.ttf
        truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
    get_filename_component(name "${font}" NAME)
    movra_add_asset("/usr/share/fonts/${font}" "fonts/${name}")
endforeach()

file(GLOB_RECURSE text_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/src/texts.json")
list(TRANSFORM text_files REPLACE "(.*)texts.json" "${PROJECT_BINARY_DIR}/generated/\\1TextIds.h" OUTPUT_VARIABLE text_headers)
list(TRANSFORM text_files PREPEND "${PROJECT_SOURCE_DIR}/src/")
add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/generated/texts.stamp"
    BYPRODUCTS ${text_headers}
    COMMAND "${MOVRA_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/texts/build_texts.py"
            "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated" "${MOVRA_SHARE_DIR}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/generated/texts.stamp"
    DEPENDS "${PROJECT_SOURCE_DIR}/tools/texts/build_texts.py" ${text_files}
    COMMENT "Building the interface texts")
add_custom_target(movra_texts DEPENDS "${PROJECT_BINARY_DIR}/generated/texts.stamp")
add_dependencies(movra_assets movra_texts)
