/*
 * Narrows the catalogue in stages. `_originalCourses` holds the whole index, `_currentCourses`
 * points to the entries that the last folder choice or search kept, and UpdateCourses sorts these,
 * applies the switches and publishes the result. The setters for sort and switches store their
 * values and end in UpdateCourses. Since the middle stage points into the first, it must be
 * refilled whenever the index is replaced.
 */
#include "catalog/menu/CourseSelectionController.h"

#include "catalog/course/CourseWindow.h"
#include "catalog/favorites/CourseFavorites.h"
#include "catalog/menu/CatalogEvents.h"
#include "catalog/menu/TextIds.h"
#include "content/books/BooksCacheManager.h"
#include "content/books/ICourseListProvider.h"
#include "content/libraries/IContentLibraryProvider.h"
#include "core/brand/AppConfig.h"
#include "core/config/AppData.h"
#include "core/files/IDirectoryPath.h"
#include "core/log/Log.h"
#include "core/scenes/SceneLoader.h"
#include "core/texts/TextIds.h"
#include "core/texts/TextOrder.h"
#include "platform/input/Input.h"
#include "platform/runtime/Async.h"
#include "scene/loading/ContentStatusService.h"
#include "slides/files/ISlidesFilesRegistry.h"
#include "ui/controls/TextIds.h"
#include "ui/loading/LoadingWindow.h"
#include "ui/message/CustomWindow.h"

#include <QScopeGuard>

