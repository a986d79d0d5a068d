#include "app/installers/Installers.h"

#include "app/installers/PackedOnlyContent.h"
#include "core/developer/PerformanceMonitoring.h"
#include "core/files/DirectoryPath.h"
#include "core/localization/LocalizationSettings.h"
#include "core/packed/PackedData.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/settings/LocalSettings.h"
#include "core/sound/SoundSystemBase.h"
#include "platform/runtime/Context.h"

namespace movra::app {

void GlobalServicesInstaller::InstallBindings(Context& context)
{
    context.Bind<core::DirectoryPath>().Also<core::IDirectoryPath>().Eager();
    context.Bind<core::PerformanceMonitoring>().Initialized();
    context.Bind<core::ISoundSystem, core::SoundSystemBase>();
    context.Bind<core::ILocalizationSettings, core::LocalizationSettings>();
    context.Bind<core::ILocalSettings, core::LocalSettings>();
    context.Bind<core::DynamicResolutionSettings>();

    context.Bind<core::PackedData>();
    context.Bind<core::ILocalizationDataProvider, PackedOnlyContent>().Also<core::IRemoteConfigProvider>();
}

} // namespace movra::app
