/*
 * Works out where a course's documents lie in the bucket and on the device, and passes requests on
 * to BookDataProvider. The template builds the remote path and the file name; a concrete provider
 * adds its remote and local folders and the method that loads its record. Developer mode and the
 * selected language are read anew for each path, so the same course id leads to another document
 * once either changes.
 */
#pragma once

#include "content/books/BookDataProvider.h"
#include "content/books/ICourseDataProviders.h"
#include "core/config/AppData.h"
#include "core/files/IDirectoryPath.h"
#include "core/localization/ILocalizationSettings.h"

namespace movra::content {

/// A document that a course has in each language, and once more, untranslated, for developer mode.
template <class Interface, class T> class CourseBookProvider : public Interface, protected BookDataProvider<T>
{
public:
    CourseBookProvider(BookLoaderS3& loader, core::IDirectoryPath& directoryPath,
                       core::ILocalizationSettings& localizationSettings)
        : BookDataProvider<T>(loader), _directoryPath(directoryPath), _localizationSettings(localizationSettings)
    {}

    Task<bool> IsLocalDataUpToDate(QString courseId) override { return this->IsUpToDate(courseId); }
    Task<> Download(QString courseId) override { return this->DownloadBook(courseId); }
    bool IsLocalDataExist(const QString& courseId) override { return this->LocalDataExists(courseId); }

protected:
    // Without slashes at either end, as GetRemotePath adds them.
    virtual QString RemoteFolder() const = 0;

    // For a course "heart" in "en" the structure lies at
    // Translated/ObjectsStructureCourses/heart/en.json, or at ObjectsStructureCourses/heart.json
    // in developer mode. The prefix is empty when BookDataProvider asks, and the loader puts it in
    // front later.
    QString GetRemotePath(const S3UrlData& urlData, const QString& courseId) const override
    {
        const QString folder =
            core::AppData::IsDevMode ? RemoteFolder() : "Translated/" + RemoteFolder() + '/' + courseId;
        return urlData.MovraBooks + folder + '/' + GetFileName(courseId);
    }

    QString GetFileName(const QString& courseId) const override
    {
        // The language code becomes part of a path too, and BookDataProvider checks just the
        // course id, so it is checked here.
        return RequireSafePathPart(core::AppData::IsDevMode ? courseId : _localizationSettings.SelectedLocaleCode())
               + ".json";
    }

    core::IDirectoryPath& _directoryPath;
    core::ILocalizationSettings& _localizationSettings;
};

/// Provides the parts of a course's model.
class ObjectStructureBookProvider : public CourseBookProvider<IObjectStructureDataProvider, ObjectStructureData>
{
public:
    using CourseBookProvider::CourseBookProvider;

    Task<std::shared_ptr<ObjectStructureData>> GetObjectStructureData(QString courseId) override;

private:
    QString RemoteFolder() const override { return "ObjectsStructureCourses"; }
    QString GetLocalFolder(const QString& courseId) const override { return _directoryPath.ObjectConfigPath(courseId); }
};

/// Provides the steps and questions of a course.
class InteractiveAnimationsBookProvider
    : public CourseBookProvider<IInteractiveAnimationsDataProvider, InteractiveAnimationsData>
{
public:
    using CourseBookProvider::CourseBookProvider;

    Task<std::shared_ptr<InteractiveAnimationsData>> GetInteractiveAnimationsData(QString courseId) override;

private:
    QString RemoteFolder() const override { return "InteractiveAnimationsCourses"; }
    QString GetLocalFolder(const QString& courseId) const override
    {
        return _directoryPath.AnimationsConfigPath(courseId);
    }
};

} // namespace movra::content
