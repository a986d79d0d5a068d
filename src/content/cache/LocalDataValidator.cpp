#include "content/cache/LocalDataValidator.h"

#include "content/books/ICourseListProvider.h"
#include "content/libraries/IContentLibraryProvider.h"
#include "core/config/AppData.h"
#include "core/localization/ILocalizationDataProvider.h"

namespace movra::content {

LocalDataValidator::LocalDataValidator(core::IDirectoryPath& directoryPath, IDevice& device,
                                       IContentLibraryProvider& libraries, ICourseListProvider& courseList,
                                       core::ILocalizationDataProvider& interfaceTexts)
    : PackedData(directoryPath, device), _libraries(libraries), _courseList(courseList), _interfaceTexts(interfaceTexts)
{}

bool LocalDataValidator::CanBeLanguageChanged(const core::Locale& locale) const
{
    const QString& code = locale.Identifier;
    return core::AppData::IsInternetAvailable
           || (_libraries.AreLocalLibrariesExists(code) && _courseList.DoesCourseListExistsLocally(code)
               && _interfaceTexts.IsLocalDataExist(code));
}

} // namespace movra::content
