/*
 * Turns the shader name in a packed record into a shading. An unknown name, or a record that
 * raises an Error, gives an empty config, so parts can still be dragged, though without ghosts.
 */
#include "study/sockets/ManualAssemblyConfig.h"

#include "core/brand/BrandRecord.h"
#include "core/log/Log.h"

#include <map>

namespace movra::study {

ManualAssemblyConfig ManualAssemblyConfig::Load()
{
    using enum Material::Shading;
    static const std::map<QString, Material::Shading> shaders{{"Ghost", Ghost}, {"Lit", Lit}, {"Unlit", Unlit}};
    try {
        const auto shader =
            shaders.find(Field<QString>(core::LoadBrandRecord("Manual assembly config"), "socketShader"));
        if (shader != shaders.end())
            return {shader->second};
    } catch (const Error& error) {
        core::Log::PrintWarning(error.Message());
    }
    return {};
}

} // namespace movra::study
