/*
 * Loads the course list through BookDataProvider and keeps the table built from it for lookups by
 * id. GetCourses fills that table, and GetCourseById calls it when there is none yet.
 * UpdateCourses renews just the underlying record, so lookups see the new list after the next
 * GetCourses.
 */
#include "content/books/CoursesListProvider.h"

#include "core/config/AppData.h"
#include "core/files/IDirectoryPath.h"
#include "core/localization/ILocalizationSettings.h"
#include "core/log/Log.h"

namespace movra::content {

CoursesListProvider::CoursesListProvider(BookLoaderS3& loader, core::IDirectoryPath& directoryPath,
                                         core::ILocalizationSettings& localizationSettings)
    : BookDataProvider(loader), _directoryPath(directoryPath), _localizationSettings(localizationSettings)
{}

Task<CourseTable> CoursesListProvider::GetCourses()
{
    try {
        const std::shared_ptr<CoursesList> list = co_await Load(_localizationSettings.SelectedLocaleCode());
        list->CreateDictionaries();
        _coursesList = list->courseById;
        co_return *_coursesList;
    } catch (const Error& error) {
        // A table from an earlier success stays in place, so GetCourseById can still answer
        // although the caller gets an empty one here.
        core::Log::Print("Could not download course list: " + error.Message());
        co_return CourseTable();
    }
}

Task<core::CoursePtr> CoursesListProvider::GetCourseById(QString id)
{
    if (!_coursesList)
        co_await GetCourses();
    // GetCourses reports no failure, so a list that could not be loaded ends here as well.
    if (!_coursesList || !_coursesList->Contains(id))
        throw Error("Course with ID = " + id + " is not found!");
    co_return _coursesList->Find(id);
}

Task<> CoursesListProvider::UpdateCourses()
{
    return Update(_localizationSettings.SelectedLocaleCode());
}

void CoursesListProvider::ClearLocalCachedCoursesList()
{
    ClearLocalData(_localizationSettings.SelectedLocaleCode());
}

QString CoursesListProvider::GetRemotePath(const S3UrlData& urlData, const QString& languageCode) const
{
    // For "en" this gives Translated/AllCourses/en.json, or AllCourses.json in developer mode,
    // after the prefix.
    return urlData.MovraBooks + (core::AppData::IsDevMode ? "" : "Translated/AllCourses/") + GetFileName(languageCode);
}

QString CoursesListProvider::GetLocalFolder(const QString&) const
{
    return _directoryPath.Books();
}

QString CoursesListProvider::GetFileName(const QString& languageCode) const
{
    return core::AppData::IsDevMode ? "AllCourses.json" : languageCode + ".json";
}

} // namespace movra::content
