#include "app/start/Bootstrap.h"

#include "core/config/AppData.h"
#include "core/console/Console.h"
#include "core/files/IDirectoryPath.h"
#include "core/localization/ILocalizationSettings.h"
#include "core/log/Log.h"
#include "core/packed/PackedData.h"
#include "core/scenes/SceneLoader.h"
#include "core/settings/ILocalSettings.h"
#include "core/sound/SoundSystem.h"
#include "platform/runtime/Async.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Tween.h"
#include "platform/system/IPreferences.h"

namespace movra::app {

using core::AppData;
using core::Log;

namespace {

constexpr auto STARTED_KEY = "MOVRA_STARTED";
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
    PrepareProcess();
    StartSound();

    co_await PrepareLocalData();
    Log::Print(QString("Starting in ") + (AppData::IsInAutonomousMode() ? "autonomous" : "online") + " mode ");

    co_await Get<core::ILocalizationSettings>().Init();
    Get<core::ILocalSettings>().Init();

    NoteFirstStart();
    co_await Get<core::SceneLoader>().LoadMainMenu();
}

void Bootstrap::PrepareProcess()
{
    Log::Init(&Get<core::Console>());
    Tween::Reserve(TWEEN_CAPACITY, SEQUENCE_CAPACITY);
    Get<core::IDirectoryPath>().CheckDirectories();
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
    Task<> pdfFiles = Get<core::PackedData>().CheckPdfDependencies();
    Task<> contentFiles = Get<core::PackedData>().CopyLocalizationFiles();
    co_await WhenAll(pdfFiles, contentFiles);
}

bool Bootstrap::IsFirstStart() const
{
    return !Get<IPreferences>().HasKey(STARTED_KEY);
}

void Bootstrap::NoteFirstStart()
{
    if (!IsFirstStart())
        return;
    Get<IPreferences>().SetInt(STARTED_KEY, 1);
    Get<IPreferences>().Save();
}

void Bootstrap::Tick()
{
    core::SoundSystem::Instance().Update();
}

} // namespace movra::app
