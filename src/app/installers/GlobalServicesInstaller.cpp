/*
 * Registers the application's shared services in one Context, in groups for core, content,
 * courses, presentations and the catalogue, which InstallBindings runs in that order. Many
 * services are bound behind an interface, named first, so that callers ask for the interface and
 * the class can be replaced here. Calls chained to a Bind, such as Eager, Transient or Disposed,
 * apply to that one binding, so they must move with it.
 */
#include "app/installers/Installers.h"
#include "app/modes/CourseWiring.h"

#include "catalog/bulk/DownloadController.h"
#include "catalog/bulk/PreviewDownloader.h"
#include "catalog/downloads/CoursesDownloadQueue.h"
#include "catalog/favorites/CourseFavorites.h"
#include "content/analytics/CommonAnalyticsEventsAggregator.h"
#include "content/analytics/PlayfabAnalyticsProvider.h"
#include "content/backend/Admin.h"
#include "content/backend/PlayFabClient.h"
#include "content/backend/PlayFabService.h"
#include "content/books/AdditionalConfigsLoader.h"
#include "content/books/BooksCacheManager.h"
#include "content/books/CourseBookProviders.h"
#include "content/books/CoursesListProvider.h"
#include "content/books/LocalizedBookProvider.h"
#include "content/cache/LocalDataValidator.h"
#include "content/catalogs/ContentBundlesS3.h"
#include "content/connectivity/ConnectivityManager.h"
#include "content/connectivity/ServiceAvailability.h"
#include "content/libraries/ContentLibraryLoader.h"
#include "content/libraries/ContentLibraryProvider.h"
#include "content/previews/PreviewLoadingQueue.h"
#include "content/store/AmazonS3.h"
#include "core/developer/PerformanceMonitoring.h"
#include "core/files/DirectoryPath.h"
#include "core/localization/LocalizationSettings.h"
#include "core/settings/DynamicResolutionSettings.h"
#include "core/settings/LocalSettings.h"
#include "core/sound/SoundSystemBase.h"
#include "platform/runtime/Context.h"
#include "scene/loading/ContentStatusService.h"
#include "scene/loading/CourseContentLoader.h"
#include "scene/loading/CourseLoadingStarter.h"
#include "scene/parts/ObjectsList.h"
#include "slides/files/PresentationEventsTracker.h"
#include "slides/files/SlidesFilesRegistry.h"
#include "slides/files/SlidesFilesUI.h"
#include "slides/files/SlidesLoader.h"
#include "slides/saved/FileRevealer.h"
#include "slides/saved/OptionMenu.h"

namespace movra::app {

namespace {

// The using directive sits inside each function, so the short names of one layer cannot clash with
// those of another.
void BindCore(Context& context)
{
    using namespace core;
    context.Bind<DirectoryPath>().Also<IDirectoryPath>().Eager();
    context.Bind<PerformanceMonitoring>().Initialized();
    context.Bind<ISoundSystem, SoundSystemBase>();
    context.Bind<ILocalizationSettings, LocalizationSettings>();
    context.Bind<ILocalSettings, LocalSettings>();
    context.Bind<DynamicResolutionSettings>();
}

void BindContent(Context& context)
{
    using namespace content;
    context.Bind<BooksCacheManager>().Eager();
    context.Bind<ConnectivityManager>().Disposed();
    context.Bind<ServiceAvailability>();
    context.Bind<PlayFabClient>();
    // PlayFabService answers for two interfaces besides its own type: authentication, and the
    // remote configuration declared in core.
    context.Bind<PlayFabService>().Also<IAuthenticationProvider>().Also<core::IRemoteConfigProvider>().Disposed();
    context.Bind<AmazonS3>();
    context.Bind<ContentBundlesS3>().Disposed();
    context.Bind<BookLoaderS3>();
    // Content supplies an interface declared in core here, so core can read localised data without
    // depending on the content layer.
    context.Bind<core::ILocalizationDataProvider, LocalizedBookProvider>();
    context.Bind<ICourseListProvider, CoursesListProvider>();
    // This binding and the two after it are the only Transient ones in this group.
    context.Bind<IObjectStructureDataProvider, ObjectStructureBookProvider>().Transient();
    context.Bind<IInteractiveAnimationsDataProvider, InteractiveAnimationsBookProvider>().Transient();
    context.Bind<IAdditionalConfigProvider, AdditionalConfigsLoader>().Transient();
    context.Bind<ContentLibraryLoader>();
    context.Bind<IContentLibraryProvider, ContentLibraryProvider>();
    context.Bind<LocalDataValidator>();
    context.Bind<PreviewLoadingQueue>();
    context.Bind<IAnalyticsProvider, PlayfabAnalyticsProvider>();
    context.Bind<CommonAnalyticsEventsAggregator>().Eager();
    context.Bind<Admin>().Initialized();
}

void BindCourses(Context& context)
{
    using namespace scene;
    context.Bind<ContentStatusService>();
    context.Bind<CourseContentLoader>().Transient();
    context.Bind<CourseLoadingStarter>();
    context.Bind<CourseWindowRequests>();
    // CourseWiring, whose header lies in the app layer, is the one Eager binding of this group.
    context.Bind<CourseWiring>().Eager();
}

void BindPresentations(Context& context)
{
    using namespace slides;
    context.Bind<ISlidesFilesRegistry, SlidesFilesRegistry>();
    context.Bind<SlidesLoader>();
    context.Bind<SlidesFilesUI>();
    // A function is given because the constructor takes the Stage and the context itself. Stage is
    // looked up when the function runs, not while it is being registered, so it need only be
    // available by then.
    context.BindFactory<OptionMenuFactory>(
        [](Context& own) { return std::make_unique<OptionMenuFactory>(own.Get<Stage>(), own); });
    context.Bind<FileRevealer>();
    context.Bind<PresentationEventsTracker>().Eager();
}

void BindCatalog(Context& context)
{
    using namespace catalog;
    context.Bind<CourseFavorites>();
    context.Bind<CoursesDownloadQueue>();
    context.Bind<PreviewDownloader>();
    context.Bind<DownloadController>();
}

} // namespace

// A new service belongs in the group of its layer; a new group has no effect until it is called
// here.
void GlobalServicesInstaller::InstallBindings(Context& context)
{
    BindCore(context);
    BindContent(context);
    BindCourses(context);
    BindPresentations(context);
    BindCatalog(context);
}

} // namespace movra::app
