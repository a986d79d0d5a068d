set(MOVRA_COMPANY "The Movra project" CACHE STRING "The company that the about window names")
set(MOVRA_COPYRIGHT "© 2026 The Movra authors" CACHE STRING "The copyright line of the about window")
set(MOVRA_LICENCE "GNU General Public License version 3" CACHE STRING "The licence that the about window names")
set(MOVRA_SOURCE_URL "https://movra.example.org/source" CACHE STRING
    "Where the about window says that the source of this build can be had")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/ui/system/BuildSettings.h" @ONLY CONTENT [[
#pragma once

namespace movra::ui::BuildSettings {
inline constexpr auto Version = "@PROJECT_VERSION@";
inline constexpr auto Company = R"(@MOVRA_COMPANY@)";
inline constexpr auto Copyright = R"(@MOVRA_COPYRIGHT@)";
inline constexpr auto Licence = R"(@MOVRA_LICENCE@)";
inline constexpr auto SourceUrl = R"(@MOVRA_SOURCE_URL@)";
}
]])
