#pragma once

#include "catalog/menu/CourseIndex.h"
#include "content/records/Group.h"
#include "platform/runtime/Task.h"

#include <QObject>

namespace movra::core {
class IDirectoryPath;
class SceneLoader;
} // namespace movra::core

namespace movra::ui {
class WindowFactory;
}

namespace movra::content {
class BooksCacheManager;
class IContentLibraryProvider;
class ICourseListProvider;
} // namespace movra::content

namespace movra::scene {
class ContentStatusService;
}

namespace movra::slides {
class ISlidesFilesRegistry;
}

namespace movra::catalog {

class CourseFavorites;

/// The model of the main menu: loads the courses and the libraries, and publishes what folder, search, sort and filters
/// leave of them. F5 loads everything anew.
class CourseSelectionController : public QObject
{
    Q_OBJECT

public:
    enum class SortKey { Name, LastOpened };

    CourseSelectionController(content::ICourseListProvider& courseListProvider,
                              content::IContentLibraryProvider& libraryProvider, ui::WindowFactory& windowFactory,
                              scene::ContentStatusService& contentStatusService,
                              content::BooksCacheManager& cacheManager, CourseFavorites& favorites,
                              core::SceneLoader& sceneLoader, core::IDirectoryPath& directoryPath,
                              slides::ISlidesFilesRegistry& slidesFilesRegistry);

    void Initialize();
    void Tick();

    /// Does nothing while another load runs. A failure opens the window that asks for a connection.
    Task<> LoadLibrariesAndCourses(bool ignoreCache);

    void FilterCoursesByGroup(const content::Groups& groups);
    void FilterByName(const QString& value);
    void FilterByType(bool structer, bool animation);
    void FilterByFavorite(bool value);
    void FilterByDownloads(bool value);
    /// Overrides folder, search, sort and the other filters.
    void FilterByPresentation(bool value);
    /// Stable in both directions.
    void SortByParameter(SortKey key, bool isAscendingOrder);

    void SelectCourse(const core::CoursePtr& course);

    /// The categories folder stands first when the brand shows it.
    const content::Groups& CurrentLibs() const { return _currentLibs; }
    /// The list that was published last.
    const CourseList& ShownCourses() const { return _shownCourses; }
    bool IsCoursesInitialized() const { return !_currentCourses.empty(); }
    bool IsLibsInitialized() const { return !_currentLibs.empty(); }

signals:
    void LibsUpdated(const movra::content::Groups& libraries);
    void CoursesUpdated(const movra::catalog::CourseList& courses);
    void FiltrationChanged();
    void SearchQueryChanged();
    void CourseSelected();

private:
    Task<> LoadAtStart();
    Task<> LoadCourses(bool ignoreCache);
    Task<> LoadLibraries(bool ignoreCache);
    void CreateNeedInternetWindow();
    content::GroupPtr GetCategoriesGroup() const;
    void KeepCourses(const std::function<bool(const IndexedCourse&)>& isKept);
    void UpdateCourses();
    CourseList FilteredCourses() const;
    CourseList CoursesWithPresentations() const;
    bool PassesFilters(const core::CourseData& course) const;

    content::ICourseListProvider& _courseListProvider;
    content::IContentLibraryProvider& _libraryProvider;
    ui::WindowFactory& _windowFactory;
    scene::ContentStatusService& _contentStatusService;
    content::BooksCacheManager& _cacheManager;
    CourseFavorites& _favorites;
    core::SceneLoader& _sceneLoader;
    core::IDirectoryPath& _directoryPath;
    slides::ISlidesFilesRegistry& _slidesFilesRegistry;

    std::vector<IndexedCourse> _originalCourses;
    /// Those of the chosen folders or the search, sorted.
    std::vector<const IndexedCourse*> _currentCourses;
    CourseList _shownCourses;
    content::Groups _currentLibs;
    /// The courses of the chosen folders; absent while no folder is chosen.
    std::optional<QSet<QString>> _activeCourseIds;

    SortKey _sortKey = SortKey::LastOpened;
    bool _isAscendingOrder = false;
    bool _filterByStructure = false;
    bool _filterByAnimation = false;
    bool _filterByFavorites = false;
    bool _filterByDownloads = false;
    bool _filterByPresentation = false;
    bool _isLoading = false;
};

} // namespace movra::catalog
