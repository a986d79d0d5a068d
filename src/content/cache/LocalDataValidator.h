#pragma once

#include "core/localization/Locale.h"
#include "core/packed/PackedData.h"

namespace movra::core {
class ILocalizationDataProvider;
}

namespace movra::content {

class IContentLibraryProvider;
class ICourseListProvider;

/// Puts the packed content on the device, and knows which languages can be used without a network.
class LocalDataValidator : public core::PackedData
{
public:
    LocalDataValidator(core::IDirectoryPath& directoryPath, IDevice& device, IContentLibraryProvider& libraries,
                       ICourseListProvider& courseList, core::ILocalizationDataProvider& interfaceTexts);

    /// Offline, only when the language's libraries, course list and interface texts are all on the device.
    bool CanBeLanguageChanged(const core::Locale& locale) const;

private:
    IContentLibraryProvider& _libraries;
    ICourseListProvider& _courseList;
    core::ILocalizationDataProvider& _interfaceTexts;
};

} // namespace movra::content
