/*
 * Takes the process from bare services to the main menu in a fixed order: log, folders and
 * configuration, then sound, local files, the choice between online and autonomous mode, language,
 * version check and catalogs. Run is the one coroutine that sets this order; the other steps are
 * its helpers and share state through AppData and the services of the boot scene's context. When
 * no language is chosen yet, Run ends at the question and the main menu is not reached in that
 * pass. Tick stands apart from Run and keeps the sound system going.
 */
#include "app/start/Bootstrap.h"

#include "content/books/BooksCacheManager.h"
#include "content/cache/LocalDataValidator.h"
#include "content/catalogs/ContentBundlesS3.h"
#include "content/catalogs/TextIds.h"
#include "content/connectivity/ConnectivityManager.h"
#include "content/connectivity/ServiceAvailability.h"
#include "core/config/AppData.h"
#include "core/console/Console.h"
#include "core/files/IDirectoryPath.h"
#include "core/localization/ILocalizationSettings.h"
#include "core/log/Log.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/ILocalSettings.h"
#include "core/sound/SoundSystem.h"
#include "core/texts/TextFieldData.h"
#include "guidance/tutorials/TutorialsService.h"
#include "guidance/update/UpdateManager.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Tween.h"
#include "platform/system/IPreferences.h"
#include "slides/files/ISlidesFilesRegistry.h"
#include "ui/language/SelectLanguageWindow.h"
#include "ui/loading/LoadingWindow.h"
#include "ui/recovery/AppRestarter.h"

