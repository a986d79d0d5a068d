/*
 * Builds the paths that depend on an id, and creates the folders of the layout. An id goes through
 * RequireSafePathPart before it is added to a folder.
 */
#include "core/files/IDirectoryPath.h"

#include "core/config/AppData.h"
#include "core/log/Log.h"
#include "platform/system/Files.h"

namespace movra::core {

QString IDirectoryPath::UnitPath(const QString& courseId) const
{
    return Units() + RequireSafePathPart(courseId);
}

QString IDirectoryPath::GetLibPathById(const QString& libraryId) const
{
    // In developer mode the id is ignored, and all libraries share one folder.
    return AppData::IsDevMode ? LibrariesPath() : LibrariesPath() + RequireSafePathPart(libraryId);
}

void IDirectoryPath::CheckDirectories() const
{
    for (const QString& folder :
         {Data(), Units(), UnitData(), UnitDataLang(), Previews(), PopupPreviews(), VideoPreviews(), Tools(),
          PDFCreatorDependencies(), Books(), LibrariesPath(), CachedCatalogs(), SlidesFolder(), Interface(),
          LegalDocs(), PrivacyPolicy(), TermsOfUse()}) {
        // The try block is inside the loop, so a folder that can't be created is logged and the
        // rest are still attempted.
        try {
            CreateFolder(folder);
        } catch (const Error& error) {
            Log::PrintWarning("error creating directory: " + folder + " \nerror: " + error.what());
        }
    }
}

} // namespace movra::core
