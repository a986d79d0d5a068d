# The libraries, gathered in `movra_dependencies`. Every target sees all of them, so that one precompiled header serves all.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui DBus Network Qml Quick QuickControls2 Quick3D Multimedia ShaderTools Test)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Native REQUIRED IMPORTED_TARGET libcurl libenet libqrencode libsodium libxml-2.0 ogg opus)

# Debian's own Python, which sees Debian's Python packages.
find_program(MOVRA_PYTHON python3 HINTS /usr/bin REQUIRED)

add_library(movra_dependencies INTERFACE)
target_include_directories(movra_dependencies INTERFACE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
target_link_libraries(movra_dependencies INTERFACE
    Qt6::Core Qt6::Gui Qt6::DBus Qt6::Network Qt6::Qml Qt6::Quick Qt6::QuickControls2 Qt6::Quick3D Qt6::Multimedia
    qt6keychain nlohmann_json::nlohmann_json PkgConfig::Native embree3)
target_compile_definitions(movra_dependencies INTERFACE QT_MESSAGELOGCONTEXT GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)

set(MOVRA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <list> <map> <memory> <numbers> <optional>
    <random> <ranges> <set> <source_location> <span> <unordered_map> <unordered_set> <variant> <vector>
    <QColor> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QEasingCurve> <QFile> <QFileInfo> <QGuiApplication> <QHash>
    <QImage> <QAbstractListModel> <QObject> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow>
    <QRegularExpression> <QScopeGuard> <QSet> <QTimer> <QUrl> <QVariant> <QtQml/qqml.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# Qt Test defines the paths of the current folders, which would keep checkouts and folders from sharing compiled code.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS "")
