/*
 * Declares a provider that serves the whole course list and single courses from it, choosing the
 * document by the selected language or by developer mode.
 */
#pragma once

#include "content/books/BookDataProvider.h"
#include "content/books/ICourseListProvider.h"

namespace movra::core {
class IDirectoryPath;
class ILocalizationSettings;
} // namespace movra::core

namespace movra::content {

/// Provides the course list: one document for each language, and an untranslated one for developer mode.
class CoursesListProvider : public ICourseListProvider, private BookDataProvider<CoursesList>
{
public:
    CoursesListProvider(BookLoaderS3& loader, core::IDirectoryPath& directoryPath,
                        core::ILocalizationSettings& localizationSettings);

    Task<CourseTable> GetCourses() override;
    Task<core::CoursePtr> GetCourseById(QString id) override;
    Task<> UpdateCourses() override;
    // In developer mode the code does not choose the file, but it still has to be fit for a path.
    bool DoesCourseListExistsLocally(const QString& languageCode) override { return LocalDataExists(languageCode); }
    void ClearLocalCachedCoursesList() override;

private:
    QString GetRemotePath(const S3UrlData& urlData, const QString& languageCode) const override;
    QString GetLocalFolder(const QString& languageCode) const override;
    QString GetFileName(const QString& languageCode) const override;

    core::IDirectoryPath& _directoryPath;
    core::ILocalizationSettings& _localizationSettings;
    // Empty until GetCourses first succeeds; a later failure leaves the previous table here.
    std::optional<CourseTable> _coursesList;
};

} // namespace movra::content
