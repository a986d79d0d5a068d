set(MOVRA_COMPANY "The Movra project" CACHE STRING "The company that the about window names")
set(MOVRA_COPYRIGHT "© 2026 The Movra authors" CACHE STRING "The copyright line of the about window")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/ui/system/BuildSettings.h" @ONLY CONTENT [[
#pragma once

namespace movra::ui::BuildSettings {
inline constexpr auto Version = "@PROJECT_VERSION@";
inline constexpr auto Company = R"(@MOVRA_COMPANY@)";
inline constexpr auto Copyright = R"(@MOVRA_COPYRIGHT@)";
}
]])
