#pragma once

#include "platform/world/Material.h"

namespace movra::study {

/// The packed record "Manual assembly config".
struct ManualAssemblyConfig
{
    /// A record that is missing or cannot be read names no shader.
    static ManualAssemblyConfig Load();

    /// How ghosts are drawn; without it there are none.
    std::optional<Material::Shading> socketShader;
};

} // namespace movra::study
