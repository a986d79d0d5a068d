/*
 * Loads the interface texts of a language from Translated/Interface in the bucket into the
 * device's interface folder and hands them out read-only.
 */
#include "content/books/LocalizedBookProvider.h"

#include "core/files/IDirectoryPath.h"

namespace movra::content {

LocalizedBookProvider::LocalizedBookProvider(BookLoaderS3& loader, core::IDirectoryPath& directoryPath)
    : BookDataProvider(loader), _directoryPath(directoryPath)
{}

Task<std::shared_ptr<const core::LocalizationBook>> LocalizedBookProvider::GetLocalizedStrings(QString languageCode)
{
    // Awaited rather than returned as a task, because the result gains a const on the way.
    co_return co_await Load(languageCode);
}

QString LocalizedBookProvider::GetRemotePath(const S3UrlData& urlData, const QString& languageCode) const
{
    return urlData.MovraBooks + "Translated/Interface/" + GetFileName(languageCode);
}

QString LocalizedBookProvider::GetLocalFolder(const QString&) const
{
    return _directoryPath.Interface();
}

} // namespace movra::content