namespace movra::catalog {

using content::Group;
using core::AppData;
using core::TextFieldData;

CourseSelectionController::CourseSelectionController(
    content::ICourseListProvider& courseListProvider, content::IContentLibraryProvider& libraryProvider,
    ui::WindowFactory& windowFactory, scene::ContentStatusService& contentStatusService,
    content::BooksCacheManager& cacheManager, CourseFavorites& favorites, core::SceneLoader& sceneLoader,
    core::IDirectoryPath& directoryPath, slides::ISlidesFilesRegistry& slidesFilesRegistry)
    : _courseListProvider(courseListProvider),
      _libraryProvider(libraryProvider),
      _windowFactory(windowFactory),
      _contentStatusService(contentStatusService),
      _cacheManager(cacheManager),
      _favorites(favorites),
      _sceneLoader(sceneLoader),
      _directoryPath(directoryPath),
      _slidesFilesRegistry(slidesFilesRegistry)
{}

void CourseSelectionController::Initialize()
{
    Spawn(this, LoadAtStart());
}

void CourseSelectionController::Tick()
{
    if (Input::GetKeyDown(Qt::Key_F5))
        Spawn(this, LoadLibrariesAndCourses(true));
}

Task<> CourseSelectionController::LoadAtStart()
{
    // With everything cached the load takes no time, and would end before the views have started to listen.
    co_await EndOfFrame();
    co_await LoadLibrariesAndCourses(AppData::ForceUpdateCoursesAndLibs);
    // Cleared after the load, so a later start in the same process may use the cache again.
    AppData::ForceUpdateCoursesAndLibs = false;
}

Task<> CourseSelectionController::LoadLibrariesAndCourses(bool ignoreCache)
{
    // Tests and sets the flag in one step, so a call that arrives while a load is suspended turns
    // back here. It does so before the guard below exists, and thus cannot clear the flag of the
    // running load.
    if (std::exchange(_isLoading, true))
        co_return;
    {
        // The window may be destroyed while the load is suspended; the pointer then turns null and
        // the guard skips the closing.
        const QPointer window = ui::CreateLoadingWindow(_windowFactory);
        // Runs at the end of this block, also when an exception leaves it. The flag is therefore
        // clear before OnLoad goes out, and a listener may start another load.
        const auto finish = qScopeGuard([&] {
            _isLoading = false;
            if (window)
                window->Close();
        });
        window->ChangeLoadingProcess(TextFieldData::GetText(TextId::LoadingLibraries));
        window->SetPercentageEnabled(false);
        if (ignoreCache)
            _contentStatusService.ResetDownloadSizeValues();
        try {
            // Courses come first, so the index is already new if the libraries fail.
            co_await LoadCourses(ignoreCache);
            co_await LoadLibraries(ignoreCache);
        } catch (const Error& error) {
            // The window offers to go online, which is the way out of it.
            core::Log::PrintWarning("Error while loading libraries: " + error.Message());
            CreateNeedInternetWindow();
        }
        // Runs after a failure too, with whatever libraries are left: the former ones if the
        // courses failed, none if the libraries did.
        FilterCoursesByGroup(_currentLibs);
    }
    if (core::AppConfig::GetInstance().ShowFiltrationByCategory) {
        // Added after the filtering above, because the folder is built from `_currentCourses`,
        // which by now holds just the courses found in the libraries. The second LibsUpdated
        // brings the folder to the views.
        _currentLibs.insert(_currentLibs.begin(), GetCategoriesGroup());
        emit LibsUpdated(_currentLibs);
        UpdateCourses();
    }
    emit CatalogEvents::Instance().OnLoad();
}

Task<> CourseSelectionController::LoadCourses(bool ignoreCache)
{
    // Dropped first, so that a failure cannot leave the old categories folder to be added twice.
    std::erase_if(_currentLibs, [](const content::GroupPtr& library) { return library->Id.isEmpty(); });
    // A forced load lets the provider update first, so that the read below gets the new list.
    if (ignoreCache)
        co_await _courseListProvider.UpdateCourses();
    const content::CourseTable courses = co_await _courseListProvider.GetCourses();
    _originalCourses = IndexCourses(courses, [this](const QString& id) { return _cacheManager.GetLastOpenedDate(id); });
    // Replacing the index left the pointers in `_currentCourses` without their entries. They are
    // refilled at once, with no suspension in between, so no other code meets them in that state.
    KeepCourses([](const IndexedCourse&) { return true; });
}

Task<> CourseSelectionController::LoadLibraries(bool ignoreCache)
{
    // Emptied before the wait, so a failure leaves no libraries rather than old ones.
    _currentLibs.clear();
    _currentLibs = co_await _libraryProvider.GetLibraries(ignoreCache);
    // An empty answer is treated as a failure: the caller catches the error and opens the
    // connection window, and LibsUpdated is not sent from here.
    if (_currentLibs.empty())
        throw Error("Loaded zero libraries");
    emit LibsUpdated(_currentLibs);
}

void CourseSelectionController::CreateNeedInternetWindow()
{
    // Captures the scene loader and the file name but not `this`, so the callback does not depend
    // on this controller still existing when the window closes. The scene loader has to outlive
    // the window.
    const auto restartOnline = [&sceneLoader = _sceneLoader, file = _directoryPath.k_UserConfigFilename()] {
        if (AppData::IsInAutonomousMode()) {
            // Changed and saved before the scenes reload, so that the load which follows finds the
            // new mode.
            AppData::AutonomousMode.SetValue("0");
            Guarded([&] { core::ConfigVar::SaveChangedVars(file); });
        }
        sceneLoader.ReloadScenes();
    };
    ui::CreateCustomWindow(
        _windowFactory,
        {.Title = TextFieldData::GetText(TextId::NoInternetConnection),
         .Text = TextFieldData::GetText(TextId::LibrariesNeedInternet),
         .Buttons = {{.Label = TextFieldData::GetText(TextId::Ok), .MainButton = true, .DestructiveButton = true}},
         .OnCloseEvent = restartOnline});
}

// Groups the current courses by the names in their `filter`. A course that lists "A" and "B" gets
// an entry in both folders; one without names appears in none.
content::GroupPtr CourseSelectionController::GetCategoriesGroup() const
{
    content::Groups categories;
    QHash<QString, Group*> byName;
    for (const IndexedCourse* entry : _currentCourses) {
        for (const QString& name : entry->course->filter) {
            if (name.isEmpty())
                continue;
            // A new name yields a null pointer, which is filled in through the reference. The raw
            // pointers stay valid while `categories` grows, because the vector moves its shared
            // pointers and not the folders.
            Group*& category = byName[name];
            if (!category)
                category = categories.emplace_back(Group::MakeFolder({}, name)).get();
            category->Children.push_back(
                std::make_shared<Group>(Group{.Type = Group::UNIT_TYPE, .Id = entry->course->id}));
        }
    }
    std::ranges::stable_sort(categories, core::TextOrder(), &Group::Name);
    // The empty id is the mark by which LoadCourses finds this folder and drops it at the next
    // load.
    return Group::MakeFolder({}, TextFieldData::GetText(TextId::Categories), categories);
}

// Starts from the whole index each time, so a new choice replaces the previous one instead of
// narrowing it. The result is in index order until it is sorted.
void CourseSelectionController::KeepCourses(const std::function<bool(const IndexedCourse&)>& isKept)
{
    _currentCourses.clear();
    for (const IndexedCourse& entry : _originalCourses) {
        if (isKept(entry))
            _currentCourses.push_back(&entry);
    }
}

void CourseSelectionController::FilterCoursesByGroup(const content::Groups& groups)
{
    const QSet<QString> ids = Group::GetAllCourseIds(groups);
    // No groups means no set, rather than an empty one: FilterByName then searches the whole
    // catalogue, while an empty set would match nothing.
    _activeCourseIds = groups.empty() ? std::nullopt : std::optional(ids);
    KeepCourses([&](const IndexedCourse& entry) { return ids.contains(entry.course->id); });
    UpdateCourses();
    emit FiltrationChanged();
}

// Searches within the chosen folders, ignoring case. An empty text is contained in every name, so
// clearing the search brings back all courses of those folders.
void CourseSelectionController::FilterByName(const QString& value)
{
    const QString sought = value.toLower();
    KeepCourses([&](const IndexedCourse& entry) {
        return entry.lowerCaseName.contains(sought)
               && (!_activeCourseIds || _activeCourseIds->contains(entry.course->id));
    });
    // Decides ties in the sort that follows: with LastOpened as the key, courses that were never
    // opened share one value and stay in order of their displayed names.
    std::ranges::stable_sort(_currentCourses, {}, &IndexedCourse::displayNameRank);
    UpdateCourses();
    if (!value.isEmpty())
        emit SearchQueryChanged();
}

void CourseSelectionController::FilterByType(bool structer, bool animation)
{
    _filterByStructure = structer;
    _filterByAnimation = animation;
    UpdateCourses();
}

void CourseSelectionController::FilterByFavorite(bool value)
{
    _filterByFavorites = value;
    UpdateCourses();
}

void CourseSelectionController::FilterByDownloads(bool value)
{
    _filterByDownloads = value;
    UpdateCourses();
}

void CourseSelectionController::FilterByPresentation(bool value)
{
    _filterByPresentation = value;
    UpdateCourses();
}

void CourseSelectionController::SortByParameter(SortKey key, bool isAscendingOrder)
{
    _sortKey = key;
    _isAscendingOrder = isAscendingOrder;
    UpdateCourses();
}

void CourseSelectionController::SelectCourse(const core::CoursePtr& course)
{
    CreateCourse(_windowFactory, course);
    emit CourseSelected();
}

void CourseSelectionController::UpdateCourses()
{
    // Both members are numbers of the same type, so one comparison serves both keys.
    const auto key = _sortKey == SortKey::Name ? &IndexedCourse::nameRank : &IndexedCourse::lastOpened;
    // Descending order swaps the operands instead of reversing the list, so courses with equal
    // keys keep their former order either way. As the list is sorted in place, sorting by name and
    // then by last opening leaves ties in name order.
    std::ranges::stable_sort(
        _currentCourses, [this](qint64 a, qint64 b) { return _isAscendingOrder ? a < b : b < a; }, key);

    // Stored before the signal, so that a view which starts later and asks ShownCourses gets the
    // same list as the listeners.
    _shownCourses = _filterByPresentation ? CoursesWithPresentations() : FilteredCourses();
    emit CoursesUpdated(_shownCourses);
}

CourseList CourseSelectionController::FilteredCourses() const
{
    CourseList courses;
    for (const IndexedCourse* entry : _currentCourses) {
        if (PassesFilters(*entry->course))
            courses.push_back(entry->course);
    }
    return courses;
}

// Walks the whole index in its own order and leaves `_currentCourses` alone, so the previous
// selection returns when the switch goes off.
CourseList CourseSelectionController::CoursesWithPresentations() const
{
    const QStringList ids = _slidesFilesRegistry.GetCourseIdsWithLocalPresentations();
    CourseList courses;
    for (const IndexedCourse& entry : _originalCourses) {
        if (ids.contains(entry.course->id))
            courses.push_back(entry.course);
    }
    return courses;
}

// A switch that is off lets every course through, and those that are on must all agree. Evaluation
// stops at the first refusal, so the download status is asked last, and just for courses that
// passed the rest.
bool CourseSelectionController::PassesFilters(const core::CourseData& course) const
{
    return (!_filterByStructure || course.DoesContainStructure())
           && (!_filterByAnimation || course.DoesContainAnimation())
           && (!_filterByFavorites || _favorites.IsFavorite(course.id))
           && (!_filterByDownloads || _contentStatusService.IsCourseDownloaded(course));
}

} // namespace movra::catalog
