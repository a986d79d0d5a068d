# moc spends seconds on Qt's and the standard library's headers for every header of ours, and needs next to nothing from
# them. It is run without their folders, and with a prelude that holds the little it does need.

find_file(MOVRA_QML_MACROS qqmlintegration.h REQUIRED NO_DEFAULT_PATH PATHS ${Qt6QmlIntegration_INCLUDE_DIRS})
file(READ "${MOVRA_QML_MACROS}" qml_macros)
file(WRITE "${PROJECT_BINARY_DIR}/moc/prelude.in" "${qml_macros}"
    "Q_DECLARE_INTERFACE(QQmlParserStatus, \"org.qt-project.Qt.QQmlParserStatus\")\n")
configure_file("${PROJECT_BINARY_DIR}/moc/prelude.in" "${PROJECT_BINARY_DIR}/moc/prelude.h" COPYONLY)

get_target_property(MOVRA_MOC Qt6::moc LOCATION)
configure_file("${CMAKE_CURRENT_LIST_DIR}/moc.in" "${PROJECT_BINARY_DIR}/moc/moc" @ONLY)

set(CMAKE_AUTOMOC_EXECUTABLE "${PROJECT_BINARY_DIR}/moc/moc")
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES OFF)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