namespace movra::app {

using core::AppData;
using core::Log;

namespace {

constexpr auto STARTED_KEY = "MOVRA_STARTED";
constexpr auto WAIT_BEFORE_FALLING_TO_LOCAL_RESOURCES = 5000ms;
constexpr int TWEEN_CAPACITY = 500;
constexpr int SEQUENCE_CAPACITY = 50;

} // namespace

Bootstrap::Bootstrap(Scene& bootScene) : _services(bootScene.Services()) {}

template <class Service> Service& Bootstrap::Get() const
{
    return _services.Get<Service>();
}

Task<> Bootstrap::Run()
{
    // Comes before all else, because the steps below write to the log and work in the folders that
    // it sets up.
    PrepareProcess();
    const QPointer loadingWindow = ui::CreateLoadingWindow(Get<ui::WindowFactory>());
    loadingWindow->SetProcessSource(Get<core::ILocalizationSettings>());
    StartSound();
    auto& presentations = Get<slides::ISlidesFilesRegistry>();
    // Start-up does not wait for the registry. A list built before it is ready is filled again on
    // its Initialized signal, as CoursePresentations does.
    Spawn(&presentations, presentations.Initialize());

    auto& services = Get<content::ServiceAvailability>();
    // The answer travels two ways: the callback stores it in ServiceAvailability, while the task
    // only tells ChooseMode that the check has ended.
    Task<bool> firstConnectionAnswer = Get<content::ConnectivityManager>().StartConnectionCheckWithServiceCallback(
        [&services](bool canReachTestUrl) { return services.SetIsInternetAvaliable(canReachTestUrl); });
    Task<bool> hasTitleData = services.TitleDataIsAvaliable();
    co_await PrepareLocalData();
    co_await ChooseMode(std::move(hasTitleData), std::move(firstConnectionAnswer));

    co_await Get<core::ILocalizationSettings>().Init();
    Get<core::ILocalSettings>().Init();
    if (!AppData::IsLanguageChosen()) {
        const QPointer question = ui::CreateSelectLanguageWindow(Get<ui::WindowFactory>());
        // The loading window stays open beneath the question, but out of sight: its emblem, headline and dots change
        // in every frame, and would draw the covered window again and again for as long as the question waits.
        if (loadingWindow && question) {
            loadingWindow->setVisible(false);
            // The loading window is the context of this connection, so Qt drops the connection if
            // that window is destroyed before the question.
            QObject::connect(question, &QObject::destroyed, loadingWindow, [loadingWindow] {
                if (loadingWindow)
                    loadingWindow->setVisible(true);
            });
        }
        // Ends this pass before NoteFirstStart, so a start that stops at the question still counts
        // as the first.
        co_return;
    }

    if (content::IsOnline()) {
        if (loadingWindow)
            loadingWindow->SetProcessSource(Get<guidance::UpdateManager>());
        co_await Get<guidance::UpdateManager>().CheckAppVersion();
    }
    // The pointer is tested again after each wait, since the window may have been destroyed
    // meanwhile. It closes here because UpdateCatalogs opens a loading window of its own.
    if (loadingWindow)
        loadingWindow->Close();
    NoteFirstStart();
    co_await UpdateCatalogs();
    Get<guidance::TutorialsService>().Init();
    co_await Get<core::SceneLoader>().LoadMainMenu();
    Log::Print("Start-up finished");
}

void Bootstrap::PrepareProcess()
{
    Log::Init(&Get<core::Console>());
    Tween::Reserve(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    Get<ui::AppRestarter>().AttachListenerToInputDeviceError();
    Get<core::IDirectoryPath>().CheckDirectories();
    // The flag is static and would otherwise keep its value from an earlier run in the same
    // process.
    AppData::IsInternetAvailable = false;
    core::ConfigVar::Init(Get<core::IDirectoryPath>());
}

void Bootstrap::StartSound()
{
    auto& soundSystem = Get<core::ISoundSystem>();
    soundSystem.Init(Get<AudioMixer>());
    core::SoundSystem::Initialize(soundSystem);
}

Task<> Bootstrap::PrepareLocalData()
{
    Task<> statusFile = Get<content::BooksCacheManager>().Init();
    Task<> pdfFiles = Get<content::LocalDataValidator>().CheckPdfDependencies();
    Task<> contentFiles = Get<content::LocalDataValidator>().CopyLocalizationFiles();
    // All three must end before ChooseMode runs.
    co_await WhenAll(statusFile, pdfFiles, contentFiles);
}

Task<> Bootstrap::ChooseMode(Task<bool> hasTitleData, Task<bool> firstConnectionAnswer)
{
    // In autonomous mode the left side is false, so the title data is not awaited at all.
    if (!AppData::IsInAutonomousMode() && !co_await hasTitleData) {
        Log::Print("Can't load title from web or disk, switching to autonomous mode");
        AppData::AutonomousMode.SetValue("1");
    }
    Log::Print(QString("Starting in ") + (AppData::IsInAutonomousMode() ? "autonomous" : "online") + " mode ");
    if (AppData::IsInAutonomousMode())
        co_return;
    // WhenAny gives the index of the task that ended first. An answer after 1200 ms gives 0 and
    // start-up goes on at once; with none after 5000 ms the delay wins with 1, and start-up goes
    // on without it.
    const std::size_t first =
        co_await WhenAny(firstConnectionAnswer, DelayRealTime(WAIT_BEFORE_FALLING_TO_LOCAL_RESOURCES));
    if (first != 0)
        Log::Print("First connection check is taking too long, continuing with local resources");
}

bool Bootstrap::IsFirstStart() const
{
    // Only the presence of the key counts, not the number stored under it.
    return !Get<IPreferences>().HasKey(STARTED_KEY);
}

void Bootstrap::NoteFirstStart()
{
    if (!IsFirstStart())
        return;
    Get<IPreferences>().SetInt(STARTED_KEY, 1);
    Get<IPreferences>().Save();
}

Task<> Bootstrap::UpdateCatalogs()
{
    const QPointer loadingWindow = ui::CreateLoadingWindow(Get<ui::WindowFactory>());
    loadingWindow->ChangeLoadingProcess(core::TextFieldData::GetText(TextId::UpdatingCatalogs));
    loadingWindow->SetPercentageEnabled(false);
    try {
        // No mode or connection is checked here. An Error ends in the log, and start-up goes on to
        // the main menu without the update.
        co_await Get<content::ContentBundlesS3>().LoadCatalogs();
    } catch (const Error& error) {
        Log::Print("Error updating catalogs: " + error.Message());
    }
    if (loadingWindow)
        loadingWindow->Close();
}

void Bootstrap::Tick()
{
    core::SoundSystem::Instance().Update();
}

} // namespace movra::app
