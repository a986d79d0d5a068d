#pragma once

#include "content/books/BookDataProvider.h"
#include "core/localization/ILocalizationDataProvider.h"

namespace movra::core {
class IDirectoryPath;
}

namespace movra::content {

/// Provides the interface texts. It keeps the first table it loaded: a change of language is a soft restart.
class LocalizedBookProvider : public core::ILocalizationDataProvider, private BookDataProvider<core::LocalizationBook>
{
public:
    LocalizedBookProvider(BookLoaderS3& loader, core::IDirectoryPath& directoryPath);

    Task<std::shared_ptr<const core::LocalizationBook>> GetLocalizedStrings(QString languageCode) override;
    Task<> ReloadBooks(QString languageCode) override { return DownloadBook(languageCode); }
    bool IsLocalDataExist(const QString& languageCode) override { return LocalDataExists(languageCode); }

private:
    QString GetRemotePath(const S3UrlData& urlData, const QString& languageCode) const override;
    QString GetLocalFolder(const QString& languageCode) const override;
    QString GetFileName(const QString& languageCode) const override { return languageCode + ".json"; }

    core::IDirectoryPath& _directoryPath;
};

} // namespace movra::content
