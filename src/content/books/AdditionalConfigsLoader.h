#pragma once

#include "content/books/BookDataProvider.h"
#include "content/books/ICourseDataProviders.h"

namespace movra::core {
class IDirectoryPath;
}

namespace movra::content {

/// Provides the optional scene configuration of a course, which is the same in every language.
class AdditionalConfigsLoader : public IAdditionalConfigProvider, private BookDataProvider<AdditionalSceneConfig>
{
public:
    AdditionalConfigsLoader(BookLoaderS3& loader, core::IDirectoryPath& directoryPath);

    Task<std::shared_ptr<AdditionalSceneConfig>> GetAdditionalSceneData(QString courseId) override;
    /// True when the store cannot be asked.
    Task<bool> IsLocalDataUpToDate(QString courseId) override;
    Task<> Download(QString courseId) override;
    bool IsLocalDataExist(const QString& courseId) override { return LocalDataExists(courseId); }

private:
    QString GetRemotePath(const S3UrlData& urlData, const QString& courseId) const override;
    QString GetLocalFolder(const QString& courseId) const override;
    QString GetFileName(const QString& courseId) const override;

    core::IDirectoryPath& _directoryPath;
};

} // namespace movra::content
